#include "appframe/CalendarDialog.h"

#include <algorithm>

#include "appframe/MonthGrid.h"
#include "foundation/Date.h"
#include "foundation/MessageBoxes.h"
#include "platform/ControlMessages.h"
#include "platform/MessageBox.h"
#include "platform/WindowApi.h"

using platform::TMessage;

namespace {
constexpr int kDayColumnWidth = 30;
// What the list's frame takes on each side, at most.
constexpr int kListBorder = 2;
}  // namespace

TCalendarDialog::TCalendarDialog(platform::TWindowsObject* parent, platform::ResourceId name,
                                 TCalendarTransfer* buffer, bool allowUnknown, std::string_view title)
    : THelpDialog(parent, std::move(name), kCalendarHelp), AllowUnknown(allowUnknown) {
  SetTitle(title);
  // Creation order is transfer order: day, month, year, unknown.
  DayList = MakeChild<TDayListBox>(kCalendarDayList, kCalendarDayListHelp);
  MonthBar = MakeChild<TCalendarScrollBar>(kCalendarMonthBar);
  YearBar = MakeChild<TCalendarScrollBar>(kCalendarYearBar);
  UnknownBox = MakeChild<THelpCheckBox>(kCalendarUnknownBox, kCalendarUnknownHelp);
  MonthCaption = MakeChild<platform::TStatic>(kCalendarMonthCaption, 21);
  TransferBuffer = buffer;
  Bind(platform::ChildId(kCalendarToday), &TCalendarDialog::IDToday);
  Bind(platform::ChildId(kCalendarYesterday), &TCalendarDialog::IDYesterday);
  Bind(platform::ChildId(kCalendarTomorrow), &TCalendarDialog::IDTomorrow);
}

void TCalendarDialog::SetupWindow() {
  THelpDialog::SetupWindow();
  // Columns of 30 pixels held all seven weekdays on the screens this dialog
  // was laid out for; where seven do not fit in the list, each column takes
  // a seventh of it, so that no weekday is scrolled out of sight.
  const int listWidth = platform::GetWindowRect(DayList->HWindow()).Width() - 2 * kListBorder;
  DayList->SetColumnWidth(std::clamp(listWidth / kGridColumns, 1, kDayColumnWidth));
  MonthBar->SetRange(1, 12);
  MonthBar->LineMagnitude = 1;
  MonthBar->PageMagnitude = 3;
  YearBar->SetRange(1900, 2100);
  YearBar->LineMagnitude = 1;
  YearBar->PageMagnitude = 10;
  // Every day a month can have, so that the transfer finds the buffer's.
  for (int d = 1; d <= 31; ++d) DayList->AddString(DayText(d).view());
  TransferData(platform::TransferFlag::Set);
  if (!AllowUnknown) platform::EnableWindow(UnknownBox->HWindow(), false);
  RebuildGrid();
}

void TCalendarDialog::RebuildGrid() {
  if (UnknownBox->GetCheck() != platform::BF_UNCHECKED) {
    MonthCaption->SetText(" ");
    DayList->ClearList();
    return;
  }
  const int month = MonthBar->GetPosition();
  const int year = YearBar->GetPosition();
  MonthCaption->SetText(MonthCaptionText(month, year).view());

  const int selected = DayList->GetSelIndex();
  const std::string remembered = selected >= 0 ? DayList->GetString(selected) : std::string();
  DayList->ClearList();
  for (const TDayText& cell : MonthGridCells(month, year)) DayList->AddString(cell.view());
  if (selected >= 0) DayList->SetSelString(remembered, -1);
}

void TCalendarDialog::SetDay(int d) {
  SelectedDay = d;
  UnknownBox->Uncheck();
  RebuildGrid();
  DayList->SetSelString(DayText(d).view(), -1);
  RebuildGrid();
}

void TCalendarDialog::ShowDate(const TDate& date) {
  MonthBar->SetPosition(date.GetMonth());
  YearBar->SetPosition(date.GetYear());
  SetDay(date.GetDay());
  UnknownBox->Uncheck();
}

void TCalendarDialog::IDToday(TMessage&) {
  Today.SetToday();
  ShowDate(Today);
}

void TCalendarDialog::IDYesterday(TMessage&) {
  TDate date;
  date.SetToday();
  date.AddDays(-1);
  ShowDate(date);
}

void TCalendarDialog::IDTomorrow(TMessage&) {
  TDate date;
  date.SetToday();
  date.AddDays(1);
  ShowDate(date);
}

bool TCalendarDialog::CanClose() {
  if (DayList->SelectedDay() == 0 && !AllowUnknown) {
    platform::MessageBeep(platform::MB_ICONHAND);
    AppMessageBox(HWindow(), "A date has not been selected.", platform::MB_ICONHAND);
    return false;
  }
  return TDialog::CanClose();
}
