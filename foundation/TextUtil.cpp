/*
 * Small text helpers of two kinds: some take a view and return a new string, a position or a
 * count, others rewrite a NUL-terminated buffer in place. A line break is the pair CR LF; a lone
 * CR or LF is ordinary text. The list helpers work on strings laid end to end, each closed by a
 * NUL, with an empty string as the end.
 */
#include "foundation/TextUtil.h"

#include <cstring>

#include "foundation/NumberText.h"
#include "platform/TextBuffer.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

ShortString LinesJoinedBy(std::string_view s, char separator) {
  ShortString out(s);
  // Written as i + 1 < size because size - 1 would wrap for an empty text. "a\r\nb" becomes "a,
  // b", of the same length.
  for (std::size_t i = 0; i + 1 < out.size(); ++i) {
    if (out[i] == '\r' && out[i + 1] == '\n') {
      out[i] = separator;
      out[i + 1] = ' ';
      ++i;
    }
  }
  return out;
}

// Replaces each pair (a, b) by (c, d) in a NUL-terminated text.
void ReplacePairs(char* text, char a, char b, char c, char d) {
  // A pair replaces a pair, so the text keeps its length and no memory moves.
  for (char* p = text; p[0] != '\0' && p[1] != '\0'; ++p) {
    if (p[0] == a && p[1] == b) {
      p[0] = c;
      p[1] = d;
      ++p;
    }
  }
}

}  // namespace

// The length without trailing spaces and tabs: "ab \t" gives 2, a blank text 0.
int LastNonBlank(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && IsBlank(s[n - 1])) --n;
  return static_cast<int>(n);
}

ShortString TrimTrailing(std::string_view s) {
  return ShortString(s.substr(0, static_cast<std::size_t>(LastNonBlank(s))));
}

void MakeUpper(char* chars, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) chars[i] = UpCaseChar(chars[i]);
}

void MakeLower(char* chars, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) chars[i] = LowCaseChar(chars[i]);
}

ShortString UpperStr(std::string_view s) {
  ShortString out(s);
  MakeUpper(out);
  return out;
}

bool IsNonZeroDigit(char c) { return c >= '1' && c <= '9'; }

int DigitValue(char c) { return IsNonZeroDigit(c) ? c - '0' : 0; }

bool IsNumber(std::string_view s) { return ParseReal(s).has_value(); }

ShortString ZeroPadNum(std::int32_t n, int width) {
  ShortString s;
  AppendZeroPadded(s, n, width);
  return s;
}

int LastPos(std::string_view sub, std::string_view s) {
  if (sub.empty() || sub.size() > s.size()) return 0;
  // The test comes before the decrement, so start reaches 0 without wrapping. For "ab" in "abcab"
  // it begins at 4, matches at index 3 and returns the 1-based position 4.
  for (std::size_t start = s.size() - sub.size() + 1; start-- > 0;) {
    if (s.compare(start, sub.size(), sub) == 0) return static_cast<int>(start + 1);
  }
  return 0;
}

ShortString LinesToCommas(std::string_view s) { return LinesJoinedBy(s, ','); }

ShortString LinesToSemicolons(std::string_view s) { return LinesJoinedBy(s, ';'); }

// A break at the end opens one more, empty line: "a\r\n" counts as 2.
int CountTextLines(const char* text) {
  if (text[0] == '\0') return 0;
  int lines = 1;
  for (const char* p = text; p[0] != '\0'; ++p) {
    if (p[0] == '\r' && p[1] == '\n') {
      ++lines;
      ++p;
    }
  }
  return lines;
}

void GetTextLine(char* dest, std::size_t destSize, const char* text, int lineNo) {
  if (destSize == 0) return;
  dest[0] = '\0';
  if (lineNo < 1) return;
  const char* p = text;
  for (int passed = 0; passed < lineNo - 1; ++passed) {
    const char* brk = std::strstr(p, "\r\n");
    if (brk == nullptr) return;  // beyond the last line
    p = brk + 2;
  }
  const char* end = std::strstr(p, "\r\n");
  // The last line has no break after it and runs to the NUL.
  std::size_t count = end ? static_cast<std::size_t>(end - p) : std::strlen(p);
  platform::CopyToBuffer(std::string_view(p, count), dest, destSize);
}

void EncodeLineBreaks(char* text) { ReplacePairs(text, '\r', '\n', '{', '}'); }

void DecodeLineBreaks(char* text) { ReplacePairs(text, '{', '}', '\r', '\n'); }

void CommasToNulls(char* text) {
  if (text[0] == '\0') return;
  // Starting at the second character keeps a leading comma, since a NUL in first place would make
  // GetListString see an empty list.
  for (char* p = text + 1; *p != '\0'; ++p) {
    if (*p == ',') *p = '\0';
  }
}

void GetListString(char* dest, std::size_t destSize, const char* list, int index) {
  const char* p = list;
  // The list must end in an extra NUL. With "a", "b" and that end, index 2 gives "b" and index 5
  // an empty text.
  for (int i = 1; i < index && *p != '\0'; ++i) p += std::strlen(p) + 1;
  platform::CopyToBuffer(p, dest, destSize);
}

void DoubleAmpersands(char* text, std::size_t bufSize) {
  if (bufSize == 0) return;
  std::size_t limit = bufSize - 1 < 255 ? bufSize - 1 : 255;
  char work[256];
  std::size_t n = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    std::size_t need = *p == '&' ? 2 : 1;
    // An ampersand goes in doubled or not at all: "a&b" with bufSize 3 has limit 2 and ends as
    // "a".
    if (n + need > limit) break;
    work[n++] = *p;
    if (*p == '&') work[n++] = '&';
  }
  // Built in work first, as doubling in place would overwrite characters not yet read.
  std::memcpy(text, work, n);
  text[n] = '\0';
}
