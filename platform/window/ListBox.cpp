/*
 * Wraps a list box control in an object whose methods each send it a list box message and hand
 * back the answer as it comes, negative error results included. Transfer builds on those methods
 * to copy the whole list and its selection to or from a dialog's transfer buffer.
 */
#include "platform/ListBox.h"

#include <cstring>
#include <vector>

#include "platform/ControlMessages.h"
#include "platform/WindowApi.h"

namespace platform {

TListBox::TListBox(TWindowsObject* parent, int resourceId) : TControl(parent, resourceId) { EnableTransfer(); }

LRESULT TListBox::Send(unsigned message, WPARAM wParam, LPARAM lParam) const {
  return SendMessage(HWindow(), message, wParam, lParam);
}

namespace {
// The result points into the string and is good only while that string lives unchanged. Callers
// therefore copy their string_view into a named local, which also supplies the closing null.
LPARAM Text(const std::string& s) { return reinterpret_cast<LPARAM>(s.c_str()); }
// Cut to 16 bits, so -1 travels as 65535 and not as a sign-extended 64-bit value.
WPARAM Index(int i) { return static_cast<WPARAM>(static_cast<std::uint16_t>(i)); }
}  // namespace

int TListBox::AddString(std::string_view text) {
  const std::string s(text);
  return static_cast<int>(Send(LB_ADDSTRING, 0, Text(s)));
}
int TListBox::InsertString(std::string_view text, int index) {
  const std::string s(text);
  return static_cast<int>(Send(LB_INSERTSTRING, Index(index), Text(s)));
}
int TListBox::DeleteString(int index) { return static_cast<int>(Send(LB_DELETESTRING, Index(index), 0)); }
void TListBox::ClearList() { Send(LB_RESETCONTENT, 0, 0); }
int TListBox::GetCount() const { return static_cast<int>(Send(LB_GETCOUNT, 0, 0)); }
int TListBox::GetSelIndex() const { return static_cast<int>(Send(LB_GETCURSEL, 0, 0)); }
int TListBox::SetSelIndex(int index) { return static_cast<int>(Send(LB_SETCURSEL, Index(index), 0)); }

std::string TListBox::GetString(int index) const {
  const int n = GetStringLen(index);
  // A negative length is an error answer, such as for an index outside the list, and gives an
  // empty string. Otherwise the buffer takes one byte more for the closing null: 5 characters need
  // 6.
  if (n < 0) return std::string();
  std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
  Send(LB_GETTEXT, Index(index), reinterpret_cast<LPARAM>(buffer.data()));
  return std::string(buffer.data());
}

int TListBox::GetStringLen(int index) const { return static_cast<int>(Send(LB_GETTEXTLEN, Index(index), 0)); }

int TListBox::FindString(std::string_view prefix, int start) const {
  const std::string s(prefix);
  return static_cast<int>(Send(LB_FINDSTRING, Index(start), Text(s)));
}
int TListBox::FindExactString(std::string_view text, int start) const {
  const std::string s(text);
  return static_cast<int>(Send(LB_FINDSTRINGEXACT, Index(start), Text(s)));
}
int TListBox::SetSelString(std::string_view prefix, int start) {
  const std::string s(prefix);
  return static_cast<int>(Send(LB_SELECTSTRING, Index(start), Text(s)));
}
void TListBox::SetColumnWidth(int pixels) { Send(LB_SETCOLUMNWIDTH, static_cast<WPARAM>(pixels), 0); }
void TListBox::SetItemData(int index, LPARAM data) { Send(LB_SETITEMDATA, Index(index), data); }
LPARAM TListBox::GetItemData(int index) const { return Send(LB_GETITEMDATA, Index(index), 0); }

// The buffer holds a pointer to the TListBoxData, not the data itself. It is copied out bytewise,
// so the buffer need not be aligned for a pointer. With a null pointer nothing is moved, and the
// result is the pointer's size in every case.
std::uint16_t TListBox::Transfer(void* data, TransferFlag flag) {
  TListBoxData* list = nullptr;
  std::memcpy(&list, data, sizeof list);
  if (list && flag == TransferFlag::Get) {
    list->Strings.clear();
    for (int i = 0, n = GetCount(); i < n; ++i) list->Strings.push_back(GetString(i));
    list->SelIndex = GetSelIndex();
  } else if (list && flag == TransferFlag::Set) {
    ClearList();
    for (const std::string& s : list->Strings) AddString(s);
    // The selection comes last, since its index refers to the entries just added.
    SetSelIndex(list->SelIndex);
  }
  return sizeof list;
}

}  // namespace platform
