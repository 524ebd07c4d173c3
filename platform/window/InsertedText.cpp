// What an edit, or the edit field of a combo box, takes of a text the
// toolkit inserts itself: a paste, a drop, what an input method types. The
// field shows what it keeps: a character Windows-1252 has no place for
// shows as the "?" it is stored as, at once.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include <gtk/gtk.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

#include "ControlText.h"
#include "WindowRecord.h"
#include "platform/Cp1252.h"
#include "platform/Styles.h"

namespace platform::internal {
namespace {

std::string_view Given(const gchar* text, gint length) {
  return std::string_view(text, length < 0 ? std::strlen(text) : static_cast<std::size_t>(length));
}

// The toolkit's text as the program holds it.
std::string Held(std::string_view utf8) { return FromToolkit(wxString::FromUTF8(utf8.data(), utf8.size())); }

// A one-line edit: the part before the first line break, without other
// control characters, in the edit's case, as much as fits. The toolkit has
// removed the selection by then.
std::string OneLineInsert(const WindowRecord& r, std::string_view text) {
  std::string kept;
  for (char c : text.substr(0, text.find_first_of("\r\n")))
    if (!IsControlCode(c)) kept += EditCased(r, c);
  if (r.textLimit > 0) kept.resize(std::min<std::size_t>(kept.size(), std::max(0, r.textLimit - EditLength(r))));
  return kept;
}

// A multi-line edit: line breaks and tabs, no other control character, in
// the edit's case, with the toolkit's line feed for each line break. A
// carriage return alone is a line break, as the toolkit shows it: kept as
// it is, it would end a line of a settings file where the text is saved.
// What goes beyond the limit is given back once the toolkit is done.
std::string MultiLineInsert(const WindowRecord& r, std::string_view text) {
  std::string kept;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      kept += '\n';
    } else if (c == '\n' || c == '\t' || !IsControlCode(c)) {
      kept += EditCased(r, c);
    }
  }
  return kept;
}

using Keep = std::string (*)(const WindowRecord&, std::string_view);

// What the window of the handler's data puts in place of the toolkit's
// insert, in the toolkit's text; none when the insert goes in as it is.
std::optional<std::string> Replacement(gpointer data, const gchar* text, gint length, Keep keep) {
  WindowRecord* r = FindRecord(static_cast<HWND>(data));
  if (!r || r->changingText) return std::nullopt;  // the layer's own change is as it must be
  std::string kept = Cp1252ToUtf8(keep(*r, Held(Given(text, length))));
  if (kept == Given(text, length)) return std::nullopt;
  return kept;
}

// A one-line edit's or a combo box's field: Keep gives what it takes of
// the text, as the program holds it.
template <Keep keep>
void OnFieldInsert(GtkEditable* editable, const gchar* text, gint length, gint* position, gpointer data) {
  const std::optional<std::string> kept = Replacement(data, text, length, keep);
  if (!kept) return;
  g_signal_stop_emission_by_name(editable, "insert-text");
  if (kept->empty()) return;
  const auto self = reinterpret_cast<gpointer>(OnFieldInsert<keep>);
  g_signal_handlers_block_by_func(editable, self, data);
  gtk_editable_insert_text(editable, kept->data(), static_cast<gint>(kept->size()), position);
  g_signal_handlers_unblock_by_func(editable, self, data);
}

void OnMultiLineInsert(GtkTextBuffer* buffer, GtkTextIter* location, const gchar* text, gint length,
                       gpointer data) {
  const std::optional<std::string> kept = Replacement(data, text, length, MultiLineInsert);
  if (!kept) return;
  g_signal_stop_emission_by_name(buffer, "insert-text");
  if (kept->empty()) return;
  // The inner insert moves the location past its text, as the toolkit
  // expects of this one.
  g_signal_handlers_block_by_func(buffer, reinterpret_cast<gpointer>(OnMultiLineInsert), data);
  gtk_text_buffer_insert(buffer, location, kept->data(), static_cast<gint>(kept->size()));
  g_signal_handlers_unblock_by_func(buffer, reinterpret_cast<gpointer>(OnMultiLineInsert), data);
}

// A combo box's field keeps its own limit (ComboBoxProcedure.cpp); here it
// only shows what Windows-1252 holds.
std::string ComboFieldInsert(const WindowRecord&, std::string_view text) { return std::string(text); }

}  // namespace

// The toolkit's own limit is not used: it refuses a paste that does not fit
// whole.
void BindEditInserts(WindowRecord& r) {
  GtkWidget* widget = static_cast<GtkWidget*>(static_cast<wxTextCtrl*>(r.window)->GetHandle());
  if (!(r.style & ES_MULTILINE)) {
    if (GTK_IS_EDITABLE(widget))
      g_signal_connect(widget, "insert-text", G_CALLBACK(OnFieldInsert<OneLineInsert>), r.handle);
    return;
  }
  GtkWidget* view = GTK_IS_SCROLLED_WINDOW(widget) ? gtk_bin_get_child(GTK_BIN(widget)) : widget;
  if (GTK_IS_TEXT_VIEW(view))
    g_signal_connect(gtk_text_view_get_buffer(GTK_TEXT_VIEW(view)), "insert-text", G_CALLBACK(OnMultiLineInsert),
                     r.handle);
}

void BindComboFieldInserts(WindowRecord& r) {
  auto* combo = dynamic_cast<wxComboBox*>(r.window);
  GtkWidget* widget = combo ? static_cast<GtkWidget*>(combo->GetHandle()) : nullptr;
  GtkWidget* field = widget && GTK_IS_BIN(widget) ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
  if (field && GTK_IS_EDITABLE(field))
    g_signal_connect(field, "insert-text", G_CALLBACK(OnFieldInsert<ComboFieldInsert>), r.handle);
}

}  // namespace platform::internal
