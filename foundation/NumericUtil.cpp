#include "foundation/NumericUtil.h"

#include <charconv>
#include <string>

std::int32_t MinLong(std::int32_t a, std::int32_t b) { return a < b ? a : b; }

std::int32_t BytesPerScanLine(std::int32_t bits) {
  return static_cast<std::int32_t>((static_cast<std::int64_t>(bits) + 31) / 32 * 4);
}

platform::ShortString RealToStr(double x) {
  char buf[400];
  // to_chars does not follow the locale: the decimal point is always ".".
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 10);
  std::string t = ec == std::errc() ? std::string(buf, end) : std::string("0");
  while (!t.empty() && t.back() == '0') t.pop_back();
  if (!t.empty() && t.back() == '.') t.pop_back();
  if (t == "-0") t = "0";  // a value that rounds to zero has no sign
  return platform::ShortString(t);
}
