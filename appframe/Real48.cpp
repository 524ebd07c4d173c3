#include "appframe/Real48.h"

#include <cmath>

namespace {

constexpr int kFractionBits = 39;
constexpr int kBias = 129;

TReal48 Pack(bool negative, int exponentByte, std::uint64_t fraction) {
  TReal48 r{};
  r[0] = static_cast<std::uint8_t>(exponentByte);
  for (int i = 1; i <= 5; ++i) {
    r[i] = static_cast<std::uint8_t>(fraction & 0xFF);
    fraction >>= 8;
  }
  if (negative) r[5] |= 0x80;
  return r;
}

}  // namespace

TReal48 ToReal48(double x) {
  if (std::isnan(x) || x == 0) return TReal48{};
  const bool negative = std::signbit(x);
  const std::uint64_t allFraction = (std::uint64_t{1} << kFractionBits) - 1;
  if (std::isinf(x)) return Pack(negative, 255, allFraction);
  int exponent = 0;
  // x = m * 2^exponent with 0.5 <= |m| < 1; the real's value is
  // 1.fraction * 2^(byte - 129), so byte = exponent + 128.
  const double m = std::frexp(std::fabs(x), &exponent);
  // 40 significant bits, the leading one implied; nearbyint rounds halves
  // to even under the default rounding mode.
  auto mantissa = static_cast<std::uint64_t>(std::nearbyint(std::ldexp(m, kFractionBits + 1)));
  if (mantissa >> (kFractionBits + 1)) {  // rounded up to the next power of two
    mantissa >>= 1;
    ++exponent;
  }
  const int exponentByte = exponent + 128;
  if (exponentByte < 1) return TReal48{};
  if (exponentByte > 255) return Pack(negative, 255, allFraction);
  return Pack(negative, exponentByte, mantissa & allFraction);
}

double FromReal48(const TReal48& r) {
  if (r[0] == 0) return 0;
  std::uint64_t fraction = r[5] & 0x7F;
  for (int i = 4; i >= 1; --i) fraction = (fraction << 8) | r[i];
  const double m = 1.0 + std::ldexp(static_cast<double>(fraction), -kFractionBits);
  const double value = std::ldexp(m, r[0] - kBias);
  return (r[5] & 0x80) ? -value : value;
}
