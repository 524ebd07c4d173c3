/*
 * Hands out 32-bit ids that count up from a number built from the local clock. InitStamps sets the
 * start, and NextStamp steps on from there, passing over 0 and the reserved ids. InitStamps also
 * empties the reserved list, so ReserveStamps has to come after it.
 */
#include "foundation/Stamps.h"

#include <algorithm>

#include "platform/Clock.h"

std::int32_t LastStamp = 0;

namespace {

std::vector<std::int32_t>& Reserved() {
  static std::vector<std::int32_t> ids;  // sorted
  return ids;
}

}  // namespace

std::int32_t StampOf(int year, int month, int day, int hour, int minute, int second) {
  // The years since 1988 as an unsigned 16-bit number (a year before 1988
  // wraps), then unsigned 32-bit steps that wrap without an error.
  std::uint32_t s = static_cast<std::uint16_t>(year - 1988);
  // Each month counts as 31 days, so 1 February 1988, 00:00:00 gives 31 * 86400 = 2678400.
  s = s * 12 + static_cast<std::uint32_t>(month - 1);
  s = s * 31 + static_cast<std::uint32_t>(day - 1);
  s = s * 24 + static_cast<std::uint32_t>(hour);
  s = s * 60 + static_cast<std::uint32_t>(minute);
  s = s * 60 + static_cast<std::uint32_t>(second);
  return static_cast<std::int32_t>(s);
}

std::int32_t ClockStamp() {
  std::int32_t stamp;
  // Polls until the clock leaves the second held in LastStamp, which can take up to a second.
  do {
    platform::LocalTime t = platform::GetLocalTime();
    stamp = StampOf(t.year, t.month, t.day, t.hour, t.minute, t.second);
  } while (stamp == LastStamp);
  LastStamp = stamp;
  return stamp;
}

void InitStamps() {
  LastStamp = 0;
  Reserved().clear();
  ClockStamp();
}

std::int32_t NextStamp() {
  const std::vector<std::int32_t>& reserved = Reserved();
  do {
    LastStamp = static_cast<std::int32_t>(static_cast<std::uint32_t>(LastStamp) + 1u);
  } while (LastStamp == 0 || std::binary_search(reserved.begin(), reserved.end(), LastStamp));
  return LastStamp;
}

void ReserveStamps(std::vector<std::int32_t> ids) {
  // NextStamp looks ids up with binary_search, which needs them sorted.
  std::sort(ids.begin(), ids.end());
  Reserved() = std::move(ids);
}
