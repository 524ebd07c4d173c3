// Private: toolkit key codes and the old platform's virtual keys.
#pragma once

#include "platform/Messages.h"

namespace platform::internal {

// 0 when the toolkit key has no virtual key.
int VirtualKeyOf(int toolkitKey);
// 0 when the virtual key has no toolkit key.
int ToolkitKeyOf(int virtualKey);

// The LParam of a key message: a repeat count of 1, Alt, and for a key-up
// the previous-state and transition bits.
inline LPARAM KeyMessageData(bool alt, bool up) {
  LPARAM data = 1;
  if (alt) data |= KF_ALTDOWN_BIT;
  if (up) data |= KF_UP_BIT | (LPARAM(1) << 30);
  return data;
}

// The modifiers as the key event being delivered found them: GetKeyState
// answers for Ctrl, Shift and Alt from the input the program has seen, as
// the old platform did, not from the keyboard at the moment it is asked
// (by then a quick typist may have let go).
void NoteModifiers(bool control, bool shift, bool alt);

// Key state that tests set in place of the keyboard's.
void SetSimulatedKey(int virtualKey, bool down);
void ClearSimulatedKeys();

}  // namespace platform::internal
