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

void TDialvexMain::RecordsChanged(std::uint32_t changesBefore, bool confirmed) {
  TPhoneFile& book = *PhoneFile();
  const bool changed = confirmed || book.ChangeCount() != changesBefore;
  if (changed) {
    // Addresses sort by their ZIP codes and couples by their names.
    book.GetAddresses().Resort();
    book.GetMarriages().Resort();
    book.SetModified(true);
  }
}

void TDialvexMain::IdEdit(TMessage&) {
  TPhoneFile* book = PhoneFile();
  if (book == nullptr) return;
  const int kind = ViewKind();
  TDataList* list = ViewList(*book, kind);
  std::int16_t* remembered = RememberedPosition(kind);
  if (list == nullptr) return;
  int position = ItemList->GetSelIndex();
  *remembered = static_cast<std::int16_t>(position);
  const TDataObject* record = list->ItemAt(position);
  if (record == nullptr) return;
  const std::uint32_t before = book->ChangeCount();
  const bool ok = list->EditAt(this, position);
  RecordsChanged(before, ok);
  *remembered = static_cast<std::int16_t>(list->PositionOf(record));
  // Also after Cancel: a link box of the dialog may have moved the record.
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
  TPhoneFile& book = *PhoneFile();
  TDataList& list = *ViewList(book, kind);
  const TObjectId id = record->Id();
  const std::uint32_t before = book.ChangeCount();
  const bool ok = list.NewItem(this, std::move(record));
  RecordsChanged(before, ok);
  if (ok) *RememberedPosition(kind) = static_cast<std::int16_t>(list.IndexOfId(id));
  if (book.ChangeCount() != before) FillList();
}

void TDialvexMain::AddZipCode() { AddRecord(vkZipCodes, std::make_unique<TZipCode>()); }

void TDialvexMain::AddAddress() { AddRecord(vkAddresses, std::make_unique<TAddress>()); }

void TDialvexMain::AddPerson() { AddRecord(vkPeople, std::make_unique<TPerson>()); }

void TDialvexMain::AddMarriage() { AddRecord(vkMarriages, std::make_unique<TMarriage>()); }

void TDialvexMain::IdDelete(TMessage&) {
  TPhoneFile* book = PhoneFile();
  if (book == nullptr) return;
  const int kind = ViewKind();
  TDataList* list = ViewList(*book, kind);
  std::int16_t* remembered = RememberedPosition(kind);
  if (list == nullptr) return;
  int position = ItemList->GetSelIndex();
  const std::uint32_t before = book->ChangeCount();
  const bool deleted = list->DeleteAt(this, position);
  // -1 once the question was asked, so No leaves nothing selected when the
  // list is next filled.
  *remembered = static_cast<std::int16_t>(position);
  if (!deleted) return;
  RecordsChanged(before, true);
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
