/*
 * Supplies the scroll bars and the day list of the calendar dialog. A scroll notification first
 * moves the bar through the base handler and then has the parent calendar rebuild its grid from
 * the new positions. Both control types also exchange their value with the dialog's transfer
 * buffer as one unsigned 16-bit word.
 */
#include "appframe/CalendarDialog.h"

#include <cstring>

#include "appframe/MonthGrid.h"
#include "platform/ControlMessages.h"

using platform::TMessage;
using platform::TransferFlag;

TCalendarScrollBar::TCalendarScrollBar(platform::TWindowsObject* parent, int resourceId)
    : TScrollBar(parent, resourceId) {
  using platform::Notification;
  Bind(Notification(platform::SB_LINEUP), &TCalendarScrollBar::SBLineUp);
  Bind(Notification(platform::SB_LINEDOWN), &TCalendarScrollBar::SBLineDown);
  Bind(Notification(platform::SB_PAGEUP), &TCalendarScrollBar::SBPageUp);
  Bind(Notification(platform::SB_PAGEDOWN), &TCalendarScrollBar::SBPageDown);
  Bind(Notification(platform::SB_THUMBPOSITION), &TCalendarScrollBar::SBThumbPosition);
  Bind(Notification(platform::SB_THUMBTRACK), &TCalendarScrollBar::SBThumbTrack);
  Bind(Notification(platform::SB_TOP), &TCalendarScrollBar::SBTop);
  Bind(Notification(platform::SB_BOTTOM), &TCalendarScrollBar::SBBottom);
}

void TCalendarScrollBar::RebuildParentsGrid() {
  // Under a parent of another type the cast gives null, and the bar just scrolls.
  if (auto* calendar = dynamic_cast<TCalendarDialog*>(Parent())) calendar->RebuildGrid();
}

void TCalendarScrollBar::SBLineUp(TMessage& m) {
  // The base handler goes first, here and in the handlers below: RebuildGrid reads the bar's
  // position, and called earlier it would draw the month being left.
  TScrollBar::SBLineUp(m);
  RebuildParentsGrid();
}
void TCalendarScrollBar::SBLineDown(TMessage& m) {
  TScrollBar::SBLineDown(m);
  RebuildParentsGrid();
}
void TCalendarScrollBar::SBPageUp(TMessage& m) {
  TScrollBar::SBPageUp(m);
  RebuildParentsGrid();
}
void TCalendarScrollBar::SBPageDown(TMessage& m) {
  TScrollBar::SBPageDown(m);
  RebuildParentsGrid();
}
void TCalendarScrollBar::SBThumbPosition(TMessage& m) {
  TScrollBar::SBThumbPosition(m);
  RebuildParentsGrid();
}
void TCalendarScrollBar::SBThumbTrack(TMessage& m) {
  TScrollBar::SBThumbTrack(m);
  RebuildParentsGrid();
}
void TCalendarScrollBar::SBTop(TMessage& m) {
  TScrollBar::SBTop(m);
  RebuildParentsGrid();
}
void TCalendarScrollBar::SBBottom(TMessage& m) {
  TScrollBar::SBBottom(m);
  RebuildParentsGrid();
}

std::uint16_t TCalendarScrollBar::Transfer(void* data, TransferFlag flag) {
  std::uint16_t word = 0;
  if (flag == TransferFlag::Get) {
    word = static_cast<std::uint16_t>(GetPosition());
    std::memcpy(data, &word, sizeof word);
  } else if (flag == TransferFlag::Set) {
    std::memcpy(&word, data, sizeof word);
    // Taken unsigned, so that a stored year past 32767 lands at the top end
    // of the range rather than the bottom.
    SetPosition(word);
  }
  // The size is returned for every flag, even one that copies nothing, so a caller can step
  // through the buffer by it.
  return sizeof word;
}

// The day is read from the cell's text, not its index, because RebuildGrid fills the list with a
// month grid where the two need not agree. With nothing selected the result is 0, which CanClose
// takes as no date.
int TDayListBox::SelectedDay() const {
  int index = GetSelIndex();
  if (index < 0) return 0;
  return DayFromText(GetString(index));
}

void TDayListBox::SelectDay(int day) {
  // Day 0 clears the selection, and so does a day the list does not hold, such as 31 while a
  // 30-day month is shown: the failed search gives a negative result.
  if (day <= 0 || SetSelString(DayText(day).view(), -1) < 0) SetSelIndex(-1);
}

std::uint16_t TDayListBox::Transfer(void* data, TransferFlag flag) {
  std::uint16_t word = 0;
  if (flag == TransferFlag::Get) {
    word = static_cast<std::uint16_t>(SelectedDay());
    std::memcpy(data, &word, sizeof word);
  } else if (flag == TransferFlag::Set) {
    std::memcpy(&word, data, sizeof word);
    SelectDay(word);
  }
  return sizeof word;
}
