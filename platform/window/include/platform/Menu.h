// Menus of top-level windows, made from menu resources. Items are found by
// command id (MF_BYCOMMAND, searching submenus too) or by position
// (MF_BYPOSITION). The text after a tab ("&New\tCtrl+N") is only shown: the
// layer never registers it as a shortcut, and a "&" in it shows as itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Handles.h"
#include "platform/Resources.h"

namespace platform {

using HMENU = struct MenuTag*;

HMENU GetMenu(HWND window);
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);  // -1 for no menu
int GetMenuItemID(HMENU menu, int position);  // -1 for a popup or none
// Returns the item's previous state (MF_ENABLED or MF_GRAYED), -1 when
// there is no such item.
int EnableMenuItem(HMENU menu, unsigned item, std::uint32_t flags);
// MF_GRAYED, MF_CHECKED, MF_POPUP, MF_SEPARATOR of an item; -1 when none.
int GetMenuState(HMENU menu, unsigned item, std::uint32_t flags);
std::string GetMenuString(HMENU menu, unsigned item, std::uint32_t flags);
// Inserts a string item (or a separator with MF_SEPARATOR) before item.
bool InsertMenu(HMENU menu, unsigned before, std::uint32_t flags, int newId, std::string_view text);
bool AppendMenu(HMENU menu, std::uint32_t flags, int newId, std::string_view text);
bool RemoveMenu(HMENU menu, unsigned item, std::uint32_t flags);
void DrawMenuBar(HWND window);

}  // namespace platform
