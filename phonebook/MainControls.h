// The main window's controls. The window is dialog-style, so its controls
// take every keystroke before an accelerator table could; each kind of
// control therefore turns the program's shortcut keys into the menu
// commands they stand for and posts them to the main window:
//   Ctrl+F1 9992 Search help     Ctrl+N 24329 New     Ctrl+O 24330 Open
//   Ctrl+S 24333 Save            Ctrl+A 24334 Save As Ctrl+P 8001 Print Book
//   Shift+F1 9998 Help overview  Alt+F1 9993 About    Alt+F4 24340 Exit
// Keys that are no shortcut get the control's usual handling (F1 help in
// the three help-aware controls).
#pragma once

#include <cstdint>

#include "appframe/HelpControls.h"
#include "platform/Button.h"

class TDialvexMain;

// Posts the command of a shortcut key (WM_KEYDOWN or WM_SYSKEYDOWN) to the
// main window; true when the key was one. Ctrl and Shift are read from the
// keyboard as they are at this key, so a modifier released while another
// window had the focus does not linger.
bool HandleShortcutKey(platform::TMessage& message, TDialvexMain& window);
// A released Ctrl or Shift clears its flag.
void HandleShortcutKeyUp(platform::TMessage& message, TDialvexMain& window);

class TMainComboBox : public THelpComboBox {
 public:
  TMainComboBox(platform::TWindowsObject* parent, int resourceId, int textLen, std::uint32_t helpContext);
  void WMKeyDown(platform::TMessage& message);
  void WMSysKeyDown(platform::TMessage& message);
  void WMKeyUp(platform::TMessage& message);
};

class TMainListBox : public THelpListBox {
 public:
  TMainListBox(platform::TWindowsObject* parent, int resourceId, std::uint32_t helpContext);
  void WMKeyDown(platform::TMessage& message);
  void WMSysKeyDown(platform::TMessage& message);
  void WMKeyUp(platform::TMessage& message);
};

class TMainEdit : public THelpEdit {
 public:
  TMainEdit(platform::TWindowsObject* parent, int resourceId, int textLen, std::uint32_t helpContext);
  void WMKeyDown(platform::TMessage& message);
  void WMSysKeyDown(platform::TMessage& message);
  void WMKeyUp(platform::TMessage& message);
};

// The picture buttons Add, Edit, Delete and Print; they take part in no
// data transfer.
class TMainButton : public platform::TButton {
 public:
  TMainButton(platform::TWindowsObject* parent, int resourceId);
  void WMKeyDown(platform::TMessage& message);
  void WMSysKeyDown(platform::TMessage& message);
  void WMKeyUp(platform::TMessage& message);
};
