#include "foundation/Compare.h"

#include <algorithm>

#include "foundation/TextUtil.h"

int CompareResult(bool less, bool greater) { return less ? -1 : greater ? 1 : 0; }

int CompareStr(std::string_view a, std::string_view b) {
  // std::string_view compares with char_traits<char>, which orders bytes as
  // unsigned char: the order the program's sorted lists rely on.
  int c = a.compare(b);
  return CompareResult(c < 0, c > 0);
}

int CompareText(std::string_view a, std::string_view b) {
  // The order of upper-cased string copies, without copying: the lists
  // compare at every step of a sort. A string holds 255 characters, so a
  // longer text compares on its first 255 alone, as its copy did.
  a = a.substr(0, ShortString::kCapacity);
  b = b.substr(0, ShortString::kCapacity);
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const auto x = static_cast<unsigned char>(UpCaseChar(a[i]));
    const auto y = static_cast<unsigned char>(UpCaseChar(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return CompareResult(a.size() < b.size(), a.size() > b.size());
}

int CompareLong(std::int32_t a, std::int32_t b) { return CompareResult(a < b, a > b); }
