/*
 * Keeps the command line's words, converted to code page 1252, with the program's name as word 0.
 */
#include "platform/CommandLine.h"

#include <vector>

#include "platform/Cp1252.h"

namespace platform {
namespace {
std::vector<std::string>& Words() {
  static std::vector<std::string> words;
  return words;
}
}  // namespace

void SetCommandLine(int argc, const char* const* argv) {
  Words().clear();
  for (int i = 0; i < argc && argv[i]; ++i) Words().push_back(Utf8ToCp1252(argv[i]));
}

// The program's name is not counted, and an unset command line gives 0, not -1.
int ParamCount() { return Words().empty() ? 0 : static_cast<int>(Words().size()) - 1; }

std::string ParamStr(int index) {
  if (index < 0 || index >= static_cast<int>(Words().size())) return {};
  return Words()[static_cast<std::size_t>(index)];
}

}  // namespace platform
