/*
 * Checks the date and time classes: text formats, field setters, calendar arithmetic, the transfer
 * record, stored bytes and reading the clock. The date tests rely on InitDates, which a global
 * test environment runs before the first test. Stored forms go through memory streams and are
 * compared byte by byte, then read back; loads with a wrong version run under a message box
 * recorder, so the report can be checked. Tests that need a fixed time replace the global
 * ClockProc and must put it back to null, or later tests would see the fixed time.
 */
#include "foundation/Date.h"
#include "foundation/Time.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Clock.h"
#include "platform/MemoryStream.h"
#include "platform/MessageBoxRecorder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class DateUnit : public ::testing::Environment {
 public:
  void SetUp() override { InitDates(); }
};
// The variable exists only to make the registration run during static initialisation, before the
// tests start. googletest takes ownership of the environment and deletes it.
const auto* const gDateUnit = ::testing::AddGlobalTestEnvironment(new DateUnit);

// Starts from an empty date, so a field that SetDate refuses stays 0: DateOf(1900, 2, 29) gives
// year 1900, month 2, day 0.
TDate DateOf(int y, int m, int d) {
  TDate date;
  date.SetDate(y, m, d);
  return date;
}

void ExpectDate(const TDate& date, int y, int m, int d) {
  EXPECT_EQ(date.GetYear(), y);
  EXPECT_EQ(date.GetMonth(), m);
  EXPECT_EQ(date.GetDay(), d);
}

// The number combines two choices: format / 5 picks one of eight date styles, and format % 5 the
// weekday: none, short in front, full in front, short behind, full behind. Format 13 is style 2
// (01-05-1995) with choice 3, so "01-05-1995 (Thu)".
TEST(Date, TheFortyFormatsOfOneDate) {
  const struct { int format; const char* text; } cases[] = {
      {0, "01/05/1995"},
      {1, "Thu, 01/05/1995"},
      {2, "Thursday, 01/05/1995"},
      {3, "01/05/1995 (Thu)"},
      {4, "01/05/1995 (Thursday)"},
      {5, "01/05/95"},
      {6, "Thu, 01/05/95"},
      {7, "Thursday, 01/05/95"},
      {8, "01/05/95 (Thu)"},
      {9, "01/05/95 (Thursday)"},
      {10, "01-05-1995"},
      {11, "Thu, 01-05-1995"},
      {12, "Thursday, 01-05-1995"},
      {13, "01-05-1995 (Thu)"},
      {14, "01-05-1995 (Thursday)"},
      {15, "01-05-95"},
      {16, "Thu, 01-05-95"},
      {17, "Thursday, 01-05-95"},
      {18, "01-05-95 (Thu)"},
      {19, "01-05-95 (Thursday)"},
      {20, "Jan 05, 1995"},
      {21, "Thu, Jan 05, 1995"},
      {22, "Thursday, Jan 05, 1995"},
      {23, "Jan 05, 1995 (Thu)"},
      {24, "Jan 05, 1995 (Thursday)"},
      {25, "1995/01/05"},
      {26, "Thu, 1995/01/05"},
      {27, "Thursday, 1995/01/05"},
      {28, "1995/01/05 (Thu)"},
      {29, "1995/01/05 (Thursday)"},
      {30, "05-JAN-1995"},
      {31, "Thu, 05-JAN-1995"},
      {32, "Thursday, 05-JAN-1995"},
      {33, "05-JAN-1995 (Thu)"},
      {34, "05-JAN-1995 (Thursday)"},
      {35, "January 05, 1995"},
      {36, "Thu, January 05, 1995"},
      {37, "Thursday, January 05, 1995"},
      {38, "January 05, 1995 (Thu)"},
      {39, "January 05, 1995 (Thursday)"},
  };
  TDate date = DateOf(1995, 1, 5);
  for (const auto& c : cases) EXPECT_EQ(date.FormatDate(c.format).view(), c.text) << c.format;
}

