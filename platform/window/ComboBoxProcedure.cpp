// The combo box's messages, on the toolkit's drop-down (edit field and
// list) or drop-down list (list only).
#include <algorithm>
#include <cstring>

#include <gtk/gtk.h>
#include <wx/choice.h>
#include <wx/combobox.h>

#include "ComboDropList.h"
#include "ControlText.h"
#include "NoCase.h"
#include "WindowRecord.h"
#include "platform/ControlMessages.h"
#include "platform/Styles.h"
#include "platform/internal/Injection.h"

namespace platform::internal {
namespace {

std::string TextParam(LPARAM p) { return p ? std::string(reinterpret_cast<const char*>(p)) : std::string(); }

// The toolkit's combo box and drop-down list are both choices underneath.
wxChoice* ChoiceOf(const WindowRecord& r) { return dynamic_cast<wxChoice*>(r.window); }
wxComboBox* ComboOf(const WindowRecord& r) { return dynamic_cast<wxComboBox*>(r.window); }
GtkComboBox* GtkComboOf(const WindowRecord& r) { return GTK_COMBO_BOX(r.window->GetHandle()); }

// The toolkit lists each entry of its list as a widget of its own, and
// counts its list by walking it: filled an entry at a time, a list of
// thousands takes minutes and hundreds of megabytes, and drops down in
// seconds. The layer answers the messages from its own entries, keeps the
// choice, and drops its own list down (ComboDropList.cpp); the toolkit's
// list of a drop-down list holds the chosen entry alone, for its closed box
// to show, and that of a box with an edit field holds none.

// A text the layer puts into the edit field for the chosen entry; any
// other change of the field is the user's and unchooses the entry.
bool showingChosen = false;

// Replaces the toolkit's rows with those given, with the list detached
// from the widget, so neither the widget nor its popup follows row by row.
void ReplaceToolkitRows(WindowRecord& r, const std::string* text) {
  wxChoice* choice = ChoiceOf(r);
  GtkComboBox* box = GtkComboOf(r);
  GtkTreeModel* model = gtk_combo_box_get_model(box);
  if (!model || !GTK_IS_LIST_STORE(model)) return;
  const bool wasChanging = r.changingText;
  r.changingText = true;
  choice->GTKDisableEvents();
  g_object_ref(model);
  gtk_combo_box_set_model(box, nullptr);
  GtkListStore* store = GTK_LIST_STORE(model);
  gtk_list_store_clear(store);
  if (text) gtk_list_store_insert_with_values(store, nullptr, -1, 0, ToToolkit(*text).utf8_str().data(), -1);
  gtk_combo_box_set_model(box, model);
  g_object_unref(model);
  if (text) gtk_combo_box_set_active(box, 0);
  choice->GTKEnableEvents();
  r.changingText = wasChanging;
}

int Find(const WindowRecord& r, int start, const std::string& text, bool whole) {
  const std::vector<ComboEntry>& entries = r.comboEntries;
  return FindNoCase(static_cast<int>(entries.size()), start, text, whole,
                    [&entries](int i) -> const std::string& { return entries[static_cast<std::size_t>(i)].text; });
}

// The closed box shows the chosen entry.
void ShowChosen(WindowRecord& r) {
  const int i = r.comboChosen;
  const std::string* text = i >= 0 ? &r.comboEntries[static_cast<std::size_t>(i)].text : nullptr;
  wxComboBox* combo = ComboOf(r);
  if (!combo) {
    ReplaceToolkitRows(r, text);
    return;
  }
  r.changingText = true;
  showingChosen = true;
  combo->ChangeValue(text ? ToToolkit(*text) : wxString());
  showingChosen = false;
  r.changingText = false;
}

void Choose(WindowRecord& r, int i) {
  if (i < -1 || i >= static_cast<int>(r.comboEntries.size())) i = -1;
  r.comboChosen = i;
  ShowChosen(r);
}

// The toolkit greys the arrow of an empty list, and its list stays empty:
// the arrow follows the entries instead.
void ShowArrowFor(WindowRecord& r, bool entries) {
  if (ComboOf(r))
    gtk_combo_box_set_button_sensitivity(GtkComboOf(r), entries ? GTK_SENSITIVITY_ON : GTK_SENSITIVITY_AUTO);
}

// A list that is down follows the entries: its mark stays on its entry.
int Insert(WindowRecord& r, int at, std::string text) {
  std::vector<ComboEntry>& entries = r.comboEntries;
  const int mark = ComboListMark(r.handle);
  if (entries.empty()) ShowArrowFor(r, true);
  entries.insert(entries.begin() + at, ComboEntry{std::move(text), 0});
  if (r.comboChosen >= at) ++r.comboChosen;
  ComboListFollows(r, mark >= at ? mark + 1 : mark);
  return at;
}

void Delete(WindowRecord& r, int at) {
  std::vector<ComboEntry>& entries = r.comboEntries;
  const int mark = ComboListMark(r.handle);
  entries.erase(entries.begin() + at);
  if (entries.empty()) ShowArrowFor(r, false);
  // A drop-down list shows no entry then; an edit field keeps its text.
  if (r.comboChosen == at) {
    if (ComboOf(r)) r.comboChosen = -1;
    else Choose(r, -1);
  } else if (r.comboChosen > at) {
    --r.comboChosen;
  }
  ComboListFollows(r, mark == at ? -1 : mark > at ? mark - 1 : mark);
}

void Reset(WindowRecord& r) {
  if (!r.comboEntries.empty()) ShowArrowFor(r, false);
  r.comboEntries.clear();
  Choose(r, -1);
  ComboListFollows(r, -1);
}

// The entry the user takes from the list fills the edit field selected, so
// that what is typed next replaces it, as on the old platform.
void UserTakes(WindowRecord& r, int index) {
  if (!ChoiceOf(r)) return;
  Choose(r, index);
  if (wxComboBox* combo = ComboOf(r)) combo->SelectAll();
}

// The choice from the program; a list that is down marks it.
void ChooseFromProgram(WindowRecord& r, int i) {
  Choose(r, i);
  ComboListFollows(r, r.comboChosen);
}

// The toolkit's entry is about to take text. The limit holds what the user
// types or pastes (a paste keeps what fits); a text set from code, or the
// chosen entry of the list, is shown whole.
void OnInsertText(GtkEditable* editable, gchar* text, gint length, gint* position, gpointer handle) {
  WindowRecord* r = FindRecord(static_cast<HWND>(handle));
  if (!r || !ComboOf(*r) || r->changingText || r->textLimit <= 0) return;
  const glong now = gtk_entry_get_text_length(GTK_ENTRY(editable));
  const glong room = r->textLimit - now;
  if (g_utf8_strlen(text, length) <= room) return;
  g_signal_stop_emission_by_name(editable, "insert-text");
  if (room <= 0) return;
  const gchar* end = g_utf8_offset_to_pointer(text, room);
  g_signal_handlers_block_by_func(editable, reinterpret_cast<gpointer>(OnInsertText), handle);
  gtk_editable_insert_text(editable, text, static_cast<gint>(end - text), position);
  g_signal_handlers_unblock_by_func(editable, reinterpret_cast<gpointer>(OnInsertText), handle);
}

// The user changed the field: no entry is chosen any more.
void OnEntryChanged(GtkEditable*, gpointer handle) {
  WindowRecord* r = FindRecord(static_cast<HWND>(handle));
  if (r && !showingChosen) r->comboChosen = -1;
}

// The toolkit would drop its own list down (its button pressed from the
// keyboard): the layer's drops instead.
void OnPopup(GtkComboBox* box, gpointer handle) {
  g_signal_stop_emission_by_name(box, "popup");
  if (WindowRecord* r = FindRecord(static_cast<HWND>(handle))) DropComboList(*r);
}

// The arrow keys and the wheel step the choice of a closed box; Alt+Down,
// Alt+Up and F4 drop the list down.
int Stepped(const WindowRecord& r, const GdkEvent* event) {
  const int last = static_cast<int>(r.comboEntries.size()) - 1;
  const int now = r.comboChosen;
  const int page = ComboListRows(r) - 1;
  if (event->type == GDK_SCROLL) {
    const GdkEventScroll& s = event->scroll;
    const bool up = s.direction == GDK_SCROLL_UP || (s.direction == GDK_SCROLL_SMOOTH && s.delta_y < 0);
    const bool down = s.direction == GDK_SCROLL_DOWN || (s.direction == GDK_SCROLL_SMOOTH && s.delta_y > 0);
    return up ? now - 1 : down ? now + 1 : now;
  }
  switch (event->key.keyval) {
    case GDK_KEY_Up: case GDK_KEY_KP_Up: return now < 0 ? 0 : now - 1;
    case GDK_KEY_Down: case GDK_KEY_KP_Down: return now + 1;
    case GDK_KEY_Page_Up: case GDK_KEY_KP_Page_Up: return now < 0 ? 0 : now - page;
    case GDK_KEY_Page_Down: case GDK_KEY_KP_Page_Down: return now + page;
    case GDK_KEY_Home: case GDK_KEY_KP_Home: return 0;
    case GDK_KEY_End: case GDK_KEY_KP_End: return last;
    default: return -2;
  }
}

bool DropsTheList(const GdkEventKey& key) {
  const bool alt = (key.state & GDK_MOD1_MASK) != 0;
  switch (key.keyval) {
    case GDK_KEY_F4: return !alt;  // with Alt it closes the window
    case GDK_KEY_Down: case GDK_KEY_KP_Down: case GDK_KEY_Up: case GDK_KEY_KP_Up: return alt;
    default: return false;
  }
}

gboolean OnComboEvent(GtkWidget*, GdkEvent* event, gpointer handle) {
  if (event->type != GDK_KEY_PRESS && event->type != GDK_SCROLL) return FALSE;
  WindowRecord* r = FindRecord(static_cast<HWND>(handle));
  if (!r) return FALSE;
  if (event->type == GDK_KEY_PRESS) {
    if (DropsTheList(event->key)) {
      DropComboList(*r);
      return TRUE;
    }
    if (event->key.state & (GDK_MOD1_MASK | GDK_CONTROL_MASK)) return FALSE;
  } else if (HandleAtOrAbove(wxWindow::FindFocus()) != r->handle) {
    // The wheel is the focused window's, as on the old platform: a box
    // that only lies under the pointer takes no step, nor does the
    // toolkit's own box.
    return TRUE;
  }
  int to = Stepped(*r, event);
  // A drop-down list's typed character goes to the next entry it begins.
  if (to == -2 && event->type == GDK_KEY_PRESS && !ComboOf(*r)) {
    const std::string typed = TypedCharacter(event->key);
    if (typed.empty()) return FALSE;
    to = ComboEntryAfter(*r, r->comboChosen, typed);
    if (to < 0) return TRUE;
  }
  if (to == -2) return FALSE;
  if (!r->comboEntries.empty()) {
    to = std::clamp(to, 0, static_cast<int>(r->comboEntries.size()) - 1);
    if (to != r->comboChosen) UserChoosesComboEntry(r->handle, to);
  }
  return TRUE;
}

// A press on the arrow drops the list down; the toolkit's own goes no
// further. The focus comes to the box as the press would have brought it.
gboolean OnArrowEvent(GtkWidget*, GdkEvent* event, gpointer handle) {
  if (event->type != GDK_BUTTON_PRESS || event->button.button != 1) return FALSE;
  WindowRecord* r = FindRecord(static_cast<HWND>(handle));
  if (!r) return FALSE;
  const HWND h = r->handle;
  r->window->SetFocus();
  if ((r = FindRecord(h))) DropComboList(*r);
  return TRUE;
}

// The toggle button that drops the toolkit's box: its arrow.
void FindArrow(GtkWidget* child, gpointer found) {
  if (GTK_IS_TOGGLE_BUTTON(child)) *static_cast<GtkWidget**>(found) = child;
  else if (GTK_IS_CONTAINER(child)) gtk_container_forall(GTK_CONTAINER(child), FindArrow, found);
}

GtkWidget* ArrowOf(const WindowRecord& r) {
  GtkWidget* arrow = nullptr;
  if (r.window) FindArrow(static_cast<GtkWidget*>(r.window->GetHandle()), &arrow);
  return arrow;
}

}  // namespace

bool ComboArrowOnScreen(HWND combo, int& x, int& y) {
  const WindowRecord* r = FindRecord(combo);
  GtkWidget* arrow = r ? ArrowOf(*r) : nullptr;
  return arrow && WidgetPointOnScreen(arrow, gtk_widget_get_allocated_width(arrow) / 2,
                                      gtk_widget_get_allocated_height(arrow) / 2, x, y);
}

void BindComboBoxList(WindowRecord& r) {
  GtkWidget* widget = static_cast<GtkWidget*>(r.window->GetHandle());
  if (!widget || !GTK_IS_COMBO_BOX(widget)) return;
  g_signal_connect(widget, "popup", G_CALLBACK(OnPopup), r.handle);
  g_signal_connect(widget, "event", G_CALLBACK(OnComboEvent), r.handle);
  if (GtkWidget* arrow = ArrowOf(r)) g_signal_connect(arrow, "event", G_CALLBACK(OnArrowEvent), r.handle);
  GtkWidget* entry = GTK_IS_BIN(widget) ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
  if (entry && GTK_IS_EDITABLE(entry)) g_signal_connect(entry, "changed", G_CALLBACK(OnEntryChanged), r.handle);
}

void ChooseComboEntry(WindowRecord& r, int index) {
  if (ChoiceOf(r)) Choose(r, index);
}

void UserChoosesComboEntry(HWND h, int index) {
  WindowRecord* r = FindRecord(h);
  if (!r) return;
  const bool changed = index != r->comboChosen;
  UserTakes(*r, index);
  if (changed) Notify(*r, CBN_SELCHANGE);
  if ((r = FindRecord(h))) Notify(*r, CBN_SELENDOK);
}

void UserMarksComboEntry(HWND h, int index) {
  WindowRecord* r = FindRecord(h);
  if (!r || !ComboOf(*r) || index < 0 || index == r->comboChosen) return;
  UserTakes(*r, index);
  Notify(*r, CBN_SELCHANGE);
}

int ComboEntryAfter(const WindowRecord& r, int after, const std::string& prefix) {
  return Find(r, after, prefix, false);
}

std::string TypedCharacter(const GdkEventKey& key) {
  if (key.state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)) return {};
  const gunichar c = gdk_keyval_to_unicode(key.keyval);
  if (c < 0x20 || c == 0x7F || !g_unichar_isprint(c)) return {};
  char utf8[8] = {};
  g_unichar_to_utf8(c, utf8);
  return FromToolkit(wxString::FromUTF8(utf8));
}

