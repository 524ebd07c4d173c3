#include "platform/Keyboard.h"

#include <map>

#include <wx/app.h>
#include <wx/utils.h>

#include "KeyCodes.h"
#include "platform/VirtualKeys.h"

namespace platform {
namespace {
std::map<int, bool>& Simulated() {
  static std::map<int, bool> keys;
  return keys;
}

// The modifiers of the last key event; unknown until the first one.
struct Modifiers {
  bool known = false;
  bool control = false, shift = false, alt = false;
};
Modifiers gSeen;

}  // namespace

namespace internal {
void NoteModifiers(bool control, bool shift, bool alt) { gSeen = {true, control, shift, alt}; }
void SetSimulatedKey(int virtualKey, bool down) { Simulated()[virtualKey] = down; }
void ClearSimulatedKeys() { Simulated().clear(); }
}  // namespace internal

short GetKeyState(int virtualKey) {
  auto it = Simulated().find(virtualKey);
  if (it != Simulated().end()) return it->second ? static_cast<short>(0x8000) : 0;
  if (gSeen.known && (virtualKey == VK_CONTROL || virtualKey == VK_SHIFT || virtualKey == VK_MENU)) {
    const bool down = virtualKey == VK_CONTROL ? gSeen.control : virtualKey == VK_SHIFT ? gSeen.shift : gSeen.alt;
    return down ? static_cast<short>(0x8000) : 0;
  }
  if (!wxTheApp) return 0;
  const int key = internal::ToolkitKeyOf(virtualKey);
  if (key == 0) return 0;
  short state = 0;
  // The toolkit reports only whether a key is down (and toggles for the
  // lock keys).
  if (virtualKey == VK_CAPITAL || virtualKey == VK_NUMLOCK || virtualKey == VK_SCROLL) {
    if (wxGetKeyState(static_cast<wxKeyCode>(key))) state |= 1;
    return state;
  }
  if (wxGetKeyState(static_cast<wxKeyCode>(key))) state = static_cast<short>(0x8000);
  return state;
}

}  // namespace platform
