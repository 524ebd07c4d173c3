// The combo box's messages, on the toolkit's drop-down (edit field and
// list) or drop-down list (list only).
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

int Find(wxItemContainer* items, int start, const std::string& text, bool whole) {
  return FindNoCase(static_cast<int>(items->GetCount()), start, text, whole,
                    [items](int i) { return FromToolkit(items->GetString(static_cast<unsigned>(i))); });
}

int SortedPosition(wxItemContainer* items, const std::string& text) {
  const int n = static_cast<int>(items->GetCount());
  for (int i = 0; i < n; ++i)
    if (LessNoCase(text, FromToolkit(items->GetString(static_cast<unsigned>(i))))) return i;
  return n;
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
  const int chosen = combo->GetSelection();
  const wxString inserted = wxString::FromUTF8(text, length < 0 ? strlen(text) : static_cast<std::size_t>(length));
  if (now == 0 && chosen >= 0 && inserted == combo->GetString(static_cast<unsigned>(chosen))) return;
  g_signal_stop_emission_by_name(editable, "insert-text");
  if (room <= 0) return;
  const gchar* end = g_utf8_offset_to_pointer(text, room);
  g_signal_handlers_block_by_func(editable, reinterpret_cast<gpointer>(OnInsertText), handle);
  gtk_editable_insert_text(editable, text, static_cast<gint>(end - text), position);
  g_signal_handlers_unblock_by_func(editable, reinterpret_cast<gpointer>(OnInsertText), handle);
}

}  // namespace

void BindComboBoxLimit(WindowRecord& r) {
  auto* combo = dynamic_cast<wxComboBox*>(r.window);
  GtkWidget* widget = combo ? static_cast<GtkWidget*>(combo->GetHandle()) : nullptr;
  GtkWidget* entry = widget && GTK_IS_BIN(widget) ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
  if (entry && GTK_IS_EDITABLE(entry)) g_signal_connect(entry, "insert-text", G_CALLBACK(OnInsertText), r.handle);
}

bool ComboBoxProcedure(WindowRecord& r, TMessage& m) {
  auto* combo = dynamic_cast<wxComboBox*>(r.window);
  auto* choice = dynamic_cast<wxChoice*>(r.window);
  wxItemContainer* items = combo ? static_cast<wxItemContainer*>(combo) : static_cast<wxItemContainer*>(choice);
  if (!items) return false;
  const int index = static_cast<std::int16_t>(m.WParam & 0xFFFF);
  const int count = static_cast<int>(items->GetCount());
  auto select = [&](int i) {
    r.changingText = true;
    if (combo) {
      combo->SetSelection(i);
      if (i < 0) combo->ChangeValue(wxString());
    } else {
      choice->SetSelection(i);
    }
    r.changingText = false;
  };
  switch (m.Message) {
    case CB_ADDSTRING: {
      const std::string text = TextParam(m.LParam);
      const int at = (r.style & CBS_SORT) ? SortedPosition(items, text) : count;
      m.Result = static_cast<int>(items->Insert(ToToolkit(text), static_cast<unsigned>(at)));
      return true;
    }
    case CB_INSERTSTRING: {
      const int at = (index < 0 || index > count) ? count : index;
      m.Result = static_cast<int>(items->Insert(ToToolkit(TextParam(m.LParam)), static_cast<unsigned>(at)));
      return true;
    }
    case CB_DELETESTRING:
      if (index < 0 || index >= count) {
        m.Result = CB_ERR;
        return true;
      }
      items->Delete(static_cast<unsigned>(index));
      m.Result = count - 1;
      return true;
    case CB_RESETCONTENT:
      r.changingText = true;
      items->Clear();
      if (combo) combo->ChangeValue(wxString());
      r.changingText = false;
      return true;
    case CB_GETCOUNT: m.Result = count; return true;
    case CB_GETCURSEL: {
      const int sel = combo ? combo->GetSelection() : choice->GetSelection();
      m.Result = sel < 0 ? CB_ERR : sel;
      return true;
    }
    case CB_SETCURSEL:
      if (index < 0 || index >= count) {
        select(-1);
        m.Result = CB_ERR;
        return true;
      }
      select(index);
      m.Result = index;
      return true;
    case CB_GETLBTEXT: {
      if (index < 0 || index >= count || !m.LParam) {
        m.Result = CB_ERR;
        return true;
      }
      const std::string text = FromToolkit(items->GetString(static_cast<unsigned>(index)));
      std::memcpy(reinterpret_cast<char*>(m.LParam), text.c_str(), text.size() + 1);
      m.Result = static_cast<LRESULT>(text.size());
      return true;
    }
    case CB_GETLBTEXTLEN:
      m.Result = (index < 0 || index >= count)
                     ? CB_ERR
                     : static_cast<LRESULT>(FromToolkit(items->GetString(static_cast<unsigned>(index))).size());
      return true;
    case CB_FINDSTRING: m.Result = Find(items, index, TextParam(m.LParam), false); return true;
    case CB_FINDSTRINGEXACT: m.Result = Find(items, index, TextParam(m.LParam), true); return true;
    case CB_SELECTSTRING: {
      const int found = Find(items, index, TextParam(m.LParam), false);
      if (found >= 0) select(found);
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
      if (index < 0 || index >= count) {
        m.Result = CB_ERR;
        return true;
      }
      items->SetClientData(static_cast<unsigned>(index), reinterpret_cast<void*>(m.LParam));
      return true;
    case CB_GETITEMDATA:
      m.Result = (index < 0 || index >= count)
                     ? CB_ERR
                     : reinterpret_cast<LRESULT>(items->GetClientData(static_cast<unsigned>(index)));
      return true;
    case CB_SHOWDROPDOWN:
      if (combo) {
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
