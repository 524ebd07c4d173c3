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

namespace {

Display* XDisplay() {
  GdkDisplay* display = gdk_display_get_default();
  return GDK_IS_X11_DISPLAY(display) ? gdk_x11_display_get_xdisplay(display) : nullptr;
}

void SettleX(Display* x) {
  XSync(x, False);
  Settle();
}

}  // namespace

void Settle() { internal::Settle(); }

void ClickScreenNatively(int atX, int atY) {
  Display* x = XDisplay();
  if (!x) return;
  XTestFakeMotionEvent(x, -1, atX, atY, CurrentTime);
  SettleX(x);
  XTestFakeButtonEvent(x, 1, True, CurrentTime);
  XTestFakeButtonEvent(x, 1, False, CurrentTime);
  // Both are in before the toolkit looks at either.
  SettleX(x);
}

void WheelScreenNatively(int atX, int atY, int notches) {
  Display* x = XDisplay();
  if (!x) return;
  XTestFakeMotionEvent(x, -1, atX, atY, CurrentTime);
  SettleX(x);
  // X reports the wheel as buttons 4 (up) and 5 (down).
  const unsigned button = notches > 0 ? 4 : 5;
  for (int i = 0; i < (notches > 0 ? notches : -notches); ++i) {
    XTestFakeButtonEvent(x, button, True, CurrentTime);
    XTestFakeButtonEvent(x, button, False, CurrentTime);
    SettleX(x);
  }
}

void ClickNatively(HWND window) {
  wxWindow* w = internal::ToolkitWindowOf(window);
  if (!w) return;
  const wxRect place = w->GetScreenRect();
  ClickScreenNatively(place.GetX() + place.GetWidth() / 2, place.GetY() + place.GetHeight() / 2);
}

bool ClickComboArrowNatively(HWND combo) {
  int x = 0, y = 0;
  if (!internal::ComboArrowOnScreen(combo, x, y)) return false;
  ClickScreenNatively(x, y);
  return true;
}

bool WheelComboArrowNatively(HWND combo, int notches) {
  int x = 0, y = 0;
  if (!internal::ComboArrowOnScreen(combo, x, y)) return false;
  WheelScreenNatively(x, y, notches);
  return true;
}

bool ClickDroppedComboRowNatively(HWND combo, int row) {
  int x = 0, y = 0;
  if (!internal::ComboRowOnScreen(combo, row, x, y)) return false;
  ClickScreenNatively(x, y);
  return true;
}

void FocusFollowsPointerNatively() {
  if (Display* x = XDisplay()) {
    XSetInputFocus(x, PointerRoot, RevertToPointerRoot, CurrentTime);
    SettleX(x);
  }
}

}  // namespace platform::testing
