/*
 * Keeps one name for the whole process, empty until set and usable even during static
 * initialization.
 */
#include "platform/ApplicationName.h"

namespace platform {
namespace {

std::string& Name() {
  static std::string name;
  return name;
}

}  // namespace

void SetApplicationName(std::string_view name) { Name() = name; }

const std::string& ApplicationName() { return Name(); }

}  // namespace platform
