// The replaceable message-box procedure and the message beep. Every box of
// the program goes through MessageBoxProc; the window layer installs the
// real toolkit box when the application starts, and tests install their own
// to record each box and answer it.
#pragma once

#include <functional>
#include <string_view>

#include "platform/Handles.h"

namespace platform {

// Flags: buttons in the low nibble, icon in the next.
inline constexpr unsigned MB_OK = 0x0000;
inline constexpr unsigned MB_OKCANCEL = 0x0001;
inline constexpr unsigned MB_ABORTRETRYIGNORE = 0x0002;
inline constexpr unsigned MB_YESNOCANCEL = 0x0003;
inline constexpr unsigned MB_YESNO = 0x0004;
inline constexpr unsigned MB_RETRYCANCEL = 0x0005;
inline constexpr unsigned MB_TYPEMASK = 0x000F;
inline constexpr unsigned MB_ICONHAND = 0x0010;
inline constexpr unsigned MB_ICONSTOP = MB_ICONHAND;
inline constexpr unsigned MB_ICONQUESTION = 0x0020;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
inline constexpr unsigned MB_ICONASTERISK = 0x0040;
inline constexpr unsigned MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr unsigned MB_ICONMASK = 0x00F0;
inline constexpr unsigned MB_DEFBUTTON2 = 0x0100;
inline constexpr unsigned MB_DEFBUTTON3 = 0x0200;

// Button ids a box returns.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Text and caption are Windows-1252. Returns the id of the button pressed.
using MessageBoxFunction =
    std::function<int(HWND owner, std::string_view text, std::string_view caption, unsigned flags)>;
using MessageBeepFunction = std::function<void(unsigned type)>;

// Until something installs a procedure, a box is not shown and answers
// with its first button (IDOK, IDYES, IDABORT or IDRETRY).
extern MessageBoxFunction MessageBoxProc;
extern MessageBeepFunction MessageBeepProc;

// The first button of a box with these flags: what a box answers when
// nothing shows it.
int FirstButton(unsigned flags);

int MessageBox(HWND owner, std::string_view text, std::string_view caption, unsigned flags);
void MessageBeep(unsigned type);

}  // namespace platform
