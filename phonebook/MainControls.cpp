#include "MainControls.h"

#include "MainWindow.h"
#include "platform/Keyboard.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowApi.h"

using platform::TMessage;
using platform::WindowMessage;

namespace {

constexpr int kKeyN = 'N', kKeyO = 'O', kKeyS = 'S', kKeyA = 'A', kKeyP = 'P';

TDialvexMain* MainWindowOf(platform::TWindowsObject& control) {
  return dynamic_cast<TDialvexMain*>(control.Parent());
}

// The control's key handlers: shortcut keys first, then the handling the
// control had without them.
template <class Control>
void BindKeys(Control* control) {
  control->Bind(WindowMessage(platform::WM_KEYDOWN), &Control::WMKeyDown);
  control->Bind(WindowMessage(platform::WM_SYSKEYDOWN), &Control::WMSysKeyDown);
  control->Bind(WindowMessage(platform::WM_KEYUP), &Control::WMKeyUp);
}

bool Shortcut(platform::TWindowsObject& control, TMessage& message) {
  TDialvexMain* window = MainWindowOf(control);
  return window && HandleShortcutKey(message, *window);
}

void KeyUp(platform::TWindowsObject& control, TMessage& message) {
  control.DefWndProc(message);
  if (TDialvexMain* window = MainWindowOf(control)) HandleShortcutKeyUp(message, *window);
}

}  // namespace

bool HandleShortcutKey(TMessage& message, TDialvexMain& window) {
  const int key = static_cast<int>(message.WParam);
  // The keyboard as it is now: a Ctrl let go while the focus was elsewhere
  // must not turn a bare letter typed here into a command.
  window.CtrlDown = key == platform::VK_CONTROL || platform::GetKeyState(platform::VK_CONTROL) < 0;
  window.ShiftDown = key == platform::VK_SHIFT || platform::GetKeyState(platform::VK_SHIFT) < 0;
  const bool alt = (message.LParam & platform::KF_ALTDOWN_BIT) != 0;
  bool handled = false;
  auto post = [&](int command) {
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
  if (handled) window.CtrlDown = window.ShiftDown = false;
  return handled;
}

void HandleShortcutKeyUp(TMessage& message, TDialvexMain& window) {
  const int key = static_cast<int>(message.WParam);
  if (key == platform::VK_CONTROL) window.CtrlDown = false;
  if (key == platform::VK_SHIFT) window.ShiftDown = false;
}

TMainComboBox::TMainComboBox(platform::TWindowsObject* parent, int resourceId, int textLen,
                             std::uint32_t helpContext)
    : THelpComboBox(parent, resourceId, textLen, helpContext) {
  BindKeys(this);
}

void TMainComboBox::WMKeyDown(TMessage& message) {
  if (!Shortcut(*this, message)) THelpComboBox::WMKeyDown(message);
}

void TMainComboBox::WMSysKeyDown(TMessage& message) {
  if (!Shortcut(*this, message)) DefWndProc(message);
}

void TMainComboBox::WMKeyUp(TMessage& message) { KeyUp(*this, message); }

TMainListBox::TMainListBox(platform::TWindowsObject* parent, int resourceId, std::uint32_t helpContext)
    : THelpListBox(parent, resourceId, helpContext) {
  BindKeys(this);
}

void TMainListBox::WMKeyDown(TMessage& message) {
  if (!Shortcut(*this, message)) THelpListBox::WMKeyDown(message);
}

void TMainListBox::WMSysKeyDown(TMessage& message) {
  if (!Shortcut(*this, message)) DefWndProc(message);
}

void TMainListBox::WMKeyUp(TMessage& message) { KeyUp(*this, message); }

TMainEdit::TMainEdit(platform::TWindowsObject* parent, int resourceId, int textLen, std::uint32_t helpContext)
    : THelpEdit(parent, resourceId, textLen, helpContext) {
  BindKeys(this);
}

void TMainEdit::WMKeyDown(TMessage& message) {
  if (!Shortcut(*this, message)) THelpEdit::WMKeyDown(message);
}

void TMainEdit::WMSysKeyDown(TMessage& message) {
  if (!Shortcut(*this, message)) DefWndProc(message);
}

void TMainEdit::WMKeyUp(TMessage& message) { KeyUp(*this, message); }

TMainButton::TMainButton(platform::TWindowsObject* parent, int resourceId) : TButton(parent, resourceId) {
  BindKeys(this);
}

void TMainButton::WMKeyDown(TMessage& message) {
  if (!Shortcut(*this, message)) DefWndProc(message);
}

void TMainButton::WMSysKeyDown(TMessage& message) {
  if (!Shortcut(*this, message)) DefWndProc(message);
}

void TMainButton::WMKeyUp(TMessage& message) { KeyUp(*this, message); }
