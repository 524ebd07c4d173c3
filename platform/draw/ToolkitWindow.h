// The toolkit's window behind a window handle, for the owner of the
// layer's own dialogs. Private to the drawing layer.
#pragma once

#include "platform/Handles.h"

class wxWindow;

namespace platform {

wxWindow* ToolkitWindowOf(HWND window);

}  // namespace platform