TEST(Date, FormatsOfOtherDates) {
  EXPECT_EQ(DateOf(2000, 1, 1).FormatDate(4).view(), "01/01/2000 (Saturday)");
  EXPECT_EQ(DateOf(2000, 1, 5).FormatDate(15).view(), "01-05-00");
  EXPECT_EQ(DateOf(95, 1, 5).FormatDate(0).view(), "01/05/0095");
  EXPECT_EQ(DateOf(95, 1, 5).FormatDate(5).view(), "01/05/95");
  EXPECT_EQ(DateOf(1995, 9, 27).FormatDate(39).view(), "September 27, 1995 (Wednesday)");
  // Numbers on either side of 0..39 give the same text as format 13.
  EXPECT_EQ(DateOf(1995, 1, 5).FormatDate(40).view(), "01-05-1995 (Thu)");  // outside: the default
  EXPECT_EQ(DateOf(1995, 1, 5).FormatDate(-1).view(), "01-05-1995 (Thu)");
}

TEST(Date, EmptyAndPartialDatesFormatAsNothing) {
  for (int format = 0; format < 40; ++format) {
    TDate partial;
    // A fresh partial date is needed for each format, because FormatDate clears a date that lacks
    // a field, as the check below shows.
    partial.SetDate(1995, 5, 0);
    EXPECT_EQ(partial.FormatDate(format).view(), "") << format;
    ExpectDate(partial, 0, 0, 0);
  }
  TDate empty;
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_FALSE(DateOf(1995, 5, 17).IsEmpty());
}

TEST(Date, SettersTestEachFieldAlone) {
  struct Case { int fromY, fromM, fromD; int y, m, d; int toY, toM, toD; };
  // Each row holds the starting date, the arguments of SetDate and the result. Year, month and day
  // are tested in that order, the day against the year and month just set; a refused field keeps
  // its old value and does not stop the others.
  const Case cases[] = {
      {0, 0, 0, 1992, 2, 29, 1992, 2, 29},
      {0, 0, 0, 1900, 2, 29, 1900, 2, 0},   // refused for 1900
      {0, 0, 0, 2000, 2, 29, 2000, 2, 29},
      {0, 0, 0, 2400, 2, 29, 2400, 2, 29},
      {0, 0, 0, 2100, 2, 29, 2100, 2, 0},
      {2000, 1, 31, 2000, 2, 30, 2000, 2, 31},  // day refused, the old day stays
      {1999, 6, 10, 2000, 13, 5, 2000, 6, 5},   // month refused, day tested against June
      {1999, 6, 10, -1, 0, 0, 1999, 6, 10},
      {1999, 6, 10, 32768, 6, 32, 1999, 6, 10},
      {1999, 6, 10, 0, 6, 10, 0, 6, 10},        // year 0: no date
  };
  for (const Case& c : cases) {
    TDate date = DateOf(c.fromY, c.fromM, c.fromD);
    date.SetDate(c.y, c.m, c.d);
    SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
    ExpectDate(date, c.toY, c.toM, c.toD);
  }
  TDate zeroMonth;
  zeroMonth.SetDay(5);  // no month: no day fits
  EXPECT_EQ(zeroMonth.GetDay(), 0);
}

TEST(Date, CalendarRules) {
  EXPECT_FALSE(DateOf(1900, 1, 1).IsLeapYear());
  EXPECT_TRUE(DateOf(2000, 1, 1).IsLeapYear());
  EXPECT_TRUE(DateOf(1996, 1, 1).IsLeapYear());
  EXPECT_FALSE(DateOf(2100, 1, 1).IsLeapYear());
  const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(DateOf(1995, m, 1).DaysInMonth(), lengths[m - 1]) << m;
  EXPECT_EQ(DateOf(1996, 2, 1).DaysInMonth(), 29);
  // Weekdays count from Sunday as 0, so Saturday is 6, Monday 1 and Thursday 4.
  EXPECT_EQ(DateOf(2000, 1, 1).DayOfWeek(), 6);
  EXPECT_EQ(DateOf(1900, 1, 1).DayOfWeek(), 1);
  EXPECT_EQ(DateOf(1995, 1, 5).DayOfWeek(), 4);
  EXPECT_EQ(DateOf(2000, 1, 1).ToJulian(), 2451545);
  EXPECT_EQ(DateOf(1995, 1, 5).ToJulian(), 2449723);
}

