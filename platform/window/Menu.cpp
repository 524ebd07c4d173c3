// Menus of top-level windows. Command ids are kept apart from the
// toolkit's own ids by an offset.
#include "platform/Menu.h"

#include <cstring>
#include <map>

#include <strings.h>

#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include "KeyCodes.h"
#include "DialogBuilder.h"
#include "WindowRecord.h"
#include "platform/Keyboard.h"
#include "platform/VirtualKeys.h"

namespace platform::internal {

// Per-window menu data, reached through WindowRecord::menu. The bar is handed to the wxFrame by
// SetMenuBar and is not deleted with this struct. In highlighted and choiceOnReturn, 0 means no
// command.
struct MenuState {
  wxMenuBar* bar = nullptr;
  int highlighted = 0;
  bool open = false;
  int choiceOnReturn = 0;
  // Toolkit ids of items and their commands: the toolkit reserves part of
  // the range that commands use.
  std::map<int, int> commandOf;
  // 0 stands for an id without a command, which includes the items that open submenus.
  int CommandOf(int toolkitId) const {
    auto it = commandOf.find(toolkitId);
    return it == commandOf.end() ? 0 : it->second;
  }
};

// Declared ahead because MenuKeyPress, inside the unnamed namespace, calls it before its
// definition.
void MenuF1(WindowRecord& frame, int command);

namespace {

// The menu pointer may outlive its menu, so go through Resolve before using it.
struct MenuRef {
  HWND frame;
  wxMenu* menu;  // nullptr: the menu bar itself
};

// Handles are running numbers, not pointers. They start at 1, so none equals a null HMENU, and
// they are not handed out twice. The two maps mirror each other and must be changed together.
struct Registry {
  std::uintptr_t next = 1;
  std::map<std::uintptr_t, MenuRef> refs;
  std::map<std::pair<HWND, wxMenu*>, std::uintptr_t> byMenu;
};

Registry& TheRegistry() {
  static Registry r;
  return r;
}

// Asking again for the same menu of the same frame gives the same handle, so callers may compare
// handles.
HMENU HandleOf(HWND frame, wxMenu* menu) {
  Registry& r = TheRegistry();
  auto key = std::make_pair(frame, menu);
  auto it = r.byMenu.find(key);
  if (it != r.byMenu.end()) return reinterpret_cast<HMENU>(it->second);
  const std::uintptr_t id = r.next++;
  r.refs[id] = {frame, menu};
  r.byMenu[key] = id;
  return reinterpret_cast<HMENU>(id);
}

// Compares addresses and does not look inside wanted, so it may be called with a pointer whose
// menu is already gone.
bool Contains(wxMenu* root, wxMenu* wanted) {
  if (root == wanted) return true;
  for (wxMenuItem* item : root->GetMenuItems())
    if (item->GetSubMenu() && Contains(item->GetSubMenu(), wanted)) return true;
  return false;
}

// The live menu (or bar) of a handle.
bool Resolve(HMENU handle, MenuState*& state, wxMenu*& menu, HWND* frameOut = nullptr) {
  // False for an unknown handle, a vanished window or a menu no longer under the bar. The outputs
  // may be filled in even then, so callers must test the result first. A menu of nullptr on
  // success means the bar itself.
  Registry& r = TheRegistry();
  auto it = r.refs.find(reinterpret_cast<std::uintptr_t>(handle));
  if (it == r.refs.end()) return false;
  WindowRecord* frame = FindRecord(it->second.frame);
  if (!frame || !frame->menu || !frame->menu->bar) return false;
  state = frame->menu;
  menu = it->second.menu;
  if (frameOut) *frameOut = frame->handle;
  if (!menu) return true;
  // The stored pointer is searched for in the live menu tree before anyone dereferences it; this
  // is what makes the handle of a removed submenu fail.
  for (std::size_t i = 0; i < state->bar->GetMenuCount(); ++i)
    if (Contains(state->bar->GetMenu(i), menu)) return true;
  return false;
}

// A null item means nothing was found. The position counts separators and submenus, as wxMenu's
// own positions do.
struct Found {
  wxMenu* parent = nullptr;
  wxMenuItem* item = nullptr;
  int position = -1;
};

// Depth first, so the earliest match in menu order wins.
Found FindCommand(const MenuState* state, wxMenu* menu, int command) {
  int pos = 0;
  for (wxMenuItem* item : menu->GetMenuItems()) {
    // Separators and submenu items have no entry in commandOf and would read as command 0, so they
    // are ruled out before the comparison.
    if (!item->IsSeparator() && !item->GetSubMenu() && state->CommandOf(item->GetId()) == command)
      return {menu, item, pos};
    if (wxMenu* sub = item->GetSubMenu()) {
      Found f = FindCommand(state, sub, command);
      if (f.item) return f;
    }
    ++pos;
  }
  return {};
}

Found Locate(MenuState* state, wxMenu* menu, unsigned item, std::uint32_t flags) {
  if (flags & MF_BYPOSITION) {
    // Bar entries are wxMenu objects without a wxMenuItem, so there is no item to return for a
    // position on the bar.
    if (!menu) return {};
    if (item >= menu->GetMenuItemCount()) return {};
    return {menu, menu->FindItemByPosition(item), static_cast<int>(item)};
  }
  // A search by command covers the submenus too; from the bar it goes through each top menu in
  // turn.
  if (menu) return FindCommand(state, menu, static_cast<int>(item));
  for (std::size_t i = 0; i < state->bar->GetMenuCount(); ++i) {
    Found f = FindCommand(state, state->bar->GetMenu(i), static_cast<int>(item));
    if (f.item) return f;
  }
  return {};
}

// GDK key for the shortcut text of a menu item ("Ctrl+N", "F1", "Shift+Del").
bool ParseShortcut(const std::string& text, guint& key, GdkModifierType& mods) {
  // Takes modifiers off the front in whatever order they come, then reads what is left as one key.
  // "Ctrl+Shift+N" leaves "N" with both bits set. On false, key is left untouched.
  std::string rest = text;
  unsigned m = 0;
  for (;;) {
    auto eat = [&](const char* prefix, unsigned bit) {
      const std::size_t n = std::strlen(prefix);
      // Strictly longer than the prefix, so a text that ends in "Ctrl+" keeps something to read as
      // the key and fails there.
      if (rest.size() > n && strncasecmp(rest.c_str(), prefix, n) == 0) {
        rest = rest.substr(n);
        m |= bit;
        return true;
      }
      return false;
    };
    if (eat("Ctrl+", GDK_CONTROL_MASK) || eat("Shift+", GDK_SHIFT_MASK) || eat("Alt+", GDK_MOD1_MASK)) continue;
    break;
  }
  mods = static_cast<GdkModifierType>(m);
  if (rest.size() == 1 && std::isalnum(static_cast<unsigned char>(rest[0]))) {
    // Lower case, since GDK has separate key values for "n" and "N"; Shift is carried by the
    // modifiers.
    key = gdk_unicode_to_keyval(static_cast<guint32>(std::tolower(static_cast<unsigned char>(rest[0]))));
    return true;
  }
  // "F12" gives n = 12 and GDK_KEY_F1 + 11, as the function keys have consecutive values. A lone
  // "F" was already taken as a letter above, and "F25" falls through to the names and fails.
  if ((rest[0] == 'F' || rest[0] == 'f') && rest.size() <= 3) {
    const int n = std::atoi(rest.c_str() + 1);
    if (n >= 1 && n <= 24) {
      key = GDK_KEY_F1 + static_cast<guint>(n - 1);
      return true;
    }
  }
  static const std::pair<const char*, guint> names[] = {
      {"Ins", GDK_KEY_Insert}, {"Insert", GDK_KEY_Insert}, {"Del", GDK_KEY_Delete}, {"Delete", GDK_KEY_Delete},
      {"Enter", GDK_KEY_Return}, {"Esc", GDK_KEY_Escape}, {"Tab", GDK_KEY_Tab}, {"Space", GDK_KEY_space},
      {"Home", GDK_KEY_Home}, {"End", GDK_KEY_End}, {"PgUp", GDK_KEY_Page_Up}, {"PgDn", GDK_KEY_Page_Down},
      {"Backspace", GDK_KEY_BackSpace},
  };
  for (const auto& [name, value] : names)
    if (strcasecmp(rest.c_str(), name) == 0) {
      key = value;
      return true;
    }
  return false;
}

// In a wx label a single ampersand marks the mnemonic letter; a doubled one shows as itself.
std::string DoubleAmpersands(const std::string& text) {
  std::string out;
  for (char c : text) {
    out += c;
    if (c == '&') out += '&';
  }
  return out;
}

// The item's label: the text before the tab; what follows the tab is shown
// beside it and never becomes a toolkit shortcut.
wxMenuItem* MakeItem(MenuState& state, wxMenu* menu, int command, const std::string& text, std::uint32_t flags,
                     wxMenu* sub) {
  // Without a tab, substr(0, npos) takes the whole text as the label.
  const std::size_t tab = text.find('\t');
  const std::string label = text.substr(0, tab);
  const std::string after = tab == std::string::npos ? std::string() : text.substr(tab + 1);
  guint key = 0;
  GdkModifierType mods = GdkModifierType(0);
  const bool shortcut = !after.empty() && ParseShortcut(after, key, mods);
  std::string shown = label;
  // Text that is no known shortcut is added to the label itself, four spaces on. A recognised one
  // is left out here and shown by ShowShortcut instead.
  if (!after.empty() && !shortcut) shown += "    " + DoubleAmpersands(after);
  const int id = wxWindow::NewControlId();
  // The command is kept under a fresh toolkit id, which is how events find their way back to it.
  // Submenu items are left out and so map to 0.
  if (!sub) state.commandOf[id] = command;
  // Created checkable just when MF_CHECKED is set; Finish and GetMenuState therefore ask
  // IsCheckable before touching the check mark.
  wxMenuItem* item = sub ? new wxMenuItem(menu, id, ToToolkit(shown), wxString(), wxITEM_NORMAL, sub)
                         : new wxMenuItem(menu, id, ToToolkit(shown), wxString(),
                                          (flags & MF_CHECKED) ? wxITEM_CHECK : wxITEM_NORMAL);
  // The help string stores the full text, tab included. ShowShortcut and GetMenuString read it
  // back, so it must not be used for anything else.
  item->SetHelp(ToToolkit(text));
  return item;
}

// Sets the key on the GTK label for display; no accelerator is registered, so pressing it does not
// trigger the item. Does nothing while the item has no widget, which makes it harmless to call
// early and repeat later.
void ShowShortcut(wxMenuItem* item) {
  const std::string text = FromToolkit(item->GetHelp());
  const std::size_t tab = text.find('\t');
  if (tab == std::string::npos) return;
  guint key = 0;
  GdkModifierType mods = GdkModifierType(0);
  if (!ParseShortcut(text.substr(tab + 1), key, mods)) return;
  GtkWidget* widget = item->GetMenuItem();
  if (!widget) return;
  GtkWidget* child = gtk_bin_get_child(GTK_BIN(widget));
  if (child && GTK_IS_ACCEL_LABEL(child)) gtk_accel_label_set_accel(GTK_ACCEL_LABEL(child), key, mods);
}

// Call after the item is in its menu, when its widget can exist.
void Finish(wxMenuItem* item, std::uint32_t flags) {
  ShowShortcut(item);
  if (flags & (MF_GRAYED | MF_DISABLED)) item->Enable(false);
  if ((flags & MF_CHECKED) && item->IsCheckable()) item->Check(true);
}

gboolean MenuKeyPress(GtkWidget*, GdkEventKey* event, gpointer frame);

// Passes the window handle rather than the record, so the callback can look the record up and
// notice when it is gone.
void Watch(wxMenu* menu, HWND frame) {
  if (menu->m_menu)
    g_signal_connect(menu->m_menu, "key-press-event", G_CALLBACK(MenuKeyPress), reinterpret_cast<gpointer>(frame));
}

// Recurses for popups, because the wxMenuItem constructor needs the finished submenu. Separators
// are dealt with first and get neither a command nor stored text.
wxMenu* Build(MenuState& state, const std::vector<TMenuItemTemplate>& items, HWND frame) {
  auto* menu = new wxMenu;
  Watch(menu, frame);
  for (const TMenuItemTemplate& t : items) {
    if (t.Flags & MF_SEPARATOR) {
      menu->AppendSeparator();
      continue;
    }
    wxMenu* sub = (t.Flags & MF_POPUP) ? Build(state, t.Items, frame) : nullptr;
    wxMenuItem* item = MakeItem(state, menu, sub ? 0 : t.Id, t.Text, t.Flags, sub);
    menu->Append(item);
    Finish(item, t.Flags);
  }
  return menu;
}

void CloseMenus(MenuState& state) {
  for (std::size_t i = 0; i < state.bar->GetMenuCount(); ++i) {
    wxMenu* m = state.bar->GetMenu(i);
    // Shutting down a menu shell makes sense just for a menu that is on screen.
    if (m->m_menu && gtk_widget_get_visible(m->m_menu)) gtk_menu_shell_deactivate(GTK_MENU_SHELL(m->m_menu));
  }
  state.open = false;
}

gboolean MenuKeyPress(GtkWidget*, GdkEventKey* event, gpointer frame) {
  // FALSE lets GTK go on with the key, so arrows, Return and the rest keep working in the open
  // menu.
  if (event->keyval != GDK_KEY_F1) return FALSE;
  WindowRecord* r = FindRecord(static_cast<HWND>(frame));
  // 0 means that nothing, or an item that opens a submenu, is highlighted.
  if (!r || !r->menu || r->menu->highlighted == 0) return FALSE;
  MenuF1(*r, r->menu->highlighted);
  return TRUE;
}

}  // namespace

bool AttachMenu(WindowRecord& frame, const std::string& menuName) {
  const TMenuTemplate* tmpl = FindMenuTemplate(menuName);
  auto* f = dynamic_cast<wxFrame*>(frame.window);
  // Both tests come before anything is created, so a failure leaves frame.menu as it was.
  if (!tmpl || !f) return false;
  auto* bar = new wxMenuBar;
  frame.menu = new MenuState;
  frame.menu->bar = bar;
  for (const TMenuItemTemplate& t : tmpl->Items) {
    if (t.Flags & MF_POPUP) {
      bar->Append(Build(*frame.menu, t.Items, frame.handle), ToToolkit(t.Text));
    } else {
      // A command straight on the bar: a popup of its own with one item.
      wxMenu* single = Build(*frame.menu, {t}, frame.handle);
      // The bar shows just the part before the tab; the item inside the popup keeps the whole
      // text.
      bar->Append(single, ToToolkit(t.Text.substr(0, t.Text.find('\t'))));
    }
  }
  f->SetMenuBar(bar);
  // The handlers below capture the handle by value and look the record up on each event, since the
  // record or its menu may be gone by then.
  const HWND h = frame.handle;
  // Shortcut labels exist only once the items have their toolkit widgets.
  for (std::size_t i = 0; i < bar->GetMenuCount(); ++i) {
    // A stack of menus still to visit reaches submenus of any depth.
    std::vector<wxMenu*> pending{bar->GetMenu(i)};
    while (!pending.empty()) {
      wxMenu* m = pending.back();
      pending.pop_back();
      for (wxMenuItem* item : m->GetMenuItems()) {
        ShowShortcut(item);
        if (item->GetSubMenu()) pending.push_back(item->GetSubMenu());
      }
    }
  }
  f->Bind(wxEVT_MENU, [h](wxCommandEvent& e) {
    WindowRecord* r = FindRecord(h);
    if (!r || !r->menu) return;
    const int command = r->menu->CommandOf(e.GetId());
    // Ids without a command give 0 and are not delivered.
    if (command > 0) Deliver(h, WM_COMMAND, static_cast<WPARAM>(command), 0);
  });
  f->Bind(wxEVT_MENU_HIGHLIGHT, [h](wxMenuEvent& e) {
    WindowRecord* r = FindRecord(h);
    if (!r || !r->menu) return;
    // Stored before the delivery, so F1 acts on the item the window was last told about.
    r->menu->highlighted = r->menu->CommandOf(e.GetMenuId());
    Deliver(h, WM_MENUSELECT, static_cast<WPARAM>(r->menu->highlighted), 0);
  });
  f->Bind(wxEVT_MENU_OPEN, [h](wxMenuEvent& e) {
    if (WindowRecord* r = FindRecord(h); r && r->menu) r->menu->open = true;
    e.Skip();
  });
  f->Bind(wxEVT_MENU_CLOSE, [h](wxMenuEvent& e) {
    if (WindowRecord* r = FindRecord(h); r && r->menu) {
      r->menu->open = false;
      // With the menu closed, MenuKeyPress finds no item to act on.
      r->menu->highlighted = 0;
    }
    e.Skip();
  });
  f->Bind(wxEVT_DESTROY, [h](wxWindowDestroyEvent& e) {
    e.Skip();
    Registry& reg = TheRegistry();
    for (auto it = reg.refs.begin(); it != reg.refs.end();) {
      if (it->second.frame == h) {
        // The byMenu entry goes first, because its key is built from the ref that the next line
        // erases; that erase returns the iterator to carry on with.
        reg.byMenu.erase({h, it->second.menu});
        it = reg.refs.erase(it);
      } else {
        ++it;
      }
    }
  });
  return true;
}

// Frees the state but not the bar. The null pointer makes Resolve and the event handlers treat the
// window as having no menu.
void ForgetMenuState(WindowRecord& frame) {
  delete frame.menu;
  frame.menu = nullptr;
}

// F1 held on the highlighted item of an open menu: the window hears of it
// as the old platform's menu idle with F1 down; if it asks the menu to
// choose the item (a posted Return), the item's command follows.
void MenuF1(WindowRecord& frame, int command) {
  if (!frame.menu) return;
  // Set before the delivery, so the choice is already pending if the window posts its Return from
  // within the handler.
  frame.menu->choiceOnReturn = command;
  // A negative key state means down. F1 is reported as held during the delivery and then put back
  // as it was.
  const bool wasDown = GetKeyState(VK_F1) < 0;
  SetSimulatedKey(VK_F1, true);
  Deliver(frame.handle, WM_ENTERIDLE, MSGF_MENU, 0);
  SetSimulatedKey(VK_F1, wasDown);
}

// Return reaching the window while a choice is pending: the menu chooses.
bool MenuKey(WindowRecord& frame, int vk) {
  // False leaves the Return to its usual handling.
  if (!frame.menu || vk != VK_RETURN || frame.menu->choiceOnReturn == 0) return false;
  const int command = frame.menu->choiceOnReturn;
  // Cleared before the command goes out, so another Return that arrives during the handler does
  // not choose the item twice.
  frame.menu->choiceOnReturn = 0;
  // The menus close before the command is delivered, so a dialog opened by the handler does not
  // compete with an open menu.
  CloseMenus(*frame.menu);
  Deliver(frame.handle, WM_COMMAND, static_cast<WPARAM>(command), 0);
  return true;
}

void MenuChosen(WindowRecord& frame, int command) {
  if (!frame.menu) return;
  MenuState* state = frame.menu;
  // A null menu searches the whole bar. A command that is missing or disabled is dropped without a
  // message.
  Found f = Locate(state, nullptr, static_cast<unsigned>(command), MF_BYCOMMAND);
  if (!f.item || !f.item->IsEnabled()) return;
  Deliver(frame.handle, WM_COMMAND, static_cast<WPARAM>(command), 0);
}

}  // namespace platform::internal

