// The system clock: local date and time of day. Tests replace ClockProc to
// set the clock.
#pragma once

#include <functional>

namespace platform {

struct LocalTime {
  int year;       // e.g. 1995
  int month;      // 1..12
  int day;        // 1..31
  int dayOfWeek;  // 0 = Sunday .. 6 = Saturday
  int hour;       // 0..23
  int minute;     // 0..59
  int second;     // 0..59
  int hundredths; // 0..99
};

using ClockFunction = std::function<LocalTime()>;
// Empty: the system clock.
extern ClockFunction ClockProc;

LocalTime GetLocalTime();

}  // namespace platform
