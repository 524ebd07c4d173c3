// The window handle that owns the boxes a data-framework operation shows
// for its parent window object; 0 for none.
#pragma once

#include "dataframe/DataObject.h"
#include "platform/Handles.h"

platform::HWND ParentWindowHandle(TWindowsObject* parent);