namespace platform {

using internal::Found;
using internal::MenuState;

// The bar's handle is the pair of the window and a null menu, the form that Resolve reports as the
// bar.
HMENU GetMenu(HWND window) {
  internal::WindowRecord* r = internal::FindRecord(window);
  if (!r || !r->menu) return nullptr;
  return internal::HandleOf(window, nullptr);
}

HMENU GetSubMenu(HMENU handle, int position) {
  MenuState* state = nullptr;
  wxMenu* menu = nullptr;
  HWND frame = nullptr;
  if (!internal::Resolve(handle, state, menu, &frame) || position < 0) return nullptr;
  if (!menu) {
    if (static_cast<std::size_t>(position) >= state->bar->GetMenuCount()) return nullptr;
    return internal::HandleOf(frame, state->bar->GetMenu(static_cast<std::size_t>(position)));
  }
  if (static_cast<std::size_t>(position) >= menu->GetMenuItemCount()) return nullptr;
  // An item that opens no submenu gives a null handle, as does a position out of range above.
  wxMenu* sub = menu->FindItemByPosition(static_cast<std::size_t>(position))->GetSubMenu();
  return sub ? internal::HandleOf(frame, sub) : nullptr;
}

int GetMenuItemCount(HMENU handle) {
  MenuState* state = nullptr;
  wxMenu* menu = nullptr;
  if (!internal::Resolve(handle, state, menu)) return -1;
  return static_cast<int>(menu ? menu->GetMenuItemCount() : state->bar->GetMenuCount());
}

// Answers 0 for a separator and -1 for a submenu, for the bar itself and for a bad position or
// handle.
int GetMenuItemID(HMENU handle, int position) {
  MenuState* state = nullptr;
  wxMenu* menu = nullptr;
  if (!internal::Resolve(handle, state, menu) || !menu || position < 0 ||
      static_cast<std::size_t>(position) >= menu->GetMenuItemCount())
    return -1;
  wxMenuItem* item = menu->FindItemByPosition(static_cast<std::size_t>(position));
  if (item->IsSeparator()) return 0;
  return item->GetSubMenu() ? -1 : state->CommandOf(item->GetId());
}

// Returns the state from before the change, or -1 when there is no such item.
int EnableMenuItem(HMENU handle, unsigned item, std::uint32_t flags) {
  MenuState* state = nullptr;
  wxMenu* menu = nullptr;
  if (!internal::Resolve(handle, state, menu)) return -1;
  const bool enable = !(flags & (MF_GRAYED | MF_DISABLED));
  // Titles on the bar have no wxMenuItem for Locate to find, so they are switched through the bar
  // itself.
  if (!menu && (flags & MF_BYPOSITION)) {
    if (item >= state->bar->GetMenuCount()) return -1;
    const bool was = state->bar->IsEnabledTop(item);
    state->bar->EnableTop(item, enable);
    return was ? static_cast<int>(MF_ENABLED) : static_cast<int>(MF_GRAYED);
  }
  Found f = internal::Locate(state, menu, item, flags);
  if (!f.item) return -1;
  const bool was = f.item->IsEnabled();
  f.item->Enable(enable);
  return was ? static_cast<int>(MF_ENABLED) : static_cast<int>(MF_GRAYED);
}

int GetMenuState(HMENU handle, unsigned item, std::uint32_t flags) {
  MenuState* state = nullptr;
  wxMenu* menu = nullptr;
  if (!internal::Resolve(handle, state, menu)) return -1;
  // For the bar, a lookup by position finds nothing and so answers -1; a lookup by command works.
  Found f = internal::Locate(state, menu, item, flags);
  if (!f.item) return -1;
  // The bits add up: an item that is both disabled and checked gives MF_GRAYED | MF_CHECKED.
  std::uint32_t s = 0;
  if (!f.item->IsEnabled()) s |= MF_GRAYED;
  if (f.item->IsCheckable() && f.item->IsChecked()) s |= MF_CHECKED;
  if (f.item->GetSubMenu()) s |= MF_POPUP;
  if (f.item->IsSeparator()) s |= MF_SEPARATOR;
  return static_cast<int>(s);
}

std::string GetMenuString(HMENU handle, unsigned item, std::uint32_t flags) {
  MenuState* state = nullptr;
  wxMenu* menu = nullptr;
  if (!internal::Resolve(handle, state, menu)) return std::string();
  Found f = internal::Locate(state, menu, item, flags);
  // The text as it was given, with its ampersands and tab, not the label on screen.
  return f.item ? internal::FromToolkit(f.item->GetHelp()) : std::string();
}

bool InsertMenu(HMENU handle, unsigned before, std::uint32_t flags, int newId, std::string_view text) {
  MenuState* state = nullptr;
  wxMenu* menu = nullptr;
  if (!internal::Resolve(handle, state, menu)) return false;
  wxMenu* target = nullptr;
  std::size_t position = 0;
  if (flags & MF_BYPOSITION) {
    if (!menu) return false;
    target = menu;
    // Both -1 and a position past the end mean append; in a menu of 5 items, 9 becomes 5.
    position = (before == static_cast<unsigned>(-1) || before > menu->GetMenuItemCount())
                   ? menu->GetMenuItemCount()
                   : before;
  } else {
    // The new item goes in front of the one found and into that item's own menu, which may be a
    // submenu of the handle's menu.
    Found f = internal::Locate(state, menu, before, MF_BYCOMMAND);
    if (!f.item) return false;
    target = f.parent;
    position = static_cast<std::size_t>(f.position);
  }
  if (flags & MF_SEPARATOR) {
    target->InsertSeparator(position);
    return true;
  }
  wxMenuItem* item = internal::MakeItem(*state, target, newId, std::string(text), flags & ~MF_POPUP, nullptr);
  target->Insert(position, item);
  // After Insert, because the shortcut is written to the widget that the item gets in its menu.
  internal::Finish(item, flags);
  return true;
}

bool AppendMenu(HMENU handle, std::uint32_t flags, int newId, std::string_view text) {
  // The unsigned -1 is InsertMenu's mark for the end. The bar's handle is refused there, because
  // the call is by position.
  return InsertMenu(handle, static_cast<unsigned>(-1), flags | MF_BYPOSITION, newId, text);
}

bool RemoveMenu(HMENU handle, unsigned item, std::uint32_t flags) {
  MenuState* state = nullptr;
  wxMenu* menu = nullptr;
  if (!internal::Resolve(handle, state, menu)) return false;
  Found f = internal::Locate(state, menu, item, flags);
  if (!f.item) return false;
  // Remove just detaches the item and hands it back, so it must be deleted here. A handle to a
  // submenu removed this way no longer resolves, as Resolve cannot find it under the bar.
  delete f.parent->Remove(f.item);
  return true;
}

void DrawMenuBar(HWND window) {
  if (internal::WindowRecord* r = internal::FindRecord(window); r && r->menu) r->menu->bar->Refresh();
}

}  // namespace platform
