#include "dataframe/DataComboBox.h"

#include <cstring>
#include <string>

#include "dataframe/DataList.h"
#include "platform/ControlMessages.h"
#include "platform/WindowApi.h"

namespace {

constexpr char kNoneEntry[] = "(none)";
constexpr std::size_t kMaxTypedText = 255;

}  // namespace

TDataComboBox::TDataComboBox(TWindowsObject* parent, int resourceId, int textLen,
                             TDataConnection* connection, bool allowNone, bool allowNew,
                             std::uint32_t helpContext)
    : THelpComboBox(parent, resourceId, textLen, helpContext),
      connection_(connection),
      allowNone_(allowNone),
      allowNew_(allowNew) {
  Bind(platform::Notification(platform::CBN_KILLFOCUS), &TDataComboBox::CBNKillFocus);
}

void TDataComboBox::SetupWindow() {
  THelpComboBox::SetupWindow();
  FillList();
}

void TDataComboBox::FillList() {
  ClearList();
  if (allowNone_) SetItemData(AddString(kNoneEntry), NullId);
  TDataList* list = connection_ == nullptr ? nullptr : connection_->GetList();
  if (list == nullptr) return;
  list->ForEach([&](const platform::TStreamable* item) {
    const auto* record = static_cast<const TDataObject*>(item);
    SetItemData(AddString(record->GetText().view()), record->Id());
  });
}

TObjectId TDataComboBox::EntryId(int index) const {
  if (index < 0 || index >= GetCount()) return NullId;
  return static_cast<TObjectId>(GetItemData(index));
}

int TDataComboBox::EntryOf(TObjectId id) const {
  if (id == NullId) return -1;
  for (int i = allowNone_ ? 1 : 0; i < GetCount(); ++i)
    if (EntryId(i) == id) return i;
  return -1;
}

void TDataComboBox::SelectId(TObjectId id) {
  const int entry = EntryOf(id);
  SetSelIndex(entry >= 0 ? entry : allowNone_ ? 0 : -1);
}

void TDataComboBox::SyncSelection() {
  // A run that shows the dialog of a new record is not started again by
  // the focus moving to that dialog; and a box whose dialog has ended (the
  // focus leaves it as the dialog goes, after Cancel too) links nothing.
  if (syncing_ || !platform::IsWindow(HWindow())) return;
  if (Parent() != nullptr && !platform::IsWindowVisible(Parent()->HWindow())) return;
  syncing_ = true;
  int sel = GetSelIndex();
  TObjectId id = EntryId(sel);
  if (sel < 0 && allowNew_ && connection_ != nullptr) {
    std::string text = GetText();
    if (text.size() > kMaxTypedText) text.resize(kMaxTypedText);
    if (!text.empty()) {
      const TDataList* list = connection_->GetList();
      const std::uint32_t before = list == nullptr ? 0 : list->ChangeCount();
      TObjectId linked = connection_->LinkByText(Parent(), text.c_str());
      // The entries are built again for a record that joined the list, or
      // one this box does not show yet (another box of the dialog added
      // it); otherwise they still hold, and a long list is not built anew.
      if (list == nullptr || list->ChangeCount() != before || (linked != NullId && EntryOf(linked) < 0))
        FillList();
      if (linked != NullId) id = linked;
    }
  }
  SelectId(id);
  syncing_ = false;
}

void TDataComboBox::CBNKillFocus(platform::TMessage& message) {
  DefNotificationProc(message);
  SyncSelection();
}

std::uint16_t TDataComboBox::Transfer(void* data, platform::TransferFlag flag) {
  switch (flag) {
    case platform::TransferFlag::Get: {
      SyncSelection();
      TObjectId id = EntryId(GetSelIndex());
      std::memcpy(data, &id, sizeof id);
      break;
    }
    case platform::TransferFlag::Set: {
      TObjectId id;
      std::memcpy(&id, data, sizeof id);
      SelectId(id);
      break;
    }
    case platform::TransferFlag::Size:
      break;
  }
  return sizeof(TObjectId);
}
