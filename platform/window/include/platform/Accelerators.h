// Accelerator tables from accelerator resources. A table translates a key
// message that no control took into WM_COMMAND for a window (LParam's high
// word 1, as the old platform marked accelerator commands).
#pragma once

#include "platform/Application.h"
#include "platform/Messages.h"
#include "platform/Resources.h"

namespace platform {

// nullptr when there is no such resource.
HACCEL LoadAccelerators(const ResourceId& id);
// True when message (WM_KEYDOWN / WM_SYSKEYDOWN) matched an entry and its
// command was sent to window.
bool TranslateAccelerator(HWND window, HACCEL table, const TMessage& message);

}  // namespace platform
