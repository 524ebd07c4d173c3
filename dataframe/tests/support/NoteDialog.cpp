/*
 * Builds a note's edit dialog, whose name edit and two link boxes exchange their values through
 * the caller's transfer buffer.
 */
#include "NoteRecord.h"
#include "dataframe/DataComboBox.h"
#include "platform/Dialog.h"
#include "platform/Edit.h"

namespace {

constexpr int kBoxTextLen = 256;

class TNoteDialog : public platform::TDialog {
 public:
  TNoteDialog(TWindowsObject* parent, void* buf, TNote& note) : TDialog(parent, kNoteDialogId) {
    TransferBuffer = buf;
    // The controls are made in the order of TNoteTransfer's fields. The length is 30 + 1 = 31, the
    // name field's size with its terminator.
    MakeChild<platform::TEdit>(kNoteNameEditId, static_cast<int>(NoteName::kCapacity + 1));
    MakeChild<TDataComboBox>(kNoteFirstBoxId, kBoxTextLen, note.first.get(), note.allowNone, true, 0);
    MakeChild<TDataComboBox>(kNoteSecondBoxId, kBoxTextLen, note.second.get(), note.allowNone, true, 0);
  }
};

}  // namespace

std::unique_ptr<TDialog> TNote::MakeDialog(TWindowsObject* parent, void* buf) {
  // On this path buf goes unused.
  if (dialogId != kNoteDialogId) return std::make_unique<platform::TDialog>(parent, dialogId);
  return std::make_unique<TNoteDialog>(parent, buf, *this);
}
