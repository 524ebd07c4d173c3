// Private: top-level windows made from dialog templates.
#pragma once

#include "WindowRecord.h"
#include "platform/Resources.h"
#include "platform/Window.h"

namespace platform::internal {

// Makes the window and its controls (hidden); nullptr when a control's
// class is unknown. frame: a top-level window with the template's menu;
// otherwise a dialog owned by owner.
WindowRecord* BuildFromTemplate(const TDialogTemplate& tmpl, HWND owner, bool frame, const TWindowClass& cls);

// The template's menu on a frame (Menu.cpp).
bool AttachMenu(WindowRecord& frame, const std::string& menuName);

}  // namespace platform::internal
