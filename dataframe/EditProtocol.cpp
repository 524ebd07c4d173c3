// TDataObject::Edit, the edit protocol every record type inherits.
#include <vector>

#include "ParentWindow.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ResText.h"
#include "platform/Application.h"
#include "platform/Dialog.h"

namespace {

constexpr std::uint16_t kCannotEditId = 26;  // "This object cannot be edited."
constexpr std::uint16_t kAddNewId = 28;      // "Add New %s"
constexpr std::uint16_t kEditExistingId = 29;  // "Edit Existing %s"

}  // namespace

platform::HWND ParentWindowHandle(TWindowsObject* parent) {
  return parent == nullptr ? nullptr : parent->HWindow();
}

// The dialog works on a buffer, not on the record: GetData fills it, and SetData takes it back
// only after IDOK, so any other answer leaves SetData uncalled.
bool TDataObject::Edit(TWindowsObject* parent, bool isNew, const TakeCheck& canTake) {
  std::uint16_t size = DataSize();
  if (size == 0) {
    char text[256];
    LoadResText(kCannotEditId, text);
    AppMessageBox(ParentWindowHandle(parent), text, platform::MB_OK | platform::MB_ICONINFORMATION);
    return false;
  }
  // MakeDialog gets a bare pointer into this vector, so it must not be resized before SetData has
  // read it.
  std::vector<std::uint8_t> buffer(size);
  GetData(buffer.data());
  std::unique_ptr<TDialog> dialog = MakeDialog(parent, buffer.data());
  if (dialog == nullptr || platform::Application == nullptr) return false;
  if (canTake) {
    TDialog* shown = dialog.get();
    // The check holds canTake by reference, so it must not run after Edit returns. It uses the
    // plain pointer because the unique_ptr is moved into ExecDialog below.
    dialog->SetOkCheck([&canTake, shown] { return canTake(*shown); });
  }
  // With name id 0 the dialog keeps the caption it was made with.
  if (std::uint16_t nameId = GetTypeNameId(); nameId != 0) {
    char name[256];
    LoadResText(nameId, name);
    char caption[256];
    FormatRes(isNew ? kAddNewId : kEditExistingId, caption, name);
    dialog->SetCaption(caption);
  }
  if (platform::Application->ExecDialog(std::move(dialog)) != platform::IDOK) return false;
  SetData(buffer.data());
  return true;
}
