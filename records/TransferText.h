// Texts in transfer records: NUL-terminated in a field of fixed width. A
// field that a control filled completely may lack its NUL, so reading
// never goes past the field's width. And the texts typed into a link's box,
// which the records' NewFromText take apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/FixedString.h"

template <std::size_t W>
std::string_view FieldText(const char (&field)[W]) {
  return std::string_view(field, strnlen(field, W));
}

// Copies text into the field, cut to W - 1 characters and NUL-terminated.
template <std::size_t W>
void SetFieldText(char (&field)[W], std::string_view text) {
  std::size_t n = text.size() < W - 1 ? text.size() : W - 1;
  std::memcpy(field, text.data(), n);
  std::memset(field + n, 0, W - n);
}

// A link box's text as NewFromText receives it: NUL-terminated, at most 255
// characters.
inline std::string_view TypedText(const char* text) { return std::string_view(text, strnlen(text, 255)); }

// Text without its leading spaces.
std::string_view SkipSpaces(std::string_view text);

// The value of a decimal number typed into a field (leading blanks
// allowed); 0 when it is not one.
std::int32_t FieldNumber(std::string_view text);

// The decimal text of n right-aligned in 5 characters (a longer number in
// full): the ZIP code part of the records' matching texts and sort keys.
platform::ShortString RightAlignedZip(std::int32_t n);
