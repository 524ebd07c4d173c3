#include "foundation/NumberText.h"

#include <charconv>
#include <cstddef>
#include <string>
#include <system_error>

namespace {

// The largest magnitude of the 6-byte real that transfer records hold.
constexpr double kRealMax = 1.7014118346046923e38;
constexpr double kRealMin = 2.9387358770557188e-39;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A whole number from position i to the end: optional sign, then decimal
// digits or (with hex) "$" and hexadecimal digits. Hexadecimal wraps to 32
// bits, as the old conversion took "$FFFFFFFF" for -1; decimal gives nothing
// once it is past the 32-bit range.
std::optional<std::int64_t> WholeNumber(std::string_view s, std::size_t i, bool hex) {
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i >= s.size()) return std::nullopt;
  std::int64_t value = 0;
  if (hex && s[i] == '$') {
    ++i;
    if (i >= s.size() || s.size() - i > 8) return std::nullopt;
    std::uint32_t bits = 0;
    for (; i < s.size(); ++i) {
      int h = HexValue(s[i]);
      if (h < 0) return std::nullopt;
      bits = (bits << 4) | static_cast<std::uint32_t>(h);
    }
    value = static_cast<std::int32_t>(bits);
    return negative ? -value : value;
  }
  for (; i < s.size(); ++i) {
    if (!IsDigit(s[i])) return std::nullopt;
    value = value * 10 + (s[i] - '0');
    if (value > std::int64_t{INT32_MAX} + 1) return std::nullopt;
  }
  return negative ? -value : value;
}

// Leading spaces, then a whole number that fits 32 bits.
std::optional<std::int32_t> Long(std::string_view s, bool hex) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  auto v = WholeNumber(s, i, hex);
  if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(*v);
}

}  // namespace

std::optional<std::int32_t> ParseLong(std::string_view s) { return Long(s, true); }
std::optional<std::int32_t> ParseDecimalLong(std::string_view s) { return Long(s, false); }

std::optional<double> ParseReal(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

  // The digits go into a plain form that std::from_chars reads exactly and
  // independently of the locale.
  std::string plain = "0";
  bool any = false;
  for (; i < s.size() && IsDigit(s[i]); ++i, any = true) plain += s[i];
  if (i < s.size() && s[i] == '.') {
    any = true;
    plain += '.';
    for (++i; i < s.size() && IsDigit(s[i]); ++i) plain += s[i];
    plain += '0';
  }
  if (!any) return std::nullopt;

  std::int64_t exponent = 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    auto e = WholeNumber(s, i + 1, true);
    if (!e) return std::nullopt;
    exponent = *e;
  } else if (i != s.size()) {
    return std::nullopt;
  }
  // Far beyond any real either way; keeps the text short.
  if (exponent > 100000) exponent = 100000;
  if (exponent < -100000) exponent = -100000;
  plain += 'e';
  plain += std::to_string(exponent);

  double value = 0;
  auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // Beyond a double: far too large is no number, far too small is 0. The
    // decimal order of the first significant digit tells which.
    std::size_t point = plain.find('.');
    std::size_t digitsEnd = plain.find('e');
    if (point == std::string::npos) point = digitsEnd;
    std::size_t first = plain.find_first_not_of("0.");
    std::int64_t order = first < point ? static_cast<std::int64_t>(point - first)
                                       : -static_cast<std::int64_t>(first - point) + 1;
    return order + exponent > 0 ? std::nullopt : std::optional<double>(0.0);
  }
  if (ec != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
  if (value > kRealMax) return std::nullopt;
  if (value < kRealMin) return 0.0;
  return negative ? -value : value;
}
