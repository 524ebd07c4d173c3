// What the calendar dialog shows for a month: the 42 cells of its day list
// and the caption above it. The list is a multi-column list box six items
// high, so item i lies in column i / 6 (the weekday, 0 = Sunday) and row
// i % 6 (the week of the month): the cells go in column by column.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/FixedString.h"

inline constexpr int kGridColumns = 7;  // Sunday .. Saturday
inline constexpr int kGridRows = 6;     // weeks of a month
inline constexpr std::size_t kGridCells = kGridColumns * kGridRows;

// A cell's text: a day as two characters with a leading blank (" 1" .. " 9",
// "10" .. "31"); two blanks for 0, a cell without a day.
using TDayText = platform::FixedString<2>;
TDayText DayText(int day);

// A day cell's number, read as a decimal integer is read: leading blanks
// skipped, and any text that is not a whole number (a blank cell) gives 0.
int DayFromText(std::string_view text);

// The cells of month 1..12 of year, in list order.
std::array<TDayText, kGridCells> MonthGridCells(int month, int year);

// "January 1995": the month's name and the year as four digits.
platform::ShortString MonthCaptionText(int month, int year);
