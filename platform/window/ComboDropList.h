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
// The entry the box's dropped list marks; -1 for none, or while it is up.
int ComboListMark(HWND combo);
// The box's entries changed while its list is down: the list shows them
// as they are, the given entry (-1: none) marked and in view.
void ComboListFollows(WindowRecord& combo, int mark);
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
// The mark of the dropped list moved to the entry: a box with an edit field
// shows and chooses it, told to the parent as a change (CBN_SELCHANGE); a
// drop-down list waits for the choice.
void UserMarksComboEntry(HWND combo, int index);

}  // namespace platform::internal