TEST(Date, WeekdayAgreesWithJulianDaysForEveryDay) {
  TDate date = DateOf(1899, 12, 25);
  // 76860 days run from the end of 1899 into 2110, across 1900 and 2100, which are not leap years,
  // and 2000, which is. ASSERT stops at the first wrong day instead of reporting every later one.
  for (int i = 0; i < 366 * 210; ++i) {
    // Two independent results must agree: 2000-01-01 is Julian day 2451545, and 2451546 % 7 = 6, a
    // Saturday.
    ASSERT_EQ(date.DayOfWeek(), (date.ToJulian() + 1) % 7) << date.FormatDate(25).view();
    std::int32_t jd = date.ToJulian();
    date.AddDays(1);
    ASSERT_EQ(date.ToJulian(), jd + 1);
  }
}

TEST(Date, AddDays) {
  struct Case { int y, m, d, n, toY, toM, toD; };
  const Case cases[] = {
      {1999, 12, 31, 1, 2000, 1, 1}, {2000, 3, 1, -1, 2000, 2, 29}, {1900, 3, 1, -1, 1900, 2, 28},
      {2099, 12, 31, 1, 2100, 1, 1}, {2000, 3, 1, -366, 1999, 3, 1}, {1995, 1, 5, 0, 1995, 1, 5},
      {1995, 1, 5, 32767, 2084, 9, 21}, {1995, 1, 5, -32768, 1905, 4, 19},
  };
  for (const Case& c : cases) {
    TDate date = DateOf(c.y, c.m, c.d);
    // The counts include both ends of the 16-bit range, and steps over the last day of February in
    // both leap and common years.
    date.AddDays(c.n);
    SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d << " + " << c.n);
    ExpectDate(date, c.toY, c.toM, c.toD);
  }
}

TEST(Date, TransferRecord) {
  TDate partial;
  partial.SetDate(1995, 5, 0);
  // Unlike FormatDate, GetDateRec leaves a partial date alone: it copies the fields as they are
  // and sets Empty to 1.
  TDateRec r{};
  partial.GetDateRec(r);
  EXPECT_EQ(r.Year, 1995);
  EXPECT_EQ(r.Month, 5);
  EXPECT_EQ(r.Day, 0);
  EXPECT_EQ(r.Empty, 1);
  ExpectDate(partial, 1995, 5, 0);  // not cleared

  TDate date = DateOf(1990, 1, 1);
  // The Empty flag wins over the fields: a full date that carries it clears the target, which held
  // 1990-01-01 before.
  date.SetDateRec(TDateRec{1995, 5, 17, 1});
  ExpectDate(date, 0, 0, 0);
  date.SetDateRec(TDateRec{1995, 5, 17, 0});
  ExpectDate(date, 1995, 5, 17);
  date.GetDateRec(r);
  EXPECT_EQ(r.Empty, 0);
}

TEST(Date, StoredForm) {
  TDate date = DateOf(1995, 1, 5);
  platform::TMemoryStream out;
  out.Put(&date);
  // Words are stored low byte first: the type number 0xF801, the version byte 0, the year 0x07CB =
  // 1995, then month and day in one byte each.
  EXPECT_EQ(out.Bytes(), (Bytes{0x01, 0xF8, 0x00, 0xCB, 0x07, 0x01, 0x05}));
  TDate empty;
  platform::TMemoryStream outEmpty;
  outEmpty.Put(&empty);
  // An empty date takes the same seven bytes, with zeros for its fields.
  EXPECT_EQ(outEmpty.Bytes(), (Bytes{0x01, 0xF8, 0, 0, 0, 0, 0}));

  platform::TMemoryStream in(out.Bytes());
  auto back = in.GetAs<TDate>();
  ASSERT_NE(back, nullptr);
  ExpectDate(*back, 1995, 1, 5);
  EXPECT_EQ(in.Status(), platform::stOk);
}

