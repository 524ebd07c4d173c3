/*
 * Tells the local time from the system clock, or from ClockProc when one is set.
 */
#include "platform/Clock.h"

#include <sys/time.h>

#include <ctime>

namespace platform {

ClockFunction ClockProc;

LocalTime GetLocalTime() {
  if (ClockProc) return ClockProc();
  struct timeval now;
  ::gettimeofday(&now, nullptr);
  std::tm tm;
  ::localtime_r(&now.tv_sec, &tm);
  // tm counts years from 1900 and months from 0. Microseconds become hundredths: 987654 gives 98.
  return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_wday,
                   tm.tm_hour,        tm.tm_min,     tm.tm_sec,  static_cast<int>(now.tv_usec / 10000)};
}

}  // namespace platform
