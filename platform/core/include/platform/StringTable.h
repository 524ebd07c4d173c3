// The program's string table, read by number as from the program file.
// The program's resources (target dialvex_resources) register the table
// when the program starts; tests may register tables of their own beside
// it, under ids the program does not use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

struct StringResource {
  std::uint16_t id;
  std::uint16_t length;
  const char* text;  // Windows-1252, length bytes
};

// entries: sorted by id, living as long as the program. A second table
// must not repeat an id of the first.
void RegisterStringTable(const StringResource* entries, std::size_t count);

std::optional<std::string_view> FindString(std::uint16_t id);

// Copies text id into buf, NUL-terminated and cut to bufSize - 1
// characters; returns the number of characters copied, 0 when the table
// holds no text id (buf is then empty).
int LoadString(std::uint16_t id, char* buf, int bufSize);

}  // namespace platform
