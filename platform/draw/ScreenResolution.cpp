#include <wx/app.h>
#include <wx/dcscreen.h>

#include "DeviceContext.h"

namespace platform {

// The screen's resolution once the toolkit runs; before that (tests without
// a display) the common 96 pixels per inch.
int ScreenResolution() {
  if (wxTheApp != nullptr && wxTheApp->IsGUI()) {
    wxScreenDC screen;
    const int ppi = screen.GetPPI().y;
    if (ppi > 0) return ppi;
  }
  return 96;
}

}  // namespace platform
