/*
 * Routes message boxes and beeps through two replaceable function objects; with none set, a box is
 * answered at once and a beep is dropped.
 */
#include "platform/MessageBox.h"

namespace platform {

// Only the type bits count, so a default-button flag does not change the answer.
int FirstButton(unsigned flags) {
  switch (flags & MB_TYPEMASK) {
    case MB_ABORTRETRYIGNORE: return IDABORT;
    case MB_YESNOCANCEL:
    case MB_YESNO: return IDYES;
    case MB_RETRYCANCEL: return IDRETRY;
    default: return IDOK;
  }
}

MessageBoxFunction MessageBoxProc;
MessageBeepFunction MessageBeepProc;

int MessageBox(HWND owner, std::string_view text, std::string_view caption, unsigned flags) {
  if (!MessageBoxProc) return FirstButton(flags);
  return MessageBoxProc(owner, text, caption, flags);
}

void MessageBeep(unsigned type) {
  if (MessageBeepProc) MessageBeepProc(type);
}

}  // namespace platform
