// The edit control's own handling of messages and typing.
#include <algorithm>
#include <string>
#include <string_view>

#include <gtk/gtk.h>
#include <wx/textctrl.h>

#include "ControlText.h"
#include "WindowRecord.h"
#include "platform/ControlMessages.h"
#include "platform/Keyboard.h"
#include "platform/Styles.h"
#include "platform/VirtualKeys.h"

namespace platform::internal {
namespace {

wxTextCtrl* TextOf(WindowRecord& r) { return static_cast<wxTextCtrl*>(r.window); }

bool ReadOnly(WindowRecord& r) { return !TextOf(r)->IsEditable(); }

// Scrolls by whole character cells. The last valid position is the upper bound less one page,
// hence the clamp.
void ScrollLines(WindowRecord& r, int lines, int columns) {
  GtkWidget* widget = static_cast<GtkWidget*>(TextOf(r)->GetHandle());
  if (!GTK_IS_SCROLLED_WINDOW(widget)) return;
  auto shift = [](GtkAdjustment* adj, double by) {
    if (!adj) return;
    double v = gtk_adjustment_get_value(adj) + by;
    v = std::clamp(v, gtk_adjustment_get_lower(adj),
                   gtk_adjustment_get_upper(adj) - gtk_adjustment_get_page_size(adj));
    gtk_adjustment_set_value(adj, v);
  };
  const int lineHeight = std::max(1, TextOf(r)->GetCharHeight());
  const int charWidth = std::max(1, TextOf(r)->GetCharWidth());
  shift(gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(widget)), double(lines) * lineHeight);
  shift(gtk_scrolled_window_get_hadjustment(GTK_SCROLLED_WINDOW(widget)), double(columns) * charWidth);
}

// A typed character: the edit takes it itself, so that its text limit,
// its case style and (above it) its validator hold whatever the toolkit does.
bool Type(WindowRecord& r, char ch, bool synthetic) {
  // True means the key is dealt with here, false leaves it to the toolkit. Enter makes a line
  // break only with both ES_MULTILINE and ES_WANTRETURN; otherwise it is swallowed.
  if (ch == '\r') {
    if (!(r.style & ES_MULTILINE) || !(r.style & ES_WANTRETURN)) return true;
    if (!ReadOnly(r)) EditReplaceSelection(r, "\r\n");
    return true;
  }
  if (ch == '\b') {
    // The toolkit does the deleting for a real Backspace; a synthetic one is carried out below.
    if (!synthetic) return false;
    if (ReadOnly(r)) return true;
    int start = 0, end = 0;
    EditGetSelection(r, start, end);
    if (start == end && start > 0) {
      const std::string text = GetControlText(r);
      // A line break is two characters but goes as one: with the caret at 4 in "ab\r\n", back is 2
      // and positions 2 to 4 are deleted.
      const int back = (start >= 2 && text[start - 1] == '\n' && text[start - 2] == '\r') ? 2 : 1;
      EditSetSelection(r, start - back, start);
    }
    EditReplaceSelection(r, "");
    return true;
  }
  // Other control characters do nothing when synthetic; real ones go on to the toolkit.
  if (static_cast<unsigned char>(ch) < 0x20) return synthetic;
  const char cased = EditCased(r, ch);
  // A refused character still returns true, or the toolkit would insert it after all; keyRefused
  // records the refusal.
  if (ReadOnly(r) || !EditReplaceSelection(r, std::string_view(&cased, 1))) r.keyRefused = true;
  return true;
}

// Gives back what goes beyond the limit. Runs after the toolkit has
// finished its change: the text cannot be changed inside its notification.
void CutToLimit(WindowRecord& r) {
  // Compares with lastGoodText to find what was inserted, and shortens that first. With limit 6,
  // old "abcd" and now "abXYZcd", prefix and suffix are 2, kept is 4 and room is 2, so "XYZ"
  // becomes "XY", the text "abXYcd" and the caret 4.
  const std::string now = GetControlText(r);
  if (r.textLimit <= 0 || static_cast<int>(now.size()) <= r.textLimit) return;
  const std::string& old = r.lastGoodText;
  std::size_t prefix = 0;
  while (prefix < old.size() && prefix < now.size() && old[prefix] == now[prefix]) ++prefix;
  std::size_t suffix = 0;
  // Taking prefix off both lengths keeps the two matches from overlapping: from "aa" to "aaa"
  // prefix is 2 and suffix must stay 0.
  while (suffix < old.size() - prefix && suffix < now.size() - prefix &&
         old[old.size() - 1 - suffix] == now[now.size() - 1 - suffix])
    ++suffix;
  std::string inserted = now.substr(prefix, now.size() - prefix - suffix);
  const int kept = static_cast<int>(now.size() - inserted.size());
  const int room = std::max(0, r.textLimit - kept);
  if (static_cast<int>(inserted.size()) > room) inserted.resize(room);
  // A cut between \r and \n would leave half a line break.
  if (!inserted.empty() && inserted.back() == '\r') inserted.pop_back();
  std::string fixed = now.substr(0, prefix) + inserted + now.substr(now.size() - suffix);
  // The kept text alone can exceed the limit, for instance when the limit was set below the length
  // of the old text; then the end goes.
  if (static_cast<int>(fixed.size()) > r.textLimit) fixed.resize(r.textLimit);
  const bool wasModified = r.modified;
  SetControlText(r, fixed);
  r.modified = wasModified;
  const int caret = static_cast<int>(std::min(fixed.size(), prefix + inserted.size()));
  EditSetSelection(r, caret, caret);
}

gboolean CutLater(gpointer data) {
  // Looks the record up by handle, since the window may be gone by the time the idle call runs.
  if (WindowRecord* r = FindRecord(static_cast<HWND>(data))) CutToLimit(*r);
  return G_SOURCE_REMOVE;
}

}  // namespace

