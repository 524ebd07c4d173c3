// The program's message boxes: every one goes through the replaceable
// platform::MessageBoxProc, with the application name as its caption.
#pragma once

#include <string_view>

#include "platform/Handles.h"
#include "platform/MessageBox.h"

// Shows text with the caller's flags (buttons and icon); returns the id of
// the button pressed (IDOK, IDCANCEL, IDYES, IDNO, ...).
int AppMessageBox(platform::HWND wnd, std::string_view text, unsigned flags);
// A stop box with the OK button.
void ErrorBox(platform::HWND wnd, std::string_view msg);

// The one code: a stored version that the type does not know.
inline constexpr int kErrorIllegalVersion = 1;
// Code 1 shows "Illegal " + typeName + " version." in an ErrorBox; any other
// code shows nothing.
void ReportError(platform::HWND wnd, int code, std::string_view typeName);
