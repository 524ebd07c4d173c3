// Private: the list box's and combo box's matching of item texts, which
// ignores the case of ASCII letters only, as the old controls did.
#pragma once

#include <algorithm>
#include <string_view>

namespace platform::internal {

inline char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

inline bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return prefix.size() <= text.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char a, char b) { return UpperAscii(a) == UpperAscii(b); });
}

inline bool EqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && StartsWithNoCase(a, b);
}

// Byte order of the upper-cased texts: where a sorted list puts an item.
inline bool LessNoCase(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(UpperAscii(x)) < static_cast<unsigned char>(UpperAscii(y));
  });
}

// Where a sorted list inserts text: after every item that sorts with it,
// as the old controls put an equal text after the ones they had.
template <class Items, class TextOf>
int SortedPositionNoCase(const Items& items, std::string_view text, TextOf textOf) {
  auto it = std::upper_bound(items.begin(), items.end(), text,
                             [&](std::string_view t, const auto& item) { return LessNoCase(t, textOf(item)); });
  return static_cast<int>(it - items.begin());
}

// The first of count items after start (wrapping; start -1 or out of range:
// from the first) whose text matches: the whole text or its beginning.
// -1 when none.
template <class TextAt>
int FindNoCase(int count, int start, std::string_view wanted, bool whole, TextAt textAt) {
  if (start < -1 || start >= count) start = -1;
  for (int k = 1; k <= count; ++k) {
    const int i = (start + k) % count;
    const auto text = textAt(i);
    if (whole ? EqualNoCase(text, wanted) : StartsWithNoCase(text, wanted)) return i;
  }
  return -1;
}

}  // namespace platform::internal
