#include "appframe/DateEdit.h"

#include <cstring>
#include <memory>

#include "appframe/CalendarDialog.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/WindowApi.h"

using platform::TMessage;
using platform::TransferFlag;

TDateEdit::TDateEdit(platform::TWindowsObject* parent, int resourceId, bool allowUnknown,
                     std::uint32_t helpContext, std::string_view title)
    // The platform holds even the program's own text to the typing limit
    // (one less than the text length), so the limit is raised by one to show
    // the longest date whole; nothing is typed into this field anyway.
    : THelpEdit(parent, resourceId, kTextLen + 1, helpContext), allowUnknown_(allowUnknown), title_(title) {
  Bind(platform::WindowMessage(platform::WM_CHAR), &TDateEdit::WMChar);
  Bind(platform::WindowMessage(platform::WM_LBUTTONDOWN), &TDateEdit::WMLButtonDown);
}

void TDateEdit::ShowDate() {
  platform::ShortString text = date_.FormatDate(DateFormat);
  text.truncate(kTextLen);
  SetText(text.view());
}

std::uint16_t TDateEdit::Transfer(void* data, TransferFlag flag) {
  TDateRec r{};
  if (flag == TransferFlag::Get) {
    r.Month = static_cast<std::uint8_t>(date_.GetMonth());
    r.Day = static_cast<std::uint8_t>(date_.GetDay());
    r.Year = static_cast<std::uint16_t>(date_.GetYear());
    r.Empty = date_.IsEmpty() ? 1 : 0;
    std::memcpy(data, &r, sizeof r);
  } else if (flag == TransferFlag::Set) {
    std::memcpy(&r, data, sizeof r);
    // The setters keep a field they refuse, so start from no date: a second
    // fill must not mix in the day of the first.
    date_.Clear();
    date_.SetDate(r.Year, r.Month, r.Day);
    ShowDate();
  }
  return sizeof r;
}

void TDateEdit::ChooseDate() {
  TCalendarTransfer buffer{};
  buffer.Year = static_cast<std::uint16_t>(date_.GetYear());
  buffer.Month = static_cast<std::uint16_t>(date_.GetMonth());
  buffer.Day = static_cast<std::uint16_t>(date_.GetDay());
  buffer.Unknown = date_.IsEmpty() ? 1 : 0;

  auto calendar = std::make_unique<TCalendarDialog>(Parent(), kCalendarDialogId, &buffer, allowUnknown_,
                                                    title_.view());
  const int result = platform::Application ? platform::Application->ExecDialog(std::move(calendar))
                                           : calendar->Execute();
  if (result != platform::IDOK) return;
  if (buffer.Unknown != 0) {
    date_.Clear();
  } else {
    // A day of 0 (OK without a day) is refused by the setter: the old day
    // stays with the new month and year.
    date_.SetDate(buffer.Year, buffer.Month, buffer.Day);
  }
  ShowDate();
}

void TDateEdit::WMChar(TMessage&) { ChooseDate(); }

void TDateEdit::WMLButtonDown(TMessage&) {
  // The click's default handling is the focus; the press is not passed on to
  // the toolkit, which would see it only after the calendar has closed.
  platform::SetFocus(HWindow());
  ChooseDate();
}
