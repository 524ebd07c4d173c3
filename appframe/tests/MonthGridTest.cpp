/*
 * Checks the layout of a month's calendar against months known for their first weekday and length.
 * MonthGridCells gives 42 two-character texts for seven weekday columns, Sunday first, of six rows
 * each, stored column after column. The texts have the form DayText makes, and DayFromText turns
 * them back into numbers, with two blanks and 0 meaning no day. The month's caption is checked on
 * its own.
 */
#include "appframe/MonthGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes one weekday out of the grid, top to bottom. The cells of a column lie next to each other:
// with six rows, column 2 starts at cell 12.
std::vector<std::string> Column(int month, int year, int column) {
  auto cells = MonthGridCells(month, year);
  std::vector<std::string> texts;
  for (int row = 0; row < kGridRows; ++row) texts.push_back(cells[column * kGridRows + row].str());
  return texts;
}

TEST(MonthGrid, January1995StartsOnSundayInTheFirstColumn) {
  EXPECT_EQ(Column(1, 1995, 0), (std::vector<std::string>{" 1", " 8", "15", "22", "29", "  "}));
  EXPECT_EQ(Column(1, 1995, 2), (std::vector<std::string>{" 3", "10", "17", "24", "31", "  "}));
  EXPECT_EQ(Column(1, 1995, 6), (std::vector<std::string>{" 7", "14", "21", "28", "  ", "  "}));
}

TEST(MonthGrid, February1992StartsOnSaturdayAndEndsWith29InItsFifthRow) {
  EXPECT_EQ(Column(2, 1992, 6), (std::vector<std::string>{" 1", " 8", "15", "22", "29", "  "}));
  // The month begins in the last column, so Sunday's first row is blank and the 2nd opens its
  // second row.
  EXPECT_EQ(Column(2, 1992, 0), (std::vector<std::string>{"  ", " 2", " 9", "16", "23", "  "}));
  EXPECT_EQ(Column(2, 1992, 5), (std::vector<std::string>{"  ", " 7", "14", "21", "28", "  "}));
}

TEST(MonthGrid, EveryDayOfTheMonthAppearsOnceAndTheRestIsBlank) {
  struct Case {
    // 1900 and 2100 are not leap years although 4 divides them; 2000 is one, because 400 divides
    // it.
    int month, year, days;
  } cases[] = {
      {2, 1900, 28}, {2, 2000, 29}, {2, 2100, 28}, {3, 2025, 31},  // March 2025 starts on a Saturday
      {8, 2026, 31},                                               // and so does August 2026
      {2, 2015, 28},                                               // Sunday to Saturday: four rows exactly
  };
  for (const Case& c : cases) {
    auto cells = MonthGridCells(c.month, c.year);
    // Has 32 places so that day 31 can be an index; place 0 stays unused, since 0 means a blank
    // cell.
    std::vector<int> seen(32, 0);
    int blanks = 0;
    for (const auto& cell : cells) {
      int d = DayFromText(cell.view());
      if (d == 0) {
        EXPECT_EQ(cell.view(), "  ");
        ++blanks;
      } else {
        ++seen[d];
      }
    }
    for (int d = 1; d <= c.days; ++d) EXPECT_EQ(seen[d], 1) << c.month << "/" << c.year << " day " << d;
    // For 28 days that leaves 14 blank cells, for 31 days 11.
    EXPECT_EQ(blanks, 42 - c.days) << c.month << "/" << c.year;
  }
  // A 31-day month that starts on a Saturday needs the sixth row: the 31st
  // is Monday of week 6.
  EXPECT_EQ(MonthGridCells(3, 2025)[1 * kGridRows + 5].view(), "31");
  // One that fits four rows leaves the last two blank.
  EXPECT_EQ(Column(2, 2015, 0), (std::vector<std::string>{" 1", " 8", "15", "22", "  ", "  "}));
}

TEST(DayText, HasALeadingBlankBelowTen) {
  EXPECT_EQ(DayText(1).view(), " 1");
  EXPECT_EQ(DayText(9).view(), " 9");
  EXPECT_EQ(DayText(10).view(), "10");
  EXPECT_EQ(DayText(31).view(), "31");
  EXPECT_EQ(DayText(0).view(), "  ");
}

TEST(DayFromText, ReadsAWholeNumberOrGivesZero) {
  // Leading blanks are skipped, however many, but one after the digits spoils the number: "   12"
  // is 12 and " 3 " is 0. No month has a day 0, so 0 can stand for no number.
  struct Case {
    const char* text;
    int day;
  } cases[] = {
      {" 1", 1}, {"31", 31}, {"  ", 0}, {"", 0}, {"07", 7}, {" 3 ", 0}, {"x", 0}, {"1x", 0}, {"   12", 12},
  };
  for (const Case& c : cases) EXPECT_EQ(DayFromText(c.text), c.day) << '"' << c.text << '"';
}

// September is the longest month name, so with four digits of the year its caption of 14
// characters is the longest there is.
TEST(MonthCaption, NamesTheMonthAndFourDigitsOfTheYear) {
  EXPECT_EQ(MonthCaptionText(1, 1995).view(), "January 1995");
  EXPECT_EQ(MonthCaptionText(9, 2100).view(), "September 2100");
  EXPECT_EQ(MonthCaptionText(12, 1900).view(), "December 1900");
  // The longest caption fits the static text's 20 characters.
  EXPECT_LE(MonthCaptionText(9, 2100).size(), 20u);
}

}  // namespace
