/*
 * Reads and writes a control's text through the toolkit window in its record, choosing the toolkit
 * call by the record's kind. Callers deal in bytes with CR LF line ends while a multi-line edit
 * holds lone LFs, so text is converted on the way in and out, and positions are converted by
 * walking the text. The edit functions build on GetControlText and EditGetSelection, so lengths
 * and limits count in the callers' form. Functions that go through TextOf need a record whose
 * window is a wxTextCtrl, since the cast gives null for anything else.
 */
#include "ControlText.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include "platform/Styles.h"

namespace platform::internal {
namespace {

// CR LF (or a lone LF) to the toolkit's LF.
std::string ToLf(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A CR is dropped only in front of an LF: "a\r\nb" becomes "a\nb", but a lone CR stays.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

// Expects the toolkit's form: a CR goes in before each LF without a look at what precedes it, so
// text already in CR LF would get a second CR.
std::string ToCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

wxTextCtrl* TextOf(const WindowRecord& r) { return dynamic_cast<wxTextCtrl*>(r.window); }

bool Multi(const WindowRecord& r) { return (r.style & ES_MULTILINE) != 0; }

// Toolkit position -> old-platform position in the same text.
int ToOld(const wxString& native, long pos) {
  // Each line end before pos adds one. In "ab\ncd" the toolkit's 3, just before the c, becomes 4.
  int lines = 0;
  long i = 0;
  for (auto it = native.begin(); it != native.end() && i < pos; ++it, ++i)
    if (*it == '\n') ++lines;
  return static_cast<int>(pos) + lines;
}

long ToNative(const wxString& native, int pos) {
  long i = 0;
  int old = 0;
  for (auto it = native.begin(); it != native.end(); ++it, ++i) {
    // Stops at the first toolkit position that reaches pos. In "ab\ncd" both 3 (between CR and LF)
    // and 4 give 3, the start of the second line; a pos past the end gives the length.
    if (old >= pos) return i;
    old += (*it == '\n') ? 2 : 1;
  }
  return i;
}

char UpperCp1252(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
  // Accented letters lie 32 apart like the plain ones, so 0xE9 becomes 0xC9. 0xF7 is the division
  // sign, not a letter, and must stay.
  if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 32);
  return c;
}

char LowerCp1252(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  if (u >= 'A' && u <= 'Z') return static_cast<char>(u + 32);
  if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<char>(u + 32);
  return c;
}

}  // namespace

void SetControlText(WindowRecord& r, std::string_view text) {
  wxWindow* w = r.window;
  switch (r.kind) {
    case WindowKind::Frame:
    case WindowKind::Dialog:
      static_cast<wxTopLevelWindow*>(w)->SetTitle(ToToolkit(text));
      return;
    case WindowKind::Static:
      if (auto* label = dynamic_cast<wxStaticText*>(w)) {
        // SetLabelText shows an ampersand as it is; SetLabel would take it as the mark of a
        // shortcut letter.
        if (r.style & SS_NOPREFIX) label->SetLabelText(ToToolkit(text));
        else label->SetLabel(ToToolkit(text));
      }
      return;
    case WindowKind::Edit: {
      std::string value(text);
      // The cut comes before ToLf, so a line end uses up two of the limit. A limit of 0 means
      // none.
      if (r.textLimit > 0 && static_cast<int>(value.size()) > r.textLimit) value.resize(r.textLimit);
      r.changingText = true;
      TextOf(r)->ChangeValue(ToToolkit(Multi(r) ? ToLf(value) : value));
      r.lastGoodText = value;
      r.changingText = false;
      r.modified = false;
      return;
    }
    case WindowKind::ComboBox:
      if (auto* combo = dynamic_cast<wxComboBox*>(w)) {
        r.changingText = true;
        combo->ChangeValue(ToToolkit(text));
        r.changingText = false;
      }
      return;
    case WindowKind::ListBox:
    case WindowKind::ScrollBar:
      return;
    default:
      w->SetLabel(ToToolkit(text));
      return;
  }
}

std::string GetControlText(const WindowRecord& r) {
  wxWindow* w = r.window;
  switch (r.kind) {
    case WindowKind::Frame:
    case WindowKind::Dialog:
      return FromToolkit(static_cast<wxTopLevelWindow*>(w)->GetTitle());
    case WindowKind::Edit: {
      std::string text = FromToolkit(TextOf(r)->GetValue());
      return Multi(r) ? ToCrLf(text) : text;
    }
    case WindowKind::ComboBox:
      if (auto* combo = dynamic_cast<wxComboBox*>(w)) return FromToolkit(combo->GetValue());
      // A box without an edit field is a wxChoice, whose text comes from its chosen entry.
      if (dynamic_cast<wxChoice*>(w)) return ChosenComboText(r);
      return std::string();
    case WindowKind::ListBox:
    case WindowKind::ScrollBar:
      return std::string();
    case WindowKind::Static:
      if (auto* label = dynamic_cast<wxStaticText*>(w)) return FromToolkit(label->GetLabel());
      return std::string();
    default:
      return FromToolkit(w->GetLabel());
  }
}

int EditLength(const WindowRecord& r) { return static_cast<int>(GetControlText(r).size()); }

void EditGetSelection(const WindowRecord& r, int& start, int& end) {
  wxTextCtrl* t = TextOf(r);
  long from = 0, to = 0;
  t->GetSelection(&from, &to);
  // A single-line edit needs no conversion, as its positions are the same in both forms.
  if (!Multi(r)) {
    start = static_cast<int>(from);
    end = static_cast<int>(to);
    return;
  }
  const wxString native = t->GetValue();
  start = ToOld(native, from);
  end = ToOld(native, to);
}

void EditSetSelection(WindowRecord& r, int start, int end) {
  wxTextCtrl* t = TextOf(r);
  const wxString native = t->GetValue();
  const long last = static_cast<long>(native.length());
  // A negative start only drops the selection and leaves the caret where it is. A negative end,
  // further down, means the end of the text, so 0 and -1 select everything.
  if (start < 0) {
    long at = t->GetInsertionPoint();
    t->SetSelection(at, at);
    return;
  }
  long from = Multi(r) ? ToNative(native, start) : std::min<long>(start, last);
  long to = (end < 0) ? last : (Multi(r) ? ToNative(native, end) : std::min<long>(end, last));
  if (to < from) std::swap(from, to);
  t->SetSelection(from, to);
}

bool EditReplaceSelection(WindowRecord& r, std::string_view text) {
  wxTextCtrl* t = TextOf(r);
  std::string insert(text);
  if (r.textLimit > 0) {
    int start = 0, end = 0;
    EditGetSelection(r, start, end);
    // The selected text is about to go, so its length counts as free: with a limit of 10, 8 bytes
    // held and 3 selected, 10 - (8 - 3) leaves room for 5.
    const int room = r.textLimit - (EditLength(r) - (end - start));
    if (room <= 0 && !insert.empty()) return false;
    if (static_cast<int>(insert.size()) > room) {
      insert.resize(room);
      // Never split a line end.
      if (!insert.empty() && insert.back() == '\r') insert.pop_back();
    }
  }
  long from = 0, to = 0;
  // Replace takes the toolkit's own positions, so they are read afresh here and not taken from
  // EditGetSelection.
  t->GetSelection(&from, &to);
  r.changingText = true;
  t->Replace(from, to, ToToolkit(Multi(r) ? ToLf(insert) : insert));
  r.changingText = false;
  r.lastGoodText = GetControlText(r);
  r.modified = true;
  return true;
}

std::string EditTextAfterTyping(const WindowRecord& r, char ch) {
  std::string text = GetControlText(r);
  int start = 0, end = 0;
  EditGetSelection(r, start, end);
  // std::string::replace throws when the start lies past the end, so both positions are held
  // inside the text, and end never falls before start.
  start = std::clamp(start, 0, static_cast<int>(text.size()));
  end = std::clamp(end, start, static_cast<int>(text.size()));
  // Only the new character is cased: typing x over the b of "abc" gives "aXc" with ES_UPPERCASE.
  text.replace(start, end - start, 1, EditCased(r, ch));
  return text;
}

char EditCased(const WindowRecord& r, char ch) {
  if (r.style & ES_UPPERCASE) return UpperCp1252(ch);
  if (r.style & ES_LOWERCASE) return LowerCp1252(ch);
  return ch;
}

}  // namespace platform::internal
