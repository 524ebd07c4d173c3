// The program's small text routines: trimming, ASCII case changes, searching,
// digits and leading zeros, multi-line text, filter lists and message texts.
// None keeps state, allocates or fails.
//
// Two forms of text: a string (platform::FixedString, positions counted from
// 1 where a routine returns one) and a text (a NUL-terminated buffer that the
// caller owns). Case changes touch only 'a'..'z' and 'A'..'Z'; blanks are the
// space and the tab; a line break is the pair CR LF.
//
// The routines that fill a caller's buffer take its size and never write past
// it: a result that does not fit is cut.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/FixedString.h"

using platform::FixedString;
using platform::ShortString;

// Trimming and case.
int LastNonBlank(std::string_view s);
ShortString TrimTrailing(std::string_view s);
// Inline: the case-blind compares fold every character they look at.
constexpr char UpCaseChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char LowCaseChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
void MakeUpper(char* chars, std::size_t count);
void MakeLower(char* chars, std::size_t count);
template <std::size_t N>
void MakeUpper(FixedString<N>& s) { MakeUpper(s.data(), s.size()); }
template <std::size_t N>
void MakeLower(FixedString<N>& s) { MakeLower(s.data(), s.size()); }
ShortString UpperStr(std::string_view s);

// Digits and numbers.
bool IsNonZeroDigit(char c);
int DigitValue(char c);
bool IsNumber(std::string_view s);
// Puts "0" in front of the text until it is at least width long (never past
// the string's capacity).
template <std::size_t N>
void PadZeros(FixedString<N>& s, int width) {
  std::size_t target = width < 0 ? 0 : static_cast<std::size_t>(width);
  if (target > N) target = N;
  if (s.size() >= target) return;
  char padded[N];
  const std::size_t zeros = target - s.size();
  std::fill_n(padded, zeros, '0');
  std::copy_n(s.data(), s.size(), padded + zeros);
  s.assign(std::string_view(padded, target));
}
ShortString ZeroPadNum(std::int32_t n, int width);
// S followed by ZeroPadNum(N, Width), as much as S takes: without a
// ShortString for each number, which a telephone number would need three of.
template <std::size_t N>
void AppendZeroPadded(FixedString<N>& s, std::int32_t n, int width) {
  const std::string digits = std::to_string(n);
  const std::size_t target = static_cast<std::size_t>(std::clamp(width, 0, 255));
  for (std::size_t i = digits.size(); i < target; ++i) s += '0';
  s += digits;
}

// Search: the 1-based position where the last occurrence of sub starts; 0
// when there is none, sub is empty or longer than s.
int LastPos(std::string_view sub, std::string_view s);

// Multi-line text.
ShortString LinesToCommas(std::string_view s);
ShortString LinesToSemicolons(std::string_view s);
int CountTextLines(const char* text);
void GetTextLine(char* dest, std::size_t destSize, const char* text, int lineNo);
void EncodeLineBreaks(char* text);
void DecodeLineBreaks(char* text);

// Lists and message texts.
void CommasToNulls(char* text);
// list: consecutive NUL-terminated strings ended by an empty one. An index
// past the last string gives an empty text.
void GetListString(char* dest, std::size_t destSize, const char* list, int index);
// Doubles each "&" in place; text lives in a buffer of bufSize bytes. The
// result is cut to 255 characters and to the buffer, never in the middle of
// a doubled pair.
void DoubleAmpersands(char* text, std::size_t bufSize);
