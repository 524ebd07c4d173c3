// Private: the toolkit controls the layer makes from dialog templates.
#pragma once

#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/window.h>

#include "WindowRecord.h"
#include "platform/Resources.h"

namespace platform::internal {

// The toolkit's control for one template line, placed on parent at the
// given pixel rectangle and registered; nullptr for an unknown class.
WindowRecord* MakeControl(wxWindow* parent, HWND owner, const TControlTemplate& control, const wxRect& rect);

// The picture of an icon resource; not IsOk when there is none.
wxBitmap IconBitmap(const ResourceId& id);

// Shows a scroll bar's range and position (ScrollBarProcedure.cpp).
void ShowScrollState(WindowRecord& record);

// Fits a push button's face to its size once it has the dialog's font.
void FitButton(WindowRecord& record);
// Fits a check box's or radio button's text beside the toolkit's indicator,
// which is wider than the old one: a text that would be cut gets a smaller
// font.
void FitChoiceText(WindowRecord& record);

// Makes a closed drop-down box at least as high as a line of its font
// needs, once it has the dialog's font.
void FitComboHeight(WindowRecord& record);

// The owner-drawn list box: the toolkit's list cannot show several columns
// or no selection, and tells apart neither user nor program selections.
class ListBoxWidget;
ListBoxWidget* ListBoxOf(WindowRecord& record);

// The face the toolkit has for a face name of the old platform.
wxString MapFaceName(const std::string& face);

}  // namespace platform::internal
