// The calendar dialog "Date Entry" (dialog resource 6080) that a date field
// opens: one month as a grid of day numbers under the weekday headings, the
// month and the year on two scroll bars, buttons for today, yesterday and
// tomorrow, and a box that marks the date as unknown.
#pragma once

#include <cstdint>
#include <string_view>

#include "appframe/HelpControls.h"
#include "appframe/HelpDialog.h"
#include "platform/ScrollBar.h"
#include "platform/Static.h"

class TDate;

// Resource, control ids and help contexts. Do not renumber: the dialog
// template and the help file refer to them.
inline constexpr int kCalendarDialogId = 6080;
inline constexpr int kCalendarDayList = 6081;
inline constexpr int kCalendarMonthCaption = 6082;
inline constexpr int kCalendarMonthBar = 6083;
inline constexpr int kCalendarYearBar = 6084;
inline constexpr int kCalendarUnknownBox = 6085;
inline constexpr int kCalendarToday = 160;
inline constexpr int kCalendarTomorrow = 161;
inline constexpr int kCalendarYesterday = 162;
inline constexpr std::uint32_t kCalendarHelp = 16300;
inline constexpr std::uint32_t kCalendarDayListHelp = 16301;
inline constexpr std::uint32_t kCalendarUnknownHelp = 16304;

// The dialog's transfer buffer: one word per transferring control, in the
// order the dialog creates them.
struct TCalendarTransfer {
  std::uint16_t Day;      // day list: 0 when no cell or a blank cell is selected
  std::uint16_t Month;    // month bar: 1..12
  std::uint16_t Year;     // year bar: 1900..2100
  std::uint16_t Unknown;  // "Date is unknown": 1 checked, 0 not
};
static_assert(sizeof(TCalendarTransfer) == 8);

// The month and the year bars. Each scroll moves the bar as the platform's
// bar does, then rebuilds the calendar's grid. Transfers its position as
// one word.
class TCalendarScrollBar : public platform::TScrollBar {
 public:
  TCalendarScrollBar(platform::TWindowsObject* parent, int resourceId);

  std::uint16_t Transfer(void* data, platform::TransferFlag flag) override;

  void SBLineUp(platform::TMessage& message);
  void SBLineDown(platform::TMessage& message);
  void SBPageUp(platform::TMessage& message);
  void SBPageDown(platform::TMessage& message);
  void SBThumbPosition(platform::TMessage& message);
  void SBThumbTrack(platform::TMessage& message);
  void SBTop(platform::TMessage& message);
  void SBBottom(platform::TMessage& message);

 private:
  void RebuildParentsGrid();
};

// The month grid: transfers the selected cell's day number as one word.
class TDayListBox : public THelpListBox {
 public:
  using THelpListBox::THelpListBox;

  // The selected cell's day, 0 when nothing or a blank cell is selected.
  int SelectedDay() const;
  // Selects the cell of day by prefix search over the whole list; a day of
  // 0, or one the month lacks, selects nothing.
  void SelectDay(int day);

  std::uint16_t Transfer(void* data, platform::TransferFlag flag) override;
};

class TCalendarDialog : public THelpDialog {
 public:
  // title: the caption, empty to keep "Date Entry". The buffer belongs to
  // the caller and must outlive the dialog.
  TCalendarDialog(platform::TWindowsObject* parent, platform::ResourceId name, TCalendarTransfer* buffer,
                  bool allowUnknown, std::string_view title);

  void SetupWindow() override;
  // OK is refused without a day unless unknown dates are allowed.
  bool CanClose() override;

  void IDToday(platform::TMessage& message);
  void IDYesterday(platform::TMessage& message);
  void IDTomorrow(platform::TMessage& message);

  // Shows the month and year of the bars (or nothing while the date is
  // marked unknown), keeping the selected day where the month has it.
  void RebuildGrid();
  // Marks the date known and selects day d in the month of the bars.
  void SetDay(int d);

  TDayListBox* DayList;
  TCalendarScrollBar* MonthBar;
  TCalendarScrollBar* YearBar;
  THelpCheckBox* UnknownBox;
  platform::TStatic* MonthCaption;
  int SelectedDay = 1;
  bool AllowUnknown;

 private:
  // Shows date's month with its day selected.
  void ShowDate(const TDate& date);
};
