// The envelope bitmap's menu item: "&Bitmap file..." followed by a tab and
// the chosen file's name (lower-cased; a long one shortened in its middle),
// and the commands that choose and clear that file. The name is the setting
// [Options] BitmapFile, kept whole; the item is rewritten in its place,
// before the item BeforeId.
#pragma once

#include <string>

#include "platform/Handles.h"
#include "platform/Menu.h"

// The setting as it is stored; empty when no bitmap is chosen.
std::string BitmapFileSetting();

// The Open dialog on the stored name; the chosen path is stored and shown.
// Cancel changes nothing.
void ChooseBitmapFile(platform::HWND window, platform::HMENU menu, int itemId, int beforeId);
// No bitmap from now on; the item shows nothing after its tab.
void ClearBitmapFile(platform::HMENU menu, int itemId, int beforeId);
// Shows the stored name; run once when the main window is set up.
void ShowBitmapFileInMenu(platform::HMENU menu, int itemId, int beforeId);
