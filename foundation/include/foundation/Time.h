// A time of day with validated setters and a stored form under stream type
// 0xF802:
//
//   version 0, Hour, Minute, Second (1 byte each)
#pragma once

#include <cstdint>

#include "platform/Stream.h"

inline constexpr std::uint16_t kTimeStreamType = 0xF802;

class TTime : public platform::TStreamable {
 public:
  TTime() = default;
  // A version other than 0 shows "Illegal TTime version." and leaves the
  // time at 00:00:00; its three bytes are skipped.
  explicit TTime(platform::TStream& s);
  void Store(platform::TStream& s) override;

  void SetHour(int h);    // 0..23
  void SetMinute(int m);  // 0..59
  void SetSecond(int s);  // 0..59
  void SetTime(int h, int m, int s);
  void SetNow();

  int Hour() const { return hour_; }
  int Minute() const { return minute_; }
  int Second() const { return second_; }

 private:
  std::uint8_t hour_ = 0;
  std::uint8_t minute_ = 0;
  std::uint8_t second_ = 0;
};

extern TTime StartTime;
