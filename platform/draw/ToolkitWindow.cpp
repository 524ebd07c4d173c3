#include "ToolkitWindow.h"

#include <wx/app.h>
#include <wx/window.h>

namespace platform {

// The drawing layer sits beside the window layer and cannot look handles
// up in its table; the application's top window owns the dialogs instead.
wxWindow* ToolkitWindowOf(HWND window) {
  if (window == nullptr || wxTheApp == nullptr) return nullptr;
  return wxTheApp->GetTopWindow();
}

}  // namespace platform
