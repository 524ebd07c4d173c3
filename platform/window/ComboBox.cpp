/*
 * Wraps a combo box in calls that each send one message or more to its window, so the entries and
 * the choice live behind the window and not in this object. The one state used here is textLen_,
 * the size of the text's field in the transfer buffer, terminator included. It sets both the
 * typing limit in SetupWindow and the bytes Transfer reads or fills.
 */
#include "platform/ComboBox.h"

#include <cstring>
#include <vector>

#include "platform/ControlMessages.h"
#include "platform/TextBuffer.h"
#include "platform/WindowApi.h"

namespace platform {

namespace {
LPARAM Text(const std::string& s) { return reinterpret_cast<LPARAM>(s.c_str()); }
// The index travels as 16 bits: -1 goes out as 0xFFFF, and ComboBoxProcedure reads it back as a
// signed -1.
WPARAM Index(int i) { return static_cast<WPARAM>(static_cast<std::uint16_t>(i)); }
}  // namespace

TComboBox::TComboBox(TWindowsObject* parent, int resourceId, int textLen)
    : TControl(parent, resourceId), textLen_(textLen) {
  EnableTransfer();
}

LRESULT TComboBox::Send(unsigned message, WPARAM wParam, LPARAM lParam) const {
  return SendMessage(HWindow(), message, wParam, lParam);
}

int TComboBox::AddString(std::string_view text) {
  // A string_view need not end in a null, so the message gets a terminated copy that lives until
  // Send returns.
  const std::string s(text);
  return static_cast<int>(Send(CB_ADDSTRING, 0, Text(s)));
}
int TComboBox::InsertString(std::string_view text, int index) {
  const std::string s(text);
  return static_cast<int>(Send(CB_INSERTSTRING, Index(index), Text(s)));
}
int TComboBox::DeleteString(int index) { return static_cast<int>(Send(CB_DELETESTRING, Index(index), 0)); }
void TComboBox::ClearList() { Send(CB_RESETCONTENT, 0, 0); }
int TComboBox::GetCount() const { return static_cast<int>(Send(CB_GETCOUNT, 0, 0)); }
int TComboBox::GetSelIndex() const { return static_cast<int>(Send(CB_GETCURSEL, 0, 0)); }
// An index out of range, such as -1, clears the choice and returns CB_ERR.
int TComboBox::SetSelIndex(int index) { return static_cast<int>(Send(CB_SETCURSEL, Index(index), 0)); }

std::string TComboBox::GetString(int index) const {
  const LRESULT n = Send(CB_GETLBTEXTLEN, Index(index), 0);
  if (n < 0) return std::string();
  // CB_GETLBTEXT writes the terminator as well: a text of 5 bytes needs a buffer of 6.
  std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
  Send(CB_GETLBTEXT, Index(index), reinterpret_cast<LPARAM>(buffer.data()));
  return std::string(buffer.data());
}

int TComboBox::FindString(std::string_view prefix, int start) const {
  const std::string s(prefix);
  return static_cast<int>(Send(CB_FINDSTRING, Index(start), Text(s)));
}
int TComboBox::FindExactString(std::string_view text, int start) const {
  const std::string s(text);
  return static_cast<int>(Send(CB_FINDSTRINGEXACT, Index(start), Text(s)));
}
int TComboBox::SetSelString(std::string_view prefix, int start) {
  const std::string s(prefix);
  return static_cast<int>(Send(CB_SELECTSTRING, Index(start), Text(s)));
}
void TComboBox::SetItemData(int index, LPARAM data) { Send(CB_SETITEMDATA, Index(index), data); }
LPARAM TComboBox::GetItemData(int index) const { return Send(CB_GETITEMDATA, Index(index), 0); }
std::string TComboBox::GetText() const { return GetWindowText(HWindow()); }
void TComboBox::SetText(std::string_view text) {
  // A drop-down list shows only its entries: the text selects one.
  if (SetSelString(text) < 0) SetWindowText(HWindow(), text);
}
void TComboBox::ShowList(bool show) { Send(CB_SHOWDROPDOWN, show ? 1 : 0, 0); }

void TComboBox::SetupWindow() {
  TControl::SetupWindow();
  // With textLen_ at 21 the limit is 20, leaving room for the terminator.
  if (textLen_ > 0) Send(CB_LIMITTEXT, static_cast<WPARAM>(textLen_ - 1), 0);
}

std::uint16_t TComboBox::Transfer(void* data, TransferFlag flag) {
  // Without a text length the box takes no room in the buffer.
  if (textLen_ <= 0) return 0;
  char* field = static_cast<char*>(data);
  if (flag == TransferFlag::Get) {
    CopyToBuffer(GetText(), field, static_cast<std::size_t>(textLen_));
  } else if (flag == TransferFlag::Set) {
    // The bounded length keeps the read inside the field even when no terminator is found.
    const std::string text(field, strnlen(field, static_cast<std::size_t>(textLen_ - 1)));
    // The whole text must match: a prefix search could choose "Redwood" for a stored "Red".
    const int exact = FindExactString(text);
    if (exact >= 0) SetSelIndex(exact);
    else SetWindowText(HWindow(), text);
  }
  return static_cast<std::uint16_t>(textLen_);
}

}  // namespace platform
