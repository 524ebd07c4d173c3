// For the test harness only: user input delivered through the layer as the
// toolkit would deliver it, and a window's pixels.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Handles.h"

class wxWindow;
typedef struct _GtkWidget GtkWidget;

namespace platform::internal {

inline constexpr unsigned kShift = 1, kControl = 2, kAlt = 4;

// Key down (WM_KEYDOWN, or WM_SYSKEYDOWN with Alt), then the character if
// the key makes one and its key-down reached default processing, then key
// up. The modifiers read as held (GetKeyState) meanwhile.
void InjectKey(HWND window, int virtualKey, unsigned modifiers);
// Just the key-down or key-up part.
void InjectKeyDown(HWND window, int virtualKey, unsigned modifiers);
void InjectKeyUp(HWND window, int virtualKey, unsigned modifiers);
// One WM_CHAR per character, each after its key where it has one.
void InjectText(HWND window, std::string_view cp1252);
// A click as the user makes it: push buttons notify, check boxes and radio
// buttons change as the toolkit changes them first.
void InjectClick(HWND control);
void InjectListClick(HWND list, int index, bool doubleClick);
void InjectComboSelect(HWND combo, int index);
// A scroll-bar action with the thumb at position (for the thumb codes).
void InjectScroll(HWND bar, int code, int position);
// F1 held while the menu item command is highlighted in an open menu.
void InjectMenuF1(HWND frame, int command);
// Choosing a menu item.
void InjectMenuCommand(HWND frame, int command);
// The mouse moving over the window.
void InjectMouseMove(HWND window);
// A close request from the window manager.
void InjectClose(HWND window);

// Keys through the X server, as a keyboard sends them, to whatever window
// holds the server's focus; each waits until the server's events are in.
void PressKeyNatively(int virtualKey, unsigned modifiers);
void TypeTextNatively(std::string_view text);
// Shows and raises the window's top-level window and focuses the window;
// false when the server gives it no focus.
bool FocusNatively(HWND window);

// A point of a toolkit widget, from the corner of its allocation, on the
// screen; false while the widget is not shown.
bool WidgetPointOnScreen(GtkWidget* widget, int x, int y, int& screenX, int& screenY);
// Where a user points on a combo box: the middle of its arrow, and of a
// row of its dropped list (false when that row is not in view).
bool ComboArrowOnScreen(HWND combo, int& x, int& y);
bool ComboRowOnScreen(HWND combo, int row, int& x, int& y);
// The same on a scroll bar: the middle of the part that sends code when
// pressed (SB_LINEUP: the arrow before the thumb, SB_PAGEUP: the trough
// before it, SB_THUMBTRACK: the thumb, SB_PAGEDOWN, SB_LINEDOWN); false
// when that part has no room or the bar is not shown.
bool ScrollBarPartOnScreen(HWND bar, int code, int& x, int& y);

// The help viewer's window, shown or not; null before help first opened.
wxWindow* HelpViewerFrame();

// Delivers posted messages and pending toolkit events until none is left.
void Pump();

// Draws the window (as it is on screen) into a PNG file.
bool RenderToPng(HWND window, const std::string& path);
// The same of the help viewer's window; false while it is closed.
bool RenderHelpViewerToPng(const std::string& path);
// The same of any toolkit window (one the layer has no handle for).
bool RenderToolkitWindowToPng(wxWindow* window, const std::string& path);
// Lets the X server's events arrive.
void Settle();
// The same until done holds, at most for the milliseconds given, and
// whether it holds: for what comes later on a busy machine.
bool SettleWithin(int milliseconds, const std::function<bool()>& done);
// The toolkit's message box and bell as MessageBoxProc and
// MessageBeepProc, where nothing else is set.
void InstallToolkitMessageBox();
// The whole screen as the X server shows it, every window in its place.
bool RenderScreenToPng(const std::string& path);

void SetKeyState(int virtualKey, bool down);
void ReleaseKeys();

}  // namespace platform::internal
