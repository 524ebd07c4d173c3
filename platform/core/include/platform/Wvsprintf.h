// The system's formatting of a message text with arguments: "%s" strings;
// "%i" and "%d" signed, "%u" unsigned, "%x" and "%X" hexadecimal, "%c" a
// character; "%%" a percent sign. A conversion may carry flags "-" (left
// justify), "0" (pad with zeros), "#" (0x before hexadecimal), a width, a
// precision (".n": at most n characters of a string, at least n digits of a
// number) and "l" for a 32-bit number. Without "l" a number is its 16-bit
// value, as the old formatter read its word-sized arguments: -1 in "%x"
// gives ffff, 70000 in "%i" gives 4464.
//
// Unlike the old call the destination's size is given and never passed:
// the text is cut to destSize - 1 characters. An argument that is missing
// or of the other kind reads as 0 or as an empty text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <variant>

namespace platform {

using WvsArg = std::variant<std::int32_t, std::string_view>;

// Returns the number of characters written, without the NUL.
int wvsprintf(char* dest, std::size_t destSize, std::string_view format,
              std::initializer_list<WvsArg> args);
int wvsprintf(char* dest, std::size_t destSize, std::string_view format, const WvsArg* args,
              std::size_t argCount);

}  // namespace platform
