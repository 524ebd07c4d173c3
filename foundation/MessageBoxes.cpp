/*
 * Shows message boxes titled with the application name. ReportError puts a type name into its
 * text, as in "Illegal TTime version.", and ignores codes other than kErrorIllegalVersion.
 */
#include "foundation/MessageBoxes.h"

#include <string>

#include "platform/ApplicationName.h"

int AppMessageBox(platform::HWND wnd, std::string_view text, unsigned flags) {
  return platform::MessageBox(wnd, text, platform::ApplicationName(), flags);
}

void ErrorBox(platform::HWND wnd, std::string_view msg) {
  AppMessageBox(wnd, msg, platform::MB_OK | platform::MB_ICONSTOP);
}

void ReportError(platform::HWND wnd, int code, std::string_view typeName) {
  if (code != kErrorIllegalVersion) return;
  std::string text = "Illegal ";
  text += typeName;
  text += " version.";
  ErrorBox(wnd, text);
}
