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

#include "appframe/HelpControls.h"
#include "platform/Button.h"
#include "platform/Messages.h"

// Posts the command of a shortcut key (WM_KEYDOWN or WM_SYSKEYDOWN) that
// reached a control of the main window to the window; true when the key
// was one. Ctrl and Shift are read from the keyboard as they are at this
// key, so a modifier released while another window had the focus does not
// linger.
bool PostShortcut(platform::TWindowsObject& control, platform::TMessage& keyDown);
// A released Ctrl or Shift clears the main window's flag.
void ReleaseShortcutModifier(platform::TWindowsObject& control, const platform::TMessage& keyUp);

// Routes a control's keys: the shortcut keys first, then the handling the
// control had without them (its own key-down handler where it has one, F1
// help in the help-aware controls, otherwise the default processing).
template <class Control>
class TShortcutControl : public Control {
 public:
  template <class... Args>
  explicit TShortcutControl(platform::TWindowsObject* parent, Args... args) : Control(parent, args...) {
    this->Bind(platform::WindowMessage(platform::WM_KEYDOWN), &TShortcutControl::WMKeyDown);
    this->Bind(platform::WindowMessage(platform::WM_SYSKEYDOWN), &TShortcutControl::WMSysKeyDown);
    this->Bind(platform::WindowMessage(platform::WM_KEYUP), &TShortcutControl::WMKeyUp);
  }
  void WMKeyDown(platform::TMessage& message) {
    if (PostShortcut(*this, message)) return;
    if constexpr (requires(Control& c, platform::TMessage& m) { c.WMKeyDown(m); })
      Control::WMKeyDown(message);
    else
      this->DefWndProc(message);
  }
  void WMSysKeyDown(platform::TMessage& message) {
    if (!PostShortcut(*this, message)) this->DefWndProc(message);
  }
  void WMKeyUp(platform::TMessage& message) {
    this->DefWndProc(message);
    ReleaseShortcutModifier(*this, message);
  }
};

using TMainComboBox = TShortcutControl<THelpComboBox>;
using TMainListBox = TShortcutControl<THelpListBox>;
using TMainEdit = TShortcutControl<THelpEdit>;
// The picture buttons Add, Edit, Delete and Print; they take part in no
// data transfer.
using TMainButton = TShortcutControl<platform::TButton>;
