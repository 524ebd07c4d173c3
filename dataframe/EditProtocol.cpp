// Placeholder until the window layer's dialogs land: only the "cannot be
// edited" path of Edit.
#include "ParentWindow.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ResText.h"

platform::HWND ParentWindowHandle(TWindowsObject*) { return nullptr; }

bool TDataObject::Edit(TWindowsObject* parent, bool) {
  if (DataSize() == 0) {
    char text[256];
    LoadResText(26, text);
    AppMessageBox(ParentWindowHandle(parent), text, platform::MB_OK | platform::MB_ICONINFORMATION);
  }
  return false;
}
