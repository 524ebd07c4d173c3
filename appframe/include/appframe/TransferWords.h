// Booleans in dialog transfer records: check boxes and radio buttons carry
// 16-bit words, 1 for on and 0 for off.
#pragma once

#include <cstdint>

inline constexpr std::uint16_t BoolToWord(bool b) { return b ? 1 : 0; }
// Only 1 is on: a stray value in a record never turns a setting on.
inline constexpr bool WordToBool(std::uint16_t w) { return w == 1; }
