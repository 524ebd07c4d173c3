// Calls on window handles in the old platform's terms. Text is
// Windows-1252. Calls on a handle that names no live window do nothing and
// return 0 / false / empty.
#pragma once

#include <string>
#include <string_view>

#include "platform/Handles.h"
#include "platform/Messages.h"

namespace platform {

// Runs the receiver's handler now and returns its result.
LRESULT SendMessage(HWND window, unsigned message, WPARAM wParam, LPARAM lParam);
// Queues the message; it runs after the current handler has returned, in
// the order posted. False when the window does not exist.
bool PostMessage(HWND window, unsigned message, WPARAM wParam, LPARAM lParam);
LRESULT SendDlgItemMessage(HWND dialog, int id, unsigned message, WPARAM wParam, LPARAM lParam);

bool IsWindow(HWND window);
// The window class a top-level window was made with (its template's or its
// object's); the control class of a control.
std::string GetClassName(HWND window);
HWND GetParent(HWND window);
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND control);

void SetWindowText(HWND window, std::string_view text);
std::string GetWindowText(HWND window);
void SetDlgItemText(HWND dialog, int id, std::string_view text);
std::string GetDlgItemText(HWND dialog, int id);

bool EnableWindow(HWND window, bool enable);  // returns whether it was disabled
bool IsWindowEnabled(HWND window);
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOW = 5;
void ShowWindow(HWND window, int command);
bool IsWindowVisible(HWND window);

HWND SetFocus(HWND window);  // returns the window that had the focus
HWND GetFocus();
HWND GetActiveWindow();

// Check boxes and radio buttons.
void CheckDlgButton(HWND dialog, int id, unsigned check);
unsigned IsDlgButtonChecked(HWND dialog, int id);

// Scroll bars (SB_CTL for a scroll-bar control).
void SetScrollRange(HWND window, int bar, int minPos, int maxPos, bool redraw);
void GetScrollRange(HWND window, int bar, int* minPos, int* maxPos);
int SetScrollPos(HWND window, int bar, int pos, bool redraw);
int GetScrollPos(HWND window, int bar);

// Position and size in pixels of a window, relative to its parent's client
// area (top-level windows: to the screen).
struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
};
TRect GetWindowRect(HWND window);
// Dialog units of the dialog's font to pixels (x: base width / 4, y: base
// height / 8).
void MapDialogRect(HWND dialog, TRect& rect);

bool DestroyWindow(HWND window);

}  // namespace platform
