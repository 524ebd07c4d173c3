// Calendar dates: year, month and day, where 0 in any of them means no
// date. Gregorian throughout, day arithmetic through Julian day numbers, 40
// display formats (5 x layout 0..7 + weekday variant 0..4), and a stored
// form under stream type 0xF801:
//
//   version 0 (1 byte), Year (16-bit), Month (1 byte), Day (1 byte)
//
// Setters test each field alone and ignore an invalid value.
#pragma once

#include <cstdint>

#include "platform/FixedString.h"
#include "platform/Stream.h"

inline constexpr std::uint16_t kDateStreamType = 0xF801;

// The transfer form of a date in dialog buffers: 6 bytes, no gaps.
struct TDateRec {
  std::uint16_t Year;
  std::uint8_t Month;
  std::uint8_t Day;
  std::uint16_t Empty;  // 1 = no date
};
static_assert(sizeof(TDateRec) == 6);

class TDate : public platform::TStreamable {
 public:
  TDate() = default;
  // Loads the stored form. A version other than 0 shows "Illegal TDate
  // version." and leaves the date empty; its four bytes are skipped, so the
  // load stays in step.
  explicit TDate(platform::TStream& s);
  void Store(platform::TStream& s) override;

  void SetYear(int y);   // 0..32767
  void SetMonth(int m);  // 1..12
  void SetDay(int d);    // 1..DaysInMonth of the month and year held now
  void SetDate(int y, int m, int d);
  void SetToday();
  void Clear();

  int GetYear() const { return year_; }
  int GetMonth() const { return month_; }
  int GetDay() const { return day_; }

  // True when any field is 0; a partial date is then cleared.
  bool IsEmpty();
  bool IsLeapYear() const;
  // 0 for a month outside 1..12.
  int DaysInMonth() const;
  int DayOfWeek() const;  // 0 = Sunday .. 6 = Saturday
  std::int32_t ToJulian() const;
  void FromJulian(std::int32_t jd);
  void AddDays(int n);

  // Empty text for an empty date; a format outside 0..39 gives the text of
  // the default format.
  platform::ShortString FormatDate(int format);

  void GetDateRec(TDateRec& r) const;
  void SetDateRec(const TDateRec& r);

 private:
  std::uint16_t year_ = 0;
  std::uint8_t month_ = 0;
  std::uint8_t day_ = 0;
};

inline constexpr int DefaultDateFormat = 13;

extern const char* const MonthNames[12];
extern const char* const MonthAbbrevs[12];
extern const char* const DayNames[7];
extern const char* const DayAbbrevs[7];

extern TDate Today;
extern std::int16_t DateFormat;

// Unit initialisation: Today and StartTime from the clock, DateFormat 13,
// the stream types of TDate (0xF801) and TTime (0xF802). Once per run.
void InitDates();
