// A click through the X server as a quick click sends it: the press and the
// release reach the program together, so nothing the press posted runs
// between them, as happens with a touchpad's tap or a fast hand.
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/window.h>
#include <X11/extensions/XTest.h>

#include "platform/GuiHarness.h"
#include "platform/internal/Injection.h"
#include "platform/internal/ToolkitWindow.h"

namespace platform::testing {

void ClickNatively(HWND window) {
  wxWindow* w = internal::ToolkitWindowOf(window);
  GdkDisplay* display = gdk_display_get_default();
  if (!w || !GDK_IS_X11_DISPLAY(display)) return;
  const wxRect place = w->GetScreenRect();
  Display* x = gdk_x11_display_get_xdisplay(display);
  XTestFakeMotionEvent(x, -1, place.GetX() + place.GetWidth() / 2, place.GetY() + place.GetHeight() / 2, CurrentTime);
  XSync(x, False);
  for (int i = 0; i < 20; ++i) internal::Pump();
  XTestFakeButtonEvent(x, 1, True, CurrentTime);
  XTestFakeButtonEvent(x, 1, False, CurrentTime);
  // Both are in before the toolkit looks at either.
  XSync(x, False);
  for (int i = 0; i < 20; ++i) internal::Pump();
}

}  // namespace platform::testing
