// Object ids: a stamp taken from the clock at start, then one more for every
// new record. The stamp counts seconds from 1988-01-01 00:00:00 in a
// calendar of 12 months of 31 days, in 32-bit arithmetic that wraps.
#pragma once

#include <cstdint>
#include <vector>

// The start-up stamp, then the last id handed out; 0 before InitStamps.
extern std::int32_t LastStamp;

// Unit initialisation: LastStamp := 0, nothing reserved, then ClockStamp.
void InitStamps();
// Reads the clock until its stamp differs from LastStamp; stores and
// returns it.
std::int32_t ClockStamp();
// The id of a new record: LastStamp + 1 (wrapping), passing over 0 (no
// record) and the reserved ids.
std::int32_t NextStamp();
// The ids that records already carry (those of the phone book in use), in
// any order; they replace those reserved before. Counting up from the
// highest id of a book wraps into the lowest ones, which a book may hold.
void ReserveStamps(std::vector<std::int32_t> ids);

// The stamp of a clock reading.
std::int32_t StampOf(int year, int month, int day, int hour, int minute, int second);