// A change the user made with the toolkit (a paste, a deletion). A
// multi-line edit, which the toolkit does not limit, gives back what goes
// beyond its limit.
void EditTextChanged(WindowRecord& r) {
  // Changes made while changingText is set do not count as the user's: no modified flag and no
  // EN_CHANGE from here.
  if (r.changingText) return;
  r.modified = true;
  if (r.textLimit > 0 && (r.style & ES_MULTILINE) && EditLength(r) > r.textLimit) {
    // lastGoodText must stay as it was here: CutToLimit needs the text from before the change to
    // tell what was inserted.
    g_idle_add_full(G_PRIORITY_HIGH, CutLater, r.handle, nullptr);
    return;
  }
  r.lastGoodText = GetControlText(r);
  Notify(r, EN_CHANGE);
}

// Returns true when the message is dealt with, any answer being in m.Result, and false to leave it
// to the caller.
bool EditProcedure(WindowRecord& r, TMessage& m) {
  wxTextCtrl* t = TextOf(r);
  NativeScope* scope = CurrentNative(r.handle, m.Message);
  switch (m.Message) {
    case WM_CHAR: {
      // With no native scope for this message there is no toolkit event to pass on, so the edit
      // does the whole work itself.
      const bool synthetic = !scope || scope->synthetic;
      const bool taken = Type(r, static_cast<char>(m.WParam & 0xFF), synthetic);
      if (!taken && scope) scope->passToToolkit = true;
      return true;
    }
    case WM_KEYDOWN:
      // Ctrl+Insert copies, as in the old platform's edits (Shift+Insert,
      // which pastes, is the toolkit's own).
      if (static_cast<int>(m.WParam) == VK_INSERT && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_SHIFT) >= 0) {
        t->Copy();
        return true;
      }
      if (scope && scope->synthetic && static_cast<int>(m.WParam) == VK_DELETE && !ReadOnly(r)) {
        int start = 0, end = 0;
        EditGetSelection(r, start, end);
        if (start == end) EditSetSelection(r, start, start + 1);
        EditReplaceSelection(r, "");
        return true;
      }
      return false;
    case EM_GETSEL: {
      int start = 0, end = 0;
      EditGetSelection(r, start, end);
      m.Result = MakeLong(static_cast<std::uint16_t>(start), static_cast<std::uint16_t>(end));
      return true;
    }
    case EM_SETSEL: {
      // Read as signed, so 0xFFFF arrives as -1 and not as 65535.
      const int start = static_cast<std::int16_t>(LoWord(m.LParam));
      const int end = static_cast<std::int16_t>(HiWord(m.LParam));
      EditSetSelection(r, start, end);
      return true;
    }
    case EM_REPLACESEL:
      EditReplaceSelection(r, m.LParam ? reinterpret_cast<const char*>(m.LParam) : "");
      return true;
    case EM_LIMITTEXT:
      r.textLimit = static_cast<int>(m.WParam);
      return true;
    case EM_LINESCROLL:
      ScrollLines(r, static_cast<std::int16_t>(LoWord(m.LParam)), static_cast<std::int16_t>(HiWord(m.LParam)));
      return true;
    case EM_GETMODIFY: m.Result = r.modified ? 1 : 0; return true;
    case EM_SETMODIFY: r.modified = m.WParam != 0; return true;
    case EM_GETLINECOUNT: m.Result = std::max(1, t->GetNumberOfLines()); return true;
    case EM_SETREADONLY: t->SetEditable(m.WParam == 0); m.Result = 1; return true;
    case EM_CANUNDO: m.Result = t->CanUndo() ? 1 : 0; return true;
    case EM_UNDO: t->Undo(); m.Result = 1; return true;
    case WM_COPY: t->Copy(); return true;
    case WM_CUT: if (!ReadOnly(r)) t->Cut(); return true;
    case WM_PASTE: if (!ReadOnly(r)) t->Paste(); return true;
    case WM_CLEAR: if (!ReadOnly(r)) EditReplaceSelection(r, ""); return true;
    default: return false;
  }
}

}  // namespace platform::internal
