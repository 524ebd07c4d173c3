#include "appframe/MonthGrid.h"

#include <cctype>

#include "foundation/Date.h"

TDayText DayText(int day) {
  if (day <= 0 || day > 99) return TDayText("  ");
  char text[2] = {day < 10 ? ' ' : static_cast<char>('0' + day / 10), static_cast<char>('0' + day % 10)};
  return TDayText(std::string_view(text, 2));
}

int DayFromText(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i == text.size()) return 0;
  int value = 0;
  for (; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (!std::isdigit(c)) return 0;
    value = value * 10 + (c - '0');
    if (value > 32767) return 0;
  }
  return value;
}

std::array<TDayText, kGridCells> MonthGridCells(int month, int year) {
  std::array<TDayText, kGridCells> items;
  items.fill(DayText(0));

  TDate first;
  first.SetDate(year, month, 1);
  int firstColumn = first.DayOfWeek();
  int days = first.DaysInMonth();
  for (int d = 1; d <= days; ++d) {
    int k = d + firstColumn - 1;
    // A month of 31 days starting on a Friday or Saturday ends in the sixth
    // row at the latest, so k / 7 stays below kGridRows.
    int column = k % kGridColumns, row = k / kGridColumns;
    items[column * kGridRows + row] = DayText(d);
  }
  return items;
}

platform::ShortString MonthCaptionText(int month, int year) {
  platform::ShortString caption;
  if (month >= 1 && month <= 12) caption = MonthNames[month - 1];
  caption += " ";
  char digits[4] = {static_cast<char>('0' + year / 1000 % 10), static_cast<char>('0' + year / 100 % 10),
                    static_cast<char>('0' + year / 10 % 10), static_cast<char>('0' + year % 10)};
  caption += std::string_view(digits, 4);
  return caption;
}
