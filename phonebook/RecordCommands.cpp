// The main window's record commands: Help, Add, Edit, Delete, New, Select
// all and Date Format. Commands can arrive posted from the keyboard
// whatever the buttons show, so each one checks for an open book and a
// record of its own.
#include "MainWindow.h"

#include "appframe/DateFormatDialog.h"
#include "appframe/HelpDialog.h"
#include "platform/WindowApi.h"

using platform::TMessage;

namespace {

constexpr std::uint32_t kMainWindowHelp = 20044;

}  // namespace

void TDialvexMain::IdHelp(TMessage&) { platform::SendMessage(HWindow(), wm_HelpRequest, 0, kMainWindowHelp); }

TDataList* TDialvexMain::ViewedList(std::int16_t*& remembered) {
  remembered = RememberedPosition(ViewKind());
  TPhoneFile* book = PhoneFile();
  return book == nullptr ? nullptr : ViewList(*book, ViewKind());
}

void TDialvexMain::DataChanged() {
  TPhoneFile& book = *PhoneFile();
  // Addresses sort by their ZIP codes and couples by their names.
  book.GetAddresses().Resort();
  book.GetMarriages().Resort();
  book.SetModified(true);
}

void TDialvexMain::IdEdit(TMessage&) {
  std::int16_t* remembered = nullptr;
  TDataList* list = ViewedList(remembered);
  if (list == nullptr) return;
  int position = ItemList->GetSelIndex();
  *remembered = static_cast<std::int16_t>(position);
  const TDataObject* record = list->ItemAt(position);
  if (record == nullptr) return;
  const std::uint32_t before = PhoneFile()->ChangeCount();
  // Cancel too can leave changes: a link box of the dialog may have added
  // a record or relinked this one.
  if (list->EditAt(this, position) || PhoneFile()->ChangeCount() != before) DataChanged();
  *remembered = static_cast<std::int16_t>(list->PositionOf(record));
  // Also after Cancel: the record may have moved.
  FillList();
}

void TDialvexMain::IdAdd(TMessage&) {
  if (PhoneFile() == nullptr) return;
  switch (ViewKind()) {
    case vkZipCodes: AddZipCode(); break;
    case vkAddresses: AddAddress(); break;
    case vkPeople: AddPerson(); break;
    case vkMarriages: AddMarriage(); break;
    default: break;
  }
}

void TDialvexMain::AddRecord(int kind, std::unique_ptr<TDataObject> record) {
  TDataList& list = *ViewList(*PhoneFile(), kind);
  const TObjectId id = record->Id();
  const std::uint32_t before = PhoneFile()->ChangeCount();
  const bool ok = list.NewItem(this, std::move(record));
  // A cancelled dialog may still have added records through its link boxes.
  if (PhoneFile()->ChangeCount() == before) return;
  DataChanged();
  if (ok) *RememberedPosition(kind) = static_cast<std::int16_t>(list.IndexOfId(id));
  FillList();
}

void TDialvexMain::AddZipCode() { AddRecord(vkZipCodes, std::make_unique<TZipCode>()); }

void TDialvexMain::AddAddress() { AddRecord(vkAddresses, std::make_unique<TAddress>()); }

void TDialvexMain::AddPerson() { AddRecord(vkPeople, std::make_unique<TPerson>()); }

void TDialvexMain::AddMarriage() { AddRecord(vkMarriages, std::make_unique<TMarriage>()); }

void TDialvexMain::IdDelete(TMessage&) {
  std::int16_t* remembered = nullptr;
  TDataList* list = ViewedList(remembered);
  if (list == nullptr) return;
  int position = ItemList->GetSelIndex();
  const bool deleted = list->DeleteAt(this, position);
  // -1 once the question was asked, so No leaves nothing selected when the
  // list is next filled.
  *remembered = static_cast<std::int16_t>(position);
  if (!deleted) return;
  DataChanged();
  *remembered = 0;
  FillList();
}

void TDialvexMain::CMFileNew(TMessage& message) {
  TFileWindow::CMFileNew(message);
  // After the caption's update, which enables all four buttons.
  FillList();
}

void TDialvexMain::CMSelectAll(TMessage&) { SelectedData->SelectAll(); }

void TDialvexMain::CMDateFormat(TMessage&) {
  ChooseDateFormat(this);
  ShowSelectedData();
}
