// Cursors in the old platform's terms: LoadCursor of a system cursor and
// SetCursor, which returns the cursor shown before.
#pragma once

namespace platform {

using HCURSOR = struct CursorTag*;

inline constexpr int IDC_ARROW = 32512;
inline constexpr int IDC_IBEAM = 32513;
inline constexpr int IDC_WAIT = 32514;
inline constexpr int IDC_CROSS = 32515;

// A system cursor (the instance argument of the old call is always 0 here);
// nullptr for an id that is not a system cursor.
HCURSOR LoadCursor(void* instance, int id);
// Shows cursor over every window of the program; returns the cursor shown
// before (the arrow at start). nullptr shows the arrow.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();

}  // namespace platform
