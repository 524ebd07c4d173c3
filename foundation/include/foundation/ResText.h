// String-table texts, fetched by id, and string-table formats filled with
// arguments. A text holds at most 255 characters (a longer one is cut); a
// missing text is empty. Each string argument is cut to 255 characters, as
// the formats receive them; integers are 16-bit, for "%i" and "%x".
//
// The destination's size is given; a formatted text that does not fit is
// cut to it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/FixedString.h"

platform::ShortString LoadResStr(std::uint16_t id);
void LoadResText(std::uint16_t id, char* buf, std::size_t bufSize);

void FormatRes(std::uint16_t id, char* dest, std::size_t destSize, std::string_view arg);
void FormatRes2(std::uint16_t id, char* dest, std::size_t destSize, std::string_view arg1,
                std::string_view arg2);
void FormatResInt(std::uint16_t id, char* dest, std::size_t destSize, std::int16_t n);
void FormatResStrInt(std::uint16_t id, char* dest, std::size_t destSize, std::string_view arg,
                     std::int16_t n);

// The same into a character array, whose size is taken from its type.
template <std::size_t N>
void LoadResText(std::uint16_t id, char (&buf)[N]) { LoadResText(id, buf, N); }
template <std::size_t N>
void FormatRes(std::uint16_t id, char (&dest)[N], std::string_view arg) { FormatRes(id, dest, N, arg); }
template <std::size_t N>
void FormatRes2(std::uint16_t id, char (&dest)[N], std::string_view arg1, std::string_view arg2) {
  FormatRes2(id, dest, N, arg1, arg2);
}
template <std::size_t N>
void FormatResInt(std::uint16_t id, char (&dest)[N], std::int16_t n) { FormatResInt(id, dest, N, n); }
template <std::size_t N>
void FormatResStrInt(std::uint16_t id, char (&dest)[N], std::string_view arg, std::int16_t n) {
  FormatResStrInt(id, dest, N, arg, n);
}
