/*
 * Finds string resources by id in the registered tables, searched in order of registration, so the
 * first table holding an id wins.
 */
#include "platform/StringTable.h"

#include <algorithm>
#include <vector>

#include "platform/TextBuffer.h"

namespace platform {
namespace {

struct Table {
  const StringResource* entries;
  std::size_t count;
};

// A static inside the function is built on first use, so registering during static initialisation
// works in whatever order that runs.
std::vector<Table>& Tables() {
  static std::vector<Table> tables;
  return tables;
}

}  // namespace

void RegisterStringTable(const StringResource* entries, std::size_t count) {
  // Only the pointer is kept: the entries must outlive the lookups and be sorted by ascending id
  // for lower_bound.
  Tables().push_back({entries, count});
}

std::optional<std::string_view> FindString(std::uint16_t id) {
  for (const Table& t : Tables()) {
    const StringResource* end = t.entries + t.count;
    const StringResource* it = std::lower_bound(
        t.entries, end, id, [](const StringResource& r, std::uint16_t key) { return r.id < key; });
    if (it != end && it->id == id) return std::string_view(it->text, it->length);
  }
  return std::nullopt;
}

int LoadString(std::uint16_t id, char* buf, int bufSize) {
  if (bufSize <= 0) return 0;
  return static_cast<int>(
      CopyToBuffer(FindString(id).value_or(std::string_view()), buf, static_cast<std::size_t>(bufSize)));
}

}  // namespace platform
