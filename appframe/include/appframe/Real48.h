// The 6-byte real of number fields' transfer records: byte 0 the exponent
// biased by 129 (0 for the value 0), bytes 1 to 5 the 39-bit fraction below
// an implied leading 1, least significant byte first, the sign in the top
// bit of byte 5. About 11 significant digits, magnitudes from about 2.9E-39
// to 1.7E38.
#pragma once

#include <array>
#include <cstdint>

using TReal48 = std::array<std::uint8_t, 6>;

// Rounds to the nearest 6-byte real (halves to even). A magnitude too small
// for it gives 0; one too large (or an infinity) gives the largest of that
// sign; not-a-number gives 0.
TReal48 ToReal48(double x);
// Exact: every 6-byte real is a double.
double FromReal48(const TReal48& r);
// x as the 6-byte real holds it.
inline double RoundToReal48(double x) { return FromReal48(ToReal48(x)); }
