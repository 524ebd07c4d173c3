/*
 * Matches key-down messages against a loaded accelerator table and turns a hit into a WM_COMMAND
 * sent to the given window. A true result means the command has already been handled when the call
 * returns.
 */
#include "platform/Accelerators.h"

#include "platform/Keyboard.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowApi.h"

namespace platform {

HACCEL LoadAccelerators(const ResourceId& id) {
  // The handle is the template itself: resources live as long as the program.
  return reinterpret_cast<HACCEL>(const_cast<TAcceleratorTemplate*>(FindAcceleratorTemplate(id)));
}

bool TranslateAccelerator(HWND window, HACCEL table, const TMessage& message) {
  if (!table || (message.Message != WM_KEYDOWN && message.Message != WM_SYSKEYDOWN)) return false;
  const auto* entries = reinterpret_cast<const TAcceleratorTemplate*>(table);
  const int key = static_cast<int>(message.WParam);
  // Alt comes from the message itself, Control and Shift from the key state, negative while held.
  const bool alt = (message.LParam & KF_ALTDOWN_BIT) != 0;
  const bool control = GetKeyState(VK_CONTROL) < 0;
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  for (const TAcceleratorEntry& e : entries->Entries) {
    // Modifiers must match exactly, so Ctrl+Shift+S does not fire an entry for Ctrl+S.
    if (e.Key == key && e.Alt == alt && e.Control == control && e.Shift == shift) {
      SendMessage(window, WM_COMMAND, static_cast<WPARAM>(e.Command), MakeLong(0, 1));
      return true;
    }
  }
  return false;
}

}  // namespace platform