TEST(Date, IllegalVersionIsReportedOnceAndLoadingGoesOn) {
  platform::MessageBoxRecorder boxes;
  // Two dates follow each other, the first with version 1. Its four field bytes must still be
  // consumed, or the second load would take them for a type number.
  platform::TMemoryStream in(Bytes{0x01, 0xF8, 0x01, 0xCB, 0x07, 0x01, 0x05, 0x01, 0xF8, 0, 0xCB, 0x07, 2, 3});
  auto bad = in.GetAs<TDate>();
  auto next = in.GetAs<TDate>();
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Illegal TDate version.");
  EXPECT_EQ(boxes.Boxes()[0].flags, platform::MB_OK | platform::MB_ICONSTOP);
  ASSERT_NE(bad, nullptr);
  ExpectDate(*bad, 0, 0, 0);
  ASSERT_NE(next, nullptr);
  ExpectDate(*next, 1995, 2, 3);  // in step
  EXPECT_EQ(in.Status(), platform::stOk);
  EXPECT_EQ(in.IllegalVersions(), 1);
}

TEST(Date, TodayFollowsTheClock) {
  platform::ClockProc = [] { return platform::LocalTime{2027, 1, 1, 5, 6, 38, 13, 0}; };
  TDate date;
  date.SetToday();
  ExpectDate(date, 2027, 1, 1);
  platform::ClockProc = nullptr;
  EXPECT_EQ(DateFormat, 13);
}

TEST(Time, SettersTestEachFieldAlone) {
  TTime t;
  t.SetTime(24, 30, 15);
  EXPECT_EQ(t.Hour(), 0);
  EXPECT_EQ(t.Minute(), 30);
  EXPECT_EQ(t.Second(), 15);
  t.SetTime(10, 20, 30);
  // Starting from 10:20:30, only the hour is accepted; 60 and -1 are refused, so minute 20 and
  // second 30 stay.
  t.SetTime(23, 60, -1);
  EXPECT_EQ(t.Hour(), 23);
  EXPECT_EQ(t.Minute(), 20);
  EXPECT_EQ(t.Second(), 30);
}

TEST(Time, StoredFormAndIllegalVersion) {
  TTime t;
  t.SetTime(13, 5, 9);
  platform::TMemoryStream out;
  out.Put(&t);
  EXPECT_EQ(out.Bytes(), (Bytes{0x02, 0xF8, 0x00, 0x0D, 0x05, 0x09}));
  platform::TMemoryStream in(out.Bytes());
  auto back = in.GetAs<TTime>();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Hour(), 13);
  EXPECT_EQ(back->Second(), 9);

  platform::MessageBoxRecorder boxes;
  // Version 7 is unknown, so the three time bytes are skipped and the hour stays 0. The extra 0xAA
  // shows where reading stopped: it must be the next byte.
  platform::TMemoryStream bad(Bytes{0x02, 0xF8, 0x07, 0x0D, 0x05, 0x09, 0xAA});
  auto b = bad.GetAs<TTime>();
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Illegal TTime version.");
  EXPECT_EQ(b->Hour(), 0);
  EXPECT_EQ(bad.ReadByte(), 0xAA);
}

TEST(Time, SetNowReadsTheClock) {
  // The hour, minute and second are the fifth to seventh values; the last one, 99, has no place in
  // a TTime.
  platform::ClockProc = [] { return platform::LocalTime{2027, 1, 1, 5, 6, 38, 13, 99}; };
  TTime t;
  t.SetNow();
  platform::ClockProc = nullptr;
  EXPECT_EQ(t.Hour(), 6);
  EXPECT_EQ(t.Minute(), 38);
  EXPECT_EQ(t.Second(), 13);
}

}  // namespace
