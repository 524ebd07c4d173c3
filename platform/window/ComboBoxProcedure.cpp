// The combo box's messages, on the toolkit's drop-down (edit field and
// list) or drop-down list (list only).
#include <algorithm>
#include <cstring>

#include <gtk/gtk.h>
#include <wx/choice.h>
#include <wx/combobox.h>

#include "ControlText.h"
#include "NoCase.h"
#include "WindowRecord.h"
#include "platform/ControlMessages.h"
#include "platform/Styles.h"

namespace platform::internal {
namespace {

std::string TextParam(LPARAM p) { return p ? std::string(reinterpret_cast<const char*>(p)) : std::string(); }

// The toolkit's combo box and drop-down list are both choices underneath.
wxChoice* ChoiceOf(const WindowRecord& r) { return dynamic_cast<wxChoice*>(r.window); }
wxComboBox* ComboOf(const WindowRecord& r) { return dynamic_cast<wxComboBox*>(r.window); }
GtkComboBox* GtkComboOf(const WindowRecord& r) { return GTK_COMBO_BOX(r.window->GetHandle()); }

// The toolkit lists each entry of its list as a widget of its own, and
// counts its list by walking it: filled an entry at a time, a list of
// thousands takes minutes and hundreds of megabytes. The layer answers the
// messages from its own entries and fills the toolkit's list in one pass,
// detached from the widget, only when the list is about to be shown. Even
// so the toolkit takes about a second for each thousand rows it drops
// down, and minutes for a whole list of persons: its list holds at most
// kToolkitRows entries, around the chosen entry or the first that starts
// with the typed text.
constexpr int kToolkitRows = 400;

// A text the layer puts into the edit field for the chosen entry; any
// other change of the field is the user's and unchooses the entry.
bool showingChosen = false;

int ToolkitChoice(const WindowRecord& r) {
  const int row = ChoiceOf(r)->GetSelection();
  return row < 0 ? -1 : row + r.comboListFirst;
}

int ToolkitRows(const WindowRecord& r) {
  return std::min(kToolkitRows, static_cast<int>(r.comboEntries.size()) - r.comboListFirst);
}

bool InToolkitList(const WindowRecord& r, int i) {
  return i >= r.comboListFirst && i < r.comboListFirst + ToolkitRows(r);
}

int Chosen(const WindowRecord& r) { return r.comboListStale ? r.comboChosen : ToolkitChoice(r); }

// The entries change: the toolkit's list lags behind from now on, and the
// layer keeps the choice.
void MarkStale(WindowRecord& r) {
  if (r.comboListStale) return;
  r.comboChosen = ToolkitChoice(r);
  r.comboListStale = true;
}

// Replaces the toolkit's rows with those given, with the list detached
// from the widget, so neither the widget nor its popup follows row by row.
void ReplaceToolkitRows(WindowRecord& r, const ComboEntry* entries, int count) {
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
  for (const ComboEntry* e = entries; e != entries + count; ++e)
    gtk_list_store_insert_with_values(store, nullptr, -1, 0, ToToolkit(e->text).utf8_str().data(), -1);
  gtk_combo_box_set_model(box, model);
  g_object_unref(model);
  choice->GTKEnableEvents();
  r.changingText = wasChanging;
}

int Find(const WindowRecord& r, int start, const std::string& text, bool whole) {
  const std::vector<ComboEntry>& entries = r.comboEntries;
  return FindNoCase(static_cast<int>(entries.size()), start, text, whole,
                    [&entries](int i) -> const std::string& { return entries[static_cast<std::size_t>(i)].text; });
}

// Brings the toolkit's list up to the entries, with the chosen one chosen.
void Flush(WindowRecord& r) {
  const int n = static_cast<int>(r.comboEntries.size());
  int around = Chosen(r);
  if (around < 0 && n > kToolkitRows)
    if (wxComboBox* combo = ComboOf(r); combo && !combo->GetValue().empty())
      around = Find(r, -1, FromToolkit(combo->GetValue()), false);
  if (!r.comboListStale) {
    if (around < 0 || InToolkitList(r, around)) return;
    MarkStale(r);
  }
  r.comboListFirst = std::clamp(around - kToolkitRows / 2, 0, std::max(0, n - kToolkitRows));
  ReplaceToolkitRows(r, r.comboEntries.data() + r.comboListFirst, ToolkitRows(r));
  r.comboListStale = false;
  if (r.comboChosen >= 0 && InToolkitList(r, r.comboChosen)) {
    r.changingText = true;
    ChoiceOf(r)->SetSelection(r.comboChosen - r.comboListFirst);
    r.changingText = false;
  }
}

void Choose(WindowRecord& r, int i) {
  const int n = static_cast<int>(r.comboEntries.size());
  if (i < -1 || i >= n) i = -1;
  wxComboBox* combo = ComboOf(r);
  wxChoice* choice = ChoiceOf(r);
  if (i >= 0 && !r.comboListStale && !InToolkitList(r, i)) MarkStale(r);
  r.comboChosen = i;
  // A drop-down list shows what its toolkit list holds.
  if (!combo) Flush(r);
  r.changingText = true;
  if (!r.comboListStale) {
    choice->SetSelection(i < 0 ? -1 : i - r.comboListFirst);
    if (combo && i < 0) combo->ChangeValue(wxString());
  } else {
    showingChosen = true;
    combo->ChangeValue(i < 0 ? wxString() : ToToolkit(r.comboEntries[static_cast<std::size_t>(i)].text));
    showingChosen = false;
  }
  r.changingText = false;
}


// The toolkit greys the arrow of an empty list, and its list is empty
// until shown: the arrow follows the entries instead.
void ShowArrowFor(WindowRecord& r, bool entries) {
  if (ComboOf(r))
    gtk_combo_box_set_button_sensitivity(GtkComboOf(r), entries ? GTK_SENSITIVITY_ON : GTK_SENSITIVITY_AUTO);
}

int Insert(WindowRecord& r, int at, std::string text) {
  std::vector<ComboEntry>& entries = r.comboEntries;
  MarkStale(r);
  if (entries.empty()) ShowArrowFor(r, true);
  entries.insert(entries.begin() + at, ComboEntry{std::move(text), 0});
  if (r.comboChosen >= at) ++r.comboChosen;
  return at;
}

int SortedPosition(const std::vector<ComboEntry>& entries, const std::string& text) {
  auto it = std::upper_bound(entries.begin(), entries.end(), text,
                             [](const std::string& t, const ComboEntry& e) { return LessNoCase(t, e.text); });
  return static_cast<int>(it - entries.begin());
}

void Reset(WindowRecord& r) {
  r.changingText = true;
  GtkTreeModel* model = gtk_combo_box_get_model(GtkComboOf(r));
  if (model && gtk_tree_model_iter_n_children(model, nullptr) > 0) ReplaceToolkitRows(r, nullptr, 0);
  if (wxComboBox* combo = ComboOf(r)) combo->ChangeValue(wxString());
  r.changingText = false;
  if (!r.comboEntries.empty()) ShowArrowFor(r, false);
  r.comboEntries.clear();
  r.comboChosen = -1;
  r.comboListStale = false;
  r.comboListFirst = 0;
}

// The toolkit's entry is about to take text. The limit holds what the user
// types or pastes (a paste keeps what fits); a text set from code, or the
// chosen entry of the list, which the toolkit puts into the emptied field,
// is shown whole.
void OnInsertText(GtkEditable* editable, gchar* text, gint length, gint* position, gpointer handle) {
  WindowRecord* r = FindRecord(static_cast<HWND>(handle));
  auto* combo = r ? dynamic_cast<wxComboBox*>(r->window) : nullptr;
  if (!combo || r->changingText || r->textLimit <= 0) return;
  const glong now = gtk_entry_get_text_length(GTK_ENTRY(editable));
  const glong room = r->textLimit - now;
  if (g_utf8_strlen(text, length) <= room) return;
  const int chosen = Chosen(*r);
  const wxString inserted = wxString::FromUTF8(text, length < 0 ? strlen(text) : static_cast<std::size_t>(length));
  if (now == 0 && chosen >= 0 && inserted == ToToolkit(r->comboEntries[static_cast<std::size_t>(chosen)].text))
    return;
  g_signal_stop_emission_by_name(editable, "insert-text");
  if (room <= 0) return;
  const gchar* end = g_utf8_offset_to_pointer(text, room);
  g_signal_handlers_block_by_func(editable, reinterpret_cast<gpointer>(OnInsertText), handle);
  gtk_editable_insert_text(editable, text, static_cast<gint>(end - text), position);
  g_signal_handlers_unblock_by_func(editable, reinterpret_cast<gpointer>(OnInsertText), handle);
}

// The field changed. While the toolkit's list holds the entries, the
// toolkit itself unchooses its entry when the user edits the field.
void OnEntryChanged(GtkEditable*, gpointer handle) {
  WindowRecord* r = FindRecord(static_cast<HWND>(handle));
  if (r && r->comboListStale && !showingChosen) r->comboChosen = -1;
}

// The list is about to drop down: it gets the entries first.
void OnPopup(GtkComboBox*, gpointer handle) {
  if (WindowRecord* r = FindRecord(static_cast<HWND>(handle))) Flush(*r);
}

// The toolkit steps the choice of a closed box through its own list on the
// arrow keys and the wheel: its list gets the entries first, and is moved
// on when the choice nears one of its ends.
bool StepsTheChoice(const GdkEvent* event) {
  if (event->type == GDK_SCROLL) return true;
  if (event->type != GDK_KEY_PRESS) return false;
  switch (event->key.keyval) {
    case GDK_KEY_Up: case GDK_KEY_Down: case GDK_KEY_KP_Up: case GDK_KEY_KP_Down:
    case GDK_KEY_Page_Up: case GDK_KEY_Page_Down: case GDK_KEY_KP_Page_Up: case GDK_KEY_KP_Page_Down:
    case GDK_KEY_Home: case GDK_KEY_End: case GDK_KEY_KP_Home: case GDK_KEY_KP_End:
      return true;
    default:
      return false;
  }
}

gboolean OnComboEvent(GtkWidget*, GdkEvent* event, gpointer handle) {
  WindowRecord* r = StepsTheChoice(event) ? FindRecord(static_cast<HWND>(handle)) : nullptr;
  if (!r) return FALSE;
  constexpr int kMargin = 40;
  const int chosen = Chosen(*r), first = r->comboListFirst, end = first + ToolkitRows(*r);
  if (!r->comboListStale && chosen >= 0 &&
      ((first > 0 && chosen - first < kMargin) ||
       (end < static_cast<int>(r->comboEntries.size()) && end - chosen <= kMargin)))
    MarkStale(*r);
  Flush(*r);
  return FALSE;
}

// A press on the arrow drops the list down without that signal.
gboolean OnArrowEvent(GtkWidget*, GdkEvent* event, gpointer handle) {
  if (event->type == GDK_BUTTON_PRESS) OnPopup(nullptr, handle);
  return FALSE;
}

void BindArrow(GtkWidget* child, gpointer handle) {
  if (GTK_IS_TOGGLE_BUTTON(child)) g_signal_connect(child, "event", G_CALLBACK(OnArrowEvent), handle);
  else if (GTK_IS_CONTAINER(child)) gtk_container_forall(GTK_CONTAINER(child), BindArrow, handle);
}

}  // namespace

void BindComboBoxList(WindowRecord& r) {
  GtkWidget* widget = static_cast<GtkWidget*>(r.window->GetHandle());
  if (!widget || !GTK_IS_COMBO_BOX(widget)) return;
  g_signal_connect(widget, "popup", G_CALLBACK(OnPopup), r.handle);
  g_signal_connect(widget, "event", G_CALLBACK(OnComboEvent), r.handle);
  gtk_container_forall(GTK_CONTAINER(widget), BindArrow, r.handle);
  GtkWidget* entry = GTK_IS_BIN(widget) ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
  if (entry && GTK_IS_EDITABLE(entry)) g_signal_connect(entry, "changed", G_CALLBACK(OnEntryChanged), r.handle);
}

void ChooseComboEntry(WindowRecord& r, int index) {
  if (ChoiceOf(r)) Choose(r, index);
}

std::string ChosenComboText(const WindowRecord& r) {
  const int chosen = ChoiceOf(r) ? Chosen(r) : -1;
  return chosen >= 0 && chosen < static_cast<int>(r.comboEntries.size())
             ? r.comboEntries[static_cast<std::size_t>(chosen)].text
             : std::string();
}

void BindComboBoxLimit(WindowRecord& r) {
  auto* combo = dynamic_cast<wxComboBox*>(r.window);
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
      const int at = (r.style & CBS_SORT) ? SortedPosition(entries, text) : count;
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
      MarkStale(r);
      entries.erase(entries.begin() + index);
      if (entries.empty()) ShowArrowFor(r, false);
      if (r.comboChosen == index) r.comboChosen = -1;
      else if (r.comboChosen > index) --r.comboChosen;
      // A drop-down list shows its choice from the toolkit's list.
      if (!combo) Flush(r);
      m.Result = count - 1;
      return true;
    case CB_RESETCONTENT: Reset(r); return true;
    case CB_GETCOUNT: m.Result = count; return true;
    case CB_GETCURSEL: {
      const int chosen = Chosen(r);
      m.Result = chosen < 0 ? CB_ERR : chosen;
      return true;
    }
    case CB_SETCURSEL:
      Choose(r, inRange ? index : -1);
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
      if (found >= 0) Choose(r, found);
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
    case CB_SHOWDROPDOWN:
      if (combo) {
        Flush(r);
        if (m.WParam) combo->Popup();
        else combo->Dismiss();
      }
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
