// The hourglass around long operations. Calls do not nest: a BeginWait
// while the hourglass shows saves the hourglass itself, so the EndWait that
// follows leaves it up and a further EndWait does nothing; the hourglass
// then stays until the mouse next moves over a window of the program.
#pragma once

#include "platform/Cursor.h"

// The system hourglass, loaded on the first BeginWait; none until then.
extern platform::HCURSOR WaitCursor;
// The cursor shown when BeginWait last ran; none = nothing to restore.
extern platform::HCURSOR SavedCursor;

void BeginWait();
void EndWait();
// Start-up step of the wait-cursor unit.
void ClearWaitCursor();
