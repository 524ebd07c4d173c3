/*
 * Turns shortcut keys typed in a child control into menu commands of the main window. The key-down
 * handlers of TShortcutControl ask PostShortcut first and go on to the usual handling only when it
 * returns false, while key-up ends in ReleaseShortcutModifier. Both reach the window through the
 * control's parent and share its CtrlDown and ShiftDown flags.
 */
#include "MainControls.h"

#include "MainWindow.h"
#include "platform/Keyboard.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowApi.h"

using platform::TMessage;

namespace {

constexpr int kKeyN = 'N', kKeyO = 'O', kKeyS = 'S', kKeyA = 'A', kKeyP = 'P';

// Null when the parent is not a TDialvexMain; the key then counts as no shortcut.
TDialvexMain* MainWindowOf(platform::TWindowsObject& control) {
  return dynamic_cast<TDialvexMain*>(control.Parent());
}

}  // namespace

bool PostShortcut(platform::TWindowsObject& control, TMessage& message) {
  TDialvexMain* found = MainWindowOf(control);
  if (!found) return false;
  TDialvexMain& window = *found;
  const int key = static_cast<int>(message.WParam);
  // The keyboard as it is now: a Ctrl let go while the focus was elsewhere
  // must not turn a bare letter typed here into a command.
  window.CtrlDown = key == platform::VK_CONTROL || platform::GetKeyState(platform::VK_CONTROL) < 0;
  window.ShiftDown = key == platform::VK_SHIFT || platform::GetKeyState(platform::VK_SHIFT) < 0;
  const bool alt = (message.LParam & platform::KF_ALTDOWN_BIT) != 0;
  bool handled = false;
  auto post = [&](int command) {
    // Posted, so the command runs after this key handler has returned. The zero LParam makes
    // WMCommand take it for a menu command.
    platform::PostMessage(window.HWindow(), platform::WM_COMMAND, static_cast<platform::WPARAM>(command), 0);
    message.Result = 0;
    handled = true;
  };
  if (window.CtrlDown) {
    switch (key) {
      case platform::VK_F1: post(cmHelpSearch); break;
      case kKeyN: post(cmFileNew); break;
      case kKeyO: post(cmFileOpen); break;
      case kKeyS: post(cmFileSave); break;
      case kKeyA: post(cmFileSaveAs); break;
      case kKeyP: post(cmPrintBook); break;
      default: break;
    }
  }
  if (window.ShiftDown && key == platform::VK_F1) post(cmHelpOverview);
  if (alt && key == platform::VK_F1) post(cmAbout);
  if (alt && key == platform::VK_F4) post(cmExit);
  // The command may open a dialog that receives the key-up instead of this control, so the flags
  // are not left waiting for it.
  if (handled) window.CtrlDown = window.ShiftDown = false;
  return handled;
}

void ReleaseShortcutModifier(platform::TWindowsObject& control, const TMessage& message) {
  TDialvexMain* window = MainWindowOf(control);
  if (!window) return;
  const int key = static_cast<int>(message.WParam);
  if (key == platform::VK_CONTROL) window->CtrlDown = false;
  if (key == platform::VK_SHIFT) window->ShiftDown = false;
}
