// Opaque handles, as the rest of the system passes them around. The window
// layer maps a window handle to its window object; code below it (and the
// foundation's message boxes) only carries the handle.
#pragma once

namespace platform {

struct WindowHandleTag;
using HWND = WindowHandleTag*;  // nullptr: no window

}  // namespace platform
