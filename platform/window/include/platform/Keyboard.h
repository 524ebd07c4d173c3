// The keyboard state as the old platform reported it.
#pragma once

namespace platform {

// Negative (high bit set) while the key is down; bit 0 is the toggle state
// (Caps Lock, Num Lock). Tests may set the state through the harness.
short GetKeyState(int virtualKey);

}  // namespace platform
