// Small numeric routines.
#pragma once

#include <cstdint>

#include "platform/FixedString.h"

std::int32_t MinLong(std::int32_t a, std::int32_t b);
// Bytes of one row of a device-independent bitmap whose row holds bits bits
// (rows are padded to whole 32-bit words).
std::int32_t BytesPerScanLine(std::int32_t bits);
// x with 10 decimals, rounded, then trailing zeros and a trailing "."
// removed: 5.75 gives "5.75", 9 gives "9", 1/3 gives "0.3333333333".
platform::ShortString RealToStr(double x);
