#include "foundation/Compare.h"

#include "foundation/TextUtil.h"

int CompareResult(bool less, bool greater) { return less ? -1 : greater ? 1 : 0; }

int CompareStr(std::string_view a, std::string_view b) {
  // std::string_view compares with char_traits<char>, which orders bytes as
  // unsigned char: the order the program's sorted lists rely on.
  int c = a.compare(b);
  return CompareResult(c < 0, c > 0);
}

int CompareText(std::string_view a, std::string_view b) {
  ShortString ua = UpperStr(a);
  ShortString ub = UpperStr(b);
  return CompareStr(ua, ub);
}

int CompareLong(std::int32_t a, std::int32_t b) { return CompareResult(a < b, a > b); }
