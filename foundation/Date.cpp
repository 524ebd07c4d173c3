/*
 * Keeps a calendar date as year, month and day, where a zero in any part means an empty date. The
 * setters check ranges, while loading and FromJulian write the fields directly. Day arithmetic
 * goes through a Julian day number, and formatting combines a layout with an optional weekday.
 * InitDates sets the shared Today, StartTime and DateFormat and registers the date and time stream
 * types.
 */
#include "foundation/Date.h"

#include <string>

#include "foundation/StoredVersion.h"
#include "foundation/Time.h"
#include "platform/Clock.h"
#include "platform/StreamRegistry.h"

const char* const MonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};
const char* const MonthAbbrevs[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                      "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
const char* const DayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const DayAbbrevs[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

TDate Today;
std::int16_t DateFormat = DefaultDateFormat;

namespace {

// Two or four digits of n, each digit taken from the number alone, so a
// damaged stored value still gives digits.
std::string Digits2(int n) { return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)}; }

std::string Digits4(int n) {
  return {static_cast<char>('0' + n / 1000 % 10), static_cast<char>('0' + n / 100 % 10),
          static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

// The name tables hold 12 months; a damaged stored month shows as "???".
std::string MonthName(int month) { return month >= 1 && month <= 12 ? MonthNames[month - 1] : "???"; }
std::string MonthAbbrev(int month) { return month >= 1 && month <= 12 ? MonthAbbrevs[month - 1] : "???"; }

}  // namespace

TDate::TDate(platform::TStream& s) {
  std::uint8_t version = s.ReadByte();
  if (version != 0) {
    // The four bytes of year, month and day are still consumed, so the stream stands where a known
    // version would leave it.
    std::uint8_t rest[4];
    s.Read(rest, sizeof rest);
    ReportIllegalVersion(s, "TDate");
    return;
  }
  year_ = s.ReadWord();
  month_ = s.ReadByte();
  day_ = s.ReadByte();
}

void TDate::Store(platform::TStream& s) {
  s.WriteByte(0);
  s.WriteWord(year_);
  s.WriteByte(month_);
  s.WriteByte(day_);
}

// Like the other setters, ignores a value out of range and keeps the old one.
void TDate::SetYear(int y) {
  if (y >= 0 && y <= 32767) year_ = static_cast<std::uint16_t>(y);
}

void TDate::SetMonth(int m) {
  if (m >= 1 && m <= 12) month_ = static_cast<std::uint8_t>(m);
}

void TDate::SetDay(int d) {
  // The limit depends on the month and year already set; with month 0 it is 0 and no day is
  // accepted.
  if (d >= 1 && d <= DaysInMonth()) day_ = static_cast<std::uint8_t>(d);
}

void TDate::SetDate(int y, int m, int d) {
  // Year and month go before the day, whose limit they decide: 29 February 2024 passes only once
  // the year is 2024 and the month 2.
  SetYear(y);
  SetMonth(m);
  SetDay(d);
}

void TDate::SetToday() {
  platform::LocalTime now = platform::GetLocalTime();
  SetDate(now.year, now.month, now.day);
}

void TDate::Clear() { year_ = month_ = day_ = 0; }

// Not a pure query: a partly filled date, such as 2024-05-00, is cleared to all zeros.
bool TDate::IsEmpty() {
  if (year_ != 0 && month_ != 0 && day_ != 0) return false;
  Clear();
  return true;
}

// 2024 and 2000 are leap years, 1900 is not.
bool TDate::IsLeapYear() const { return year_ % 4 == 0 && (year_ % 100 != 0 || year_ % 400 == 0); }

int TDate::DaysInMonth() const {
  switch (month_) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    case 4: case 6: case 9: case 11: return 30;
    case 2: return IsLeapYear() ? 29 : 28;
    default: return 0;
  }
}

int TDate::DayOfWeek() const {
  std::int32_t m, y;
  // The year is counted from March, which puts the leap day last; January and February belong to
  // the year before. For 2024-02-29, m = 11, y = 2023, c = 20 and a = 23, and the sum 739253 % 7 =
  // 4 is Thursday in DayNames.
  if (month_ < 3) {
    m = month_ + 9;
    y = static_cast<std::int32_t>(year_) - 1;
  } else {
    m = month_ - 3;
    y = year_;
  }
  std::int32_t c = y / 100;
  std::int32_t a = y % 100;
  std::int32_t w = (146097 * c / 4 + 1461 * a / 4 + (153 * m + 2) / 5 + day_ + 2) % 7;
  return static_cast<int>((w + 7) % 7);  // year 0 gives negative terms
}

std::int32_t TDate::ToJulian() const {
  std::int32_t y = year_, m = month_, d = day_;
  // Division truncates toward zero, so t is -1 for January and February and 0 for the other
  // months. 2000-01-01 gives day 2451545.
  std::int32_t t = (m - 14) / 12;
  return d - 32075 + 1461 * (y + 4800 + t) / 4 + 367 * (m - 2 - 12 * t) / 12 -
         3 * ((y + 4900 + t) / 100) / 4;
}

void TDate::FromJulian(std::int32_t jd) {
  // 64-bit steps: the formula's products pass 2^31 for days far from ours.
  std::int64_t l = static_cast<std::int64_t>(jd) + 68569;
  std::int64_t n = 4 * l / 146097;
  l = l - (146097 * n + 3) / 4;
  std::int64_t i = 4000 * (l + 1) / 1461001;
  l = l - 1461 * i / 4 + 31;
  std::int64_t j = 80 * l / 2447;
  std::int64_t day = l - 2447 * j / 80;
  // Here j counts months from March as 1, so 11 and 12 are January and February of the next year;
  // l is then 1 and corrects both month and year. Day 2451545 reaches j = 11 and i = 99, giving
  // 2000-01-01.
  l = j / 11;
  std::int64_t month = j + 2 - 12 * l;
  std::int64_t year = 100 * (n - 49) + i + l;
  year_ = static_cast<std::uint16_t>(year);
  month_ = static_cast<std::uint8_t>(month);
  day_ = static_cast<std::uint8_t>(day);
}

// Month ends and leap days need no care here: 2024-02-28 plus 2 is 2024-03-01. A negative n goes
// back.
void TDate::AddDays(int n) { FromJulian(ToJulian() + n); }

platform::ShortString TDate::FormatDate(int format) {
  if (IsEmpty()) return {};
  // A format is layout * 5 + weekday style, with eight layouts and five styles, hence 0 to 39. For
  // 2024-02-29, format 21 is layout 4 with style 1: "Thu, Feb 29, 2024".
  if (format < 0 || format > 39) format = DefaultDateFormat;
  std::string mm = Digits2(month_), dd = Digits2(day_), yyyy = Digits4(year_), yy = Digits2(year_);
  std::string t;
  switch (format / 5) {
    case 0: t = mm + "/" + dd + "/" + yyyy; break;
    case 1: t = mm + "/" + dd + "/" + yy; break;
    case 2: t = mm + "-" + dd + "-" + yyyy; break;
    case 3: t = mm + "-" + dd + "-" + yy; break;
    case 4: t = MonthName(month_).substr(0, 3) + " " + dd + ", " + yyyy; break;
    case 5: t = yyyy + "/" + mm + "/" + dd; break;
    case 6: t = dd + "-" + MonthAbbrev(month_) + "-" + yyyy; break;
    default: t = MonthName(month_) + " " + dd + ", " + yyyy; break;
  }
  int w = DayOfWeek();
  switch (format % 5) {
    case 1: t = std::string(DayAbbrevs[w]) + ", " + t; break;
    case 2: t = std::string(DayNames[w]) + ", " + t; break;
    case 3: t = t + " (" + DayAbbrevs[w] + ")"; break;
    case 4: t = t + " (" + DayNames[w] + ")"; break;
    default: break;
  }
  return platform::ShortString(t);
}

void TDate::GetDateRec(TDateRec& r) const {
  r.Year = year_;
  r.Month = month_;
  r.Day = day_;
  // The same test as IsEmpty, but a partial date is reported as it stands and not cleared.
  r.Empty = year_ == 0 || month_ == 0 || day_ == 0 ? 1 : 0;
}

void TDate::SetDateRec(const TDateRec& r) {
  // The flag overrides the other fields, whatever they hold.
  if (r.Empty != 0) {
    Clear();
    return;
  }
  SetDate(r.Year, r.Month, r.Day);
}

void InitDates() {
  Today = TDate();
  // Today is taken once, here; it does not follow the clock past midnight by itself.
  Today.SetToday();
  StartTime = TTime();
  StartTime.SetNow();
  DateFormat = DefaultDateFormat;
  platform::RegisterType<TDate>(kDateStreamType);
  platform::RegisterType<TTime>(kTimeStreamType);
}
