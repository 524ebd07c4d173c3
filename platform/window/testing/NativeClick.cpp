// Input through the X server's test extension itself. A click as a quick
// click sends it: the press and the release reach the program together, so
// nothing the press posted runs between them, as happens with a touchpad's
// tap or a fast hand. A character no key makes, on a spare key.
#include <gdk/gdkx.h>
#include <glib.h>
#include <gtk/gtk.h>
#include <wx/window.h>
#include <X11/extensions/XI2.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <string_view>

#include "platform/GuiHarness.h"
#include "platform/internal/Injection.h"
#include "platform/internal/ToolkitWindow.h"
#include "ToolkitDialogs.h"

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

// The pointer moves to the point, then the left button goes down there;
// null without an X server.
Display* PressAt(int atX, int atY) {
  Display* x = XDisplay();
  if (!x) return nullptr;
  XTestFakeMotionEvent(x, -1, atX, atY, CurrentTime);
  SettleX(x);
  XTestFakeButtonEvent(x, 1, True, CurrentTime);
  SettleX(x);
  return x;
}

// The button releases the toolkit has read from the X server, whichever
// window they went to, as core events or as the input extension's.
unsigned long releasesRead = 0;
int inputExtension = -1;

GdkFilterReturn CountRelease(GdkXEvent* native, GdkEvent*, gpointer) {
  const auto* event = static_cast<const XEvent*>(native);
  if (event->type == ButtonRelease ||
      (event->type == GenericEvent && event->xcookie.extension == inputExtension &&
       event->xcookie.evtype == XI_ButtonRelease))
    ++releasesRead;
  return GDK_FILTER_CONTINUE;
}

unsigned long ReleasesRead(Display* x) {
  static const bool counting = [x] {
    int event = 0, error = 0;
    if (!XQueryExtension(x, "XInputExtension", &inputExtension, &event, &error)) inputExtension = -1;
    gdk_window_add_filter(nullptr, CountRelease, nullptr);
    return true;
  }();
  (void)counting;
  return releasesRead;
}

// The server takes in the test extension's events on its next round of
// input, which may come after XSync has returned: a release sent is waited
// for until the toolkit has read it, then what it set off is run. A release
// over no window of the program never comes; the wait ends after a while.
void SettleAfterRelease(Display* x, unsigned long readBefore) {
  XSync(x, False);
  internal::SettleWithin(2000, [&] { return releasesRead > readBefore; });
  Settle();
}

void Release(Display* x) {
  const unsigned long before = ReleasesRead(x);
  XTestFakeButtonEvent(x, 1, False, CurrentTime);
  SettleAfterRelease(x, before);
}

// A key with no character of its own gets this one while it is pressed.
void TypeOnSpareKey(Display* x, char32_t character) {
  int first = 0, last = 0, perKey = 0;
  XDisplayKeycodes(x, &first, &last);
  KeySym* map = XGetKeyboardMapping(x, static_cast<KeyCode>(first), last - first + 1, &perKey);
  int spare = 0;
  for (int code = first; code <= last && spare == 0; ++code)
    if (map[(code - first) * perKey] == NoSymbol) spare = code;
  XFree(map);
  if (spare == 0) return;
  // X names a character outside Latin-1 by its code point above 0x1000000.
  KeySym symbol = character < 0x100 ? character : 0x1000000 + character;
  XChangeKeyboardMapping(x, spare, 1, &symbol, 1);
  SettleX(x);
  XTestFakeKeyEvent(x, static_cast<unsigned>(spare), True, CurrentTime);
  XTestFakeKeyEvent(x, static_cast<unsigned>(spare), False, CurrentTime);
  SettleX(x);
  symbol = NoSymbol;
  XChangeKeyboardMapping(x, spare, 1, &symbol, 1);
  SettleX(x);
}

}  // namespace

void Settle() { internal::Settle(); }