int TypedComboEntry(const WindowRecord& r) {
  const wxComboBox* combo = ComboOf(r);
  return combo && !combo->GetValue().empty() ? Find(r, -1, FromToolkit(combo->GetValue()), false) : -1;
}

std::string ChosenComboText(const WindowRecord& r) {
  const int chosen = r.comboChosen;
  return chosen >= 0 && chosen < static_cast<int>(r.comboEntries.size())
             ? r.comboEntries[static_cast<std::size_t>(chosen)].text
             : std::string();
}

void BindComboBoxLimit(WindowRecord& r) {
  wxComboBox* combo = ComboOf(r);
  GtkWidget* widget = combo ? static_cast<GtkWidget*>(combo->GetHandle()) : nullptr;
  GtkWidget* entry = widget && GTK_IS_BIN(widget) ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
  if (entry && GTK_IS_EDITABLE(entry)) g_signal_connect(entry, "insert-text", G_CALLBACK(OnInsertText), r.handle);
}

bool ComboBoxProcedure(WindowRecord& r, TMessage& m) {
  wxComboBox* combo = ComboOf(r);
  if (!ChoiceOf(r)) return false;
  std::vector<ComboEntry>& entries = r.comboEntries;
  const int index = static_cast<std::int16_t>(m.WParam & 0xFFFF);
  const int count = static_cast<int>(entries.size());
  const bool inRange = index >= 0 && index < count;
  switch (m.Message) {
    case CB_ADDSTRING: {
      std::string text = TextParam(m.LParam);
      const int at = (r.style & CBS_SORT)
                         ? SortedPositionNoCase(entries, text, [](const ComboEntry& e) -> std::string_view { return e.text; })
                         : count;
      m.Result = Insert(r, at, std::move(text));
      return true;
    }
    case CB_INSERTSTRING:
      m.Result = Insert(r, (index < 0 || index > count) ? count : index, TextParam(m.LParam));
      return true;
    case CB_DELETESTRING:
      if (!inRange) {
        m.Result = CB_ERR;
        return true;
      }
      Delete(r, index);
      m.Result = count - 1;
      return true;
    case CB_RESETCONTENT: Reset(r); return true;
    case CB_GETCOUNT: m.Result = count; return true;
    case CB_GETCURSEL: m.Result = r.comboChosen < 0 ? CB_ERR : r.comboChosen; return true;
    case CB_SETCURSEL:
      ChooseFromProgram(r, inRange ? index : -1);
      m.Result = inRange ? index : CB_ERR;
      return true;
    case CB_GETLBTEXT: {
      if (!inRange || !m.LParam) {
        m.Result = CB_ERR;
        return true;
      }
      const std::string& text = entries[static_cast<std::size_t>(index)].text;
      std::memcpy(reinterpret_cast<char*>(m.LParam), text.c_str(), text.size() + 1);
      m.Result = static_cast<LRESULT>(text.size());
      return true;
    }
    case CB_GETLBTEXTLEN:
      m.Result = inRange ? static_cast<LRESULT>(entries[static_cast<std::size_t>(index)].text.size()) : CB_ERR;
      return true;
    case CB_FINDSTRING: m.Result = Find(r, index, TextParam(m.LParam), false); return true;
    case CB_FINDSTRINGEXACT: m.Result = Find(r, index, TextParam(m.LParam), true); return true;
    case CB_SELECTSTRING: {
      const int found = Find(r, index, TextParam(m.LParam), false);
      if (found >= 0) ChooseFromProgram(r, found);
      m.Result = found;
      return true;
    }
    case CB_LIMITTEXT:
      // Not the toolkit's own limit, which refuses a longer text set from
      // code whole and leaves the field empty (BindComboBoxLimit).
      r.textLimit = static_cast<int>(m.WParam);
      m.Result = 1;
      return true;
    case CB_SETITEMDATA:
      if (!inRange) {
        m.Result = CB_ERR;
        return true;
      }
      entries[static_cast<std::size_t>(index)].data = m.LParam;
      return true;
    case CB_GETITEMDATA: m.Result = inRange ? entries[static_cast<std::size_t>(index)].data : CB_ERR; return true;
    case CB_GETDROPPEDSTATE: m.Result = ComboListDropped(r.handle) ? 1 : 0; return true;
    case CB_SHOWDROPDOWN:
      if (m.WParam) DropComboList(r);
      else CloseComboList(r.handle);
      m.Result = 1;
      return true;
    case CB_GETEDITSEL: {
      long from = 0, to = 0;
      if (combo) combo->GetSelection(&from, &to);
      m.Result = MakeLong(static_cast<std::uint16_t>(from), static_cast<std::uint16_t>(to));
      return true;
    }
    case CB_SETEDITSEL: {
      if (!combo) {
        m.Result = CB_ERR;
        return true;
      }
      const long from = static_cast<std::int16_t>(LoWord(m.LParam));
      const long to = static_cast<std::int16_t>(HiWord(m.LParam));
      const long last = static_cast<long>(combo->GetValue().length());
      if (from < 0) combo->SetInsertionPointEnd();
      else combo->SetSelection(std::min(from, last), to < 0 ? last : std::min(to, last));
      m.Result = 1;
      return true;
    }
    case WM_CHAR: {
      // Typing from the test harness: the toolkit types for the user.
      NativeScope* scope = CurrentNative(r.handle, WM_CHAR);
      if (!combo || !scope || !scope->synthetic) return false;
      const char ch = static_cast<char>(m.WParam & 0xFF);
      if (static_cast<unsigned char>(ch) < 0x20) return true;
      long from = 0, to = 0;
      combo->GetSelection(&from, &to);
      combo->Replace(from, to, ToToolkit(std::string(1, ch)));
      return true;
    }
    default:
      return false;
  }
}

}  // namespace platform::internal
