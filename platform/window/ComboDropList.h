// Private: a combo box's dropped-down list, drawn by the layer from the
// box's own entries a screenful at a time, so a list of thousands drops
// down at once.
#pragma once

#include <string>

#include <gdk/gdk.h>

#include "WindowRecord.h"

namespace platform::internal {

// Drops the box's list down under it, its chosen entry (else the first
// that starts with the typed text) marked and in view; nothing when it is
// down already.
void DropComboList(WindowRecord& combo);
// Takes the list up again without a choice, if this box's list is down.
void CloseComboList(HWND combo);
bool ComboListDropped(HWND combo);
// The rows the dropped list shows at a time: a page of the box's keys.
int ComboListRows(const WindowRecord& combo);

// From the combo box's own code: the first entry that starts with the
// text of the box's edit field (-1: none), and a choice the user makes,
// told to the parent as the user's.
int TypedComboEntry(const WindowRecord& combo);
// The next entry after the given one (wrapping) that starts with prefix.
int ComboEntryAfter(const WindowRecord& combo, int after, const std::string& prefix);
// The character a key types, in the system's text; empty for none.
std::string TypedCharacter(const GdkEventKey& key);
void UserChoosesComboEntry(HWND combo, int index);

}  // namespace platform::internal
