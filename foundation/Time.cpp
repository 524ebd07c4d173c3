/*
 * Keeps a time of day in three bytes and stores it as a version byte of 0, then hour, minute and
 * second.
 */
#include "foundation/Time.h"

#include "foundation/StoredVersion.h"
#include "platform/Clock.h"

TTime StartTime;

TTime::TTime(platform::TStream& s) {
  std::uint8_t version = s.ReadByte();
  if (version != 0) {
    // Reads past the three fields so that the stream stands where the next item begins.
    std::uint8_t rest[3];
    s.Read(rest, sizeof rest);
    ReportIllegalVersion(s, "TTime");
    return;
  }
  hour_ = s.ReadByte();
  minute_ = s.ReadByte();
  second_ = s.ReadByte();
}

void TTime::Store(platform::TStream& s) {
  s.WriteByte(0);
  s.WriteByte(hour_);
  s.WriteByte(minute_);
  s.WriteByte(second_);
}

void TTime::SetHour(int h) {
  if (h >= 0 && h <= 23) hour_ = static_cast<std::uint8_t>(h);
}

void TTime::SetMinute(int m) {
  if (m >= 0 && m <= 59) minute_ = static_cast<std::uint8_t>(m);
}

void TTime::SetSecond(int s) {
  if (s >= 0 && s <= 59) second_ = static_cast<std::uint8_t>(s);
}

// Each field is tested alone: SetTime(24, 30, 0) keeps the old hour but takes minute and second.
void TTime::SetTime(int h, int m, int s) {
  SetHour(h);
  SetMinute(m);
  SetSecond(s);
}

void TTime::SetNow() {
  platform::LocalTime now = platform::GetLocalTime();
  SetTime(now.hour, now.minute, now.second);
}