bool SettleUntil(const std::function<bool()>& done) { return internal::SettleWithin(2000, done); }

void TypeTextNatively(std::string_view text) {
  Display* x = XDisplay();
  std::size_t run = 0, at = 0;
  while (at < text.size()) {
    if (static_cast<unsigned char>(text[at]) < 0x80) {
      ++at;
      continue;
    }
    if (at > run) internal::TypeTextNatively(text.substr(run, at - run));
    const gchar* character = text.data() + at;
    const gunichar code = g_utf8_get_char_validated(character, static_cast<gssize>(text.size() - at));
    if (x && code <= 0x10FFFF) TypeOnSpareKey(x, code);
    at = std::min(text.size(), static_cast<std::size_t>(g_utf8_next_char(character) - text.data()));
    run = at;
  }
  if (run < text.size()) internal::TypeTextNatively(text.substr(run));
}

void SendClickNatively(int atX, int atY) {
  Display* x = XDisplay();
  if (!x) return;
  XTestFakeMotionEvent(x, -1, atX, atY, CurrentTime);
  XTestFakeButtonEvent(x, 1, True, CurrentTime);
  XTestFakeButtonEvent(x, 1, False, CurrentTime);
  XSync(x, False);
}

void ClickScreenNatively(int atX, int atY) {
  Display* x = XDisplay();
  if (!x) return;
  XTestFakeMotionEvent(x, -1, atX, atY, CurrentTime);
  SettleX(x);
  // The press and the release are both in before the toolkit looks at
  // either.
  const unsigned long before = ReleasesRead(x);
  SendClickNatively(atX, atY);
  SettleAfterRelease(x, before);
}

void HoldScreenNatively(int atX, int atY, int milliseconds) {
  Display* x = PressAt(atX, atY);
  if (!x) return;
  internal::SettleWithin(milliseconds, [] { return false; });
  Release(x);
}

void DragScreenNatively(int fromX, int fromY, int toX, int toY) {
  Display* x = PressAt(fromX, fromY);
  if (!x) return;
  // A step at a time, each seen in a frame of its own (the toolkit keeps
  // only the last of the moves that come within one frame).
  constexpr int kSteps = 8;
  for (int i = 1; i <= kSteps; ++i) {
    XTestFakeMotionEvent(x, -1, fromX + (toX - fromX) * i / kSteps, fromY + (toY - fromY) * i / kSteps, CurrentTime);
    SettleX(x);
    g_usleep(20000);
    Settle();
  }
  Release(x);
}

void WheelScreenNatively(int atX, int atY, int notches) {
  Display* x = XDisplay();
  if (!x) return;
  XTestFakeMotionEvent(x, -1, atX, atY, CurrentTime);
  SettleX(x);
  // X reports the wheel as buttons 4 (up) and 5 (down).
  const unsigned button = notches > 0 ? 4 : 5;
  for (int i = 0; i < (notches > 0 ? notches : -notches); ++i) {
    const unsigned long before = ReleasesRead(x);
    XTestFakeButtonEvent(x, button, True, CurrentTime);
    XTestFakeButtonEvent(x, button, False, CurrentTime);
    SettleAfterRelease(x, before);
  }
}

bool SettleInPlace(HWND window) {
  wxWindow* w = internal::ToolkitWindowOf(window);
  if (!w) return false;
  wxPoint last = w->GetScreenPosition();
  int still = 0;
  return SettleUntil([&] {
    const wxPoint now = w->GetScreenPosition();
    still = now == last ? still + 1 : 0;
    last = now;
    return still >= 10;
  });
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

bool ScrollBarPartOnScreen(HWND bar, int code, int& x, int& y) {
  return internal::ScrollBarPartOnScreen(bar, code, x, y);
}

bool ClickScrollBarNatively(HWND bar, int code) {
  int x = 0, y = 0;
  if (!internal::ScrollBarPartOnScreen(bar, code, x, y)) return false;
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
