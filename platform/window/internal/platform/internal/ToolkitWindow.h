// For the rest of platform/ only (the drawing layer): the toolkit window
// behind a handle, and the hooks the drawing layer fills in. Code above
// platform/ never includes this.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Handles.h"
#include "platform/Messages.h"

class wxWindow;
class wxFont;
class wxString;

namespace platform::internal {

// The toolkit window of a handle; nullptr when the handle names no live
// window. For a top-level window this is its frame or dialog.
wxWindow* ToolkitWindowOf(HWND window);
// The window controls are placed on (a top-level window's client panel);
// the same as ToolkitWindowOf for controls.
wxWindow* ToolkitClientOf(HWND window);
// The handle of a toolkit window the layer made, nullptr for others.
HWND HandleOfToolkitWindow(const wxWindow* window);

// The height the toolkit's theme asks for the control in its font and with
// what it shows, whatever height the control was given; lower than that,
// its text is cut.
int ToolkitNaturalHeight(wxWindow* control);

// Text conversion at the toolkit's edge.
wxString ToToolkit(std::string_view cp1252);
std::string FromToolkit(const wxString& text);

// WM_SETFONT carries a font handle of the drawing layer; it tells the
// window layer which toolkit font that is (nullptr: none).
using FontResolver = std::function<const wxFont*(WPARAM fontHandle)>;
void SetFontResolver(FontResolver resolver);
// WM_GETFONT of a control that no WM_SETFONT reached answers a font handle
// of the drawing layer for the toolkit font the control shows.
using FontHandleMaker = std::function<WPARAM(const wxFont& font)>;
void SetFontHandleMaker(FontHandleMaker maker);

}  // namespace platform::internal
