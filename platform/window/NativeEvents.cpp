// Toolkit events become the old platform's messages here: keys, clicks,
// focus changes, button presses and selections.
#include <glib.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include "ControlText.h"
#include "KeyCodes.h"
#include "ListBoxWidget.h"
#include "WindowRecord.h"
#include "platform/ControlMessages.h"
#include "platform/Styles.h"
#include "platform/VirtualKeys.h"

namespace platform::internal {

void EditTextChanged(WindowRecord& record);
void BindEditInserts(WindowRecord& record);
void BindComboBoxLimit(WindowRecord& record);
void BindComboFieldInserts(WindowRecord& record);

namespace {

bool AltWithCharacter(const wxKeyEvent& event) {
  if (!event.AltDown() || event.ControlDown()) return false;
  const int code = event.GetKeyCode();
  return (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9');
}

// What an edit held just before the toolkit is given a key, for the
// character that key may type (see PutBackSelection).
void NoteTextAtKey(HWND handle) {
  WindowRecord* r = FindRecord(handle);
  if (!r || r->kind != WindowKind::Edit) return;
  r->textAtKey = GetControlText(*r);
  EditGetSelection(*r, r->selStartAtKey, r->selEndAtKey);
  r->keyNoted = true;
}

void OnKey(HWND handle, wxKeyEvent& event, bool up) {
  const int vk = VirtualKeyOf(event.GetKeyCode());
  if (vk == 0 || !FindRecord(handle)) {
    // Punctuation has no virtual key here but types all the same.
    if (!up) NoteTextAtKey(handle);
    event.Skip();
    return;
  }
  const bool alt = event.AltDown() || vk == VK_MENU;
  // The event's own state is that before the key: a modifier's own press
  // or release changes it.
  NoteModifiers(vk == VK_CONTROL ? !up : event.ControlDown(), vk == VK_SHIFT ? !up : event.ShiftDown(),
                vk == VK_MENU ? !up : event.AltDown());
  const unsigned message = up ? (alt ? WM_SYSKEYUP : WM_KEYUP) : (alt ? WM_SYSKEYDOWN : WM_KEYDOWN);
  NativeScope scope(handle, message);
  Deliver(handle, message, static_cast<WPARAM>(vk), KeyMessageData(event.AltDown(), up));
  if (!scope.passToToolkit) return;
  if (!up && AltWithCharacter(event)) {
    // Alt with a letter or digit chooses the menu (or the control) that it
    // names, and types nothing, as on the old platform.
    if (WindowRecord* r = FindRecord(handle)) {
      GtkWidget* top = gtk_widget_get_toplevel(r->window->GetHandle());
      if (GTK_IS_WINDOW(top))
        gtk_window_mnemonic_activate(GTK_WINDOW(top), event.GetRawKeyCode(), GDK_MOD1_MASK);
    }
    return;
  }
  if (!up) NoteTextAtKey(handle);
  event.Skip();
}

// When the character is refused, the toolkit still puts the caret where
// the selection began once it is done: the selection is made again after.
gboolean SelectAgain(gpointer data) {
  if (WindowRecord* r = FindRecord(static_cast<HWND>(data))) EditSetSelection(*r, r->selStartAtKey, r->selEndAtKey);
  return G_SOURCE_REMOVE;
}

// The toolkit removes the selection before it tells of the character that
// replaces it. The edit takes a typed character itself, and its validator
// may refuse it: both must find the text as the user saw it. Only the first
// character of the key that was noted can have removed a selection. True
// when the selection was put back.
bool PutBackSelection(WindowRecord& r) {
  const bool noted = r.keyNoted;
  r.keyNoted = false;
  if (!noted || r.selStartAtKey == r.selEndAtKey || GetControlText(r) == r.textAtKey) return false;
  const bool wasModified = r.modified;
  SetControlText(r, r.textAtKey);
  r.modified = wasModified;
  EditSetSelection(r, r.selStartAtKey, r.selEndAtKey);
  return true;
}

void OnChar(HWND handle, wxKeyEvent& event) {
  int code = event.GetUnicodeKey();
  if (code == WXK_NONE) code = event.GetKeyCode();
  if (code <= 0) {
    event.Skip();
    return;
  }
  std::string one;
  if (code < 0x80) {
    one = std::string(1, static_cast<char>(code));
  } else {
    one = FromToolkit(wxString(wxUniChar(code)));
    // A character Windows-1252 has no place for goes on to the toolkit,
    // whose insert the field turns into the "?" it keeps (InsertedText.cpp):
    // that "?" comes back here as the character typed, once.
    if (one.size() != 1 || one == "?") {
      event.Skip();
      return;
    }
  }
  WindowRecord* r = FindRecord(handle);
  if (!r) {
    event.Skip();
    return;
  }
  const bool putBack = r->kind == WindowKind::Edit && PutBackSelection(*r);
  r->keyRefused = false;
  NativeScope scope(handle, WM_CHAR);
  Deliver(handle, WM_CHAR, static_cast<unsigned char>(one[0]), 1);
  if (putBack) {
    if (WindowRecord* after = FindRecord(handle); after && after->keyRefused)
      g_idle_add_full(G_PRIORITY_HIGH, SelectAgain, handle, nullptr);
  }
  if (scope.passToToolkit) event.Skip();
}

void OnFocus(HWND handle, wxFocusEvent& event, bool gained) {
  event.Skip();
  WindowRecord* record = FindRecord(handle);
  if (!record) return;
  HWND other = HandleAtOrAbove(event.GetWindow());
  Deliver(handle, gained ? WM_SETFOCUS : WM_KILLFOCUS, reinterpret_cast<WPARAM>(other), 0);
  record = FindRecord(handle);
  if (!record) return;
  switch (record->kind) {
    case WindowKind::Edit: Notify(*record, gained ? EN_SETFOCUS : EN_KILLFOCUS); break;
    case WindowKind::ComboBox: Notify(*record, gained ? CBN_SETFOCUS : CBN_KILLFOCUS); break;
    case WindowKind::ListBox:
      if (record->style & LBS_NOTIFY) Notify(*record, gained ? LBN_SETFOCUS : LBN_KILLFOCUS);
      break;
    default: break;
  }
}

void OnLeftDown(HWND handle, wxMouseEvent& event) {
  if (!FindRecord(handle)) {
    event.Skip();
    return;
  }
  NativeScope scope(handle, WM_LBUTTONDOWN);
  Deliver(handle, WM_LBUTTONDOWN, 0,
          MakeLong(static_cast<std::uint16_t>(event.GetX()), static_cast<std::uint16_t>(event.GetY())));
  if (scope.passToToolkit) event.Skip();
}

}  // namespace

void BindNativeEvents(WindowRecord& record) {
  wxWindow* w = record.window;
  const HWND h = record.handle;
  const WindowKind kind = record.kind;
  if (kind == WindowKind::Frame || kind == WindowKind::Dialog) {
    w->Bind(wxEVT_CLOSE_WINDOW, [h](wxCloseEvent& event) {
      if (!event.CanVeto() || !FindRecord(h)) {
        event.Skip();
        return;
      }
      event.Veto();
      Deliver(h, WM_CLOSE, 0, 0);
    });
    if (record.client && record.client != w) {
      // Keys that reach the window itself, with no control focused.
      record.client->Bind(wxEVT_KEY_DOWN, [h](wxKeyEvent& e) { OnKey(h, e, false); });
      record.client->Bind(wxEVT_KEY_UP, [h](wxKeyEvent& e) { OnKey(h, e, true); });
    }
    return;
  }
  if (kind == WindowKind::Static || kind == WindowKind::GroupBox) return;

  w->Bind(wxEVT_KEY_DOWN, [h](wxKeyEvent& e) { OnKey(h, e, false); });
  w->Bind(wxEVT_KEY_UP, [h](wxKeyEvent& e) { OnKey(h, e, true); });
  w->Bind(wxEVT_CHAR, [h](wxKeyEvent& e) { OnChar(h, e); });
  w->Bind(wxEVT_SET_FOCUS, [h](wxFocusEvent& e) { OnFocus(h, e, true); });
  w->Bind(wxEVT_KILL_FOCUS, [h](wxFocusEvent& e) { OnFocus(h, e, false); });
  if (kind != WindowKind::ListBox) w->Bind(wxEVT_LEFT_DOWN, [h](wxMouseEvent& e) { OnLeftDown(h, e); });

  switch (kind) {
    case WindowKind::Button:
      w->Bind(wxEVT_BUTTON, [h](wxCommandEvent&) {
        if (WindowRecord* r = FindRecord(h)) Notify(*r, BN_CLICKED);
      });
      break;
    case WindowKind::CheckBox:
      w->Bind(wxEVT_CHECKBOX, [h](wxCommandEvent&) {
        WindowRecord* r = FindRecord(h);
        if (!r) return;
        const std::uint32_t type = r->style & BS_TYPEMASK;
        if (r->className == "button" && (type == BS_CHECKBOX || type == BS_3STATE)) {
          // These do not check themselves: the program does, on BN_CLICKED.
          auto* box = static_cast<wxCheckBox*>(r->window);
          if (box->Is3State()) {
            wxCheckBoxState s = box->Get3StateValue();
            box->Set3StateValue(s == wxCHK_UNCHECKED ? wxCHK_UNDETERMINED
                                : s == wxCHK_CHECKED ? wxCHK_UNCHECKED : wxCHK_CHECKED);
          } else {
            box->SetValue(!box->GetValue());
          }
        }
        Notify(*r, BN_CLICKED);
      });
      break;
    case WindowKind::RadioButton:
      w->Bind(wxEVT_RADIOBUTTON, [h](wxCommandEvent&) {
        if (WindowRecord* r = FindRecord(h)) Notify(*r, BN_CLICKED);
      });
      break;
    case WindowKind::Edit:
      BindEditInserts(record);
      w->Bind(wxEVT_TEXT, [h](wxCommandEvent&) {
        if (WindowRecord* r = FindRecord(h)) EditTextChanged(*r);
      });
      break;
    case WindowKind::ComboBox:
      // The layer makes the choices and drops the list (ComboBoxProcedure.cpp).
      if (dynamic_cast<wxComboBox*>(w)) {
        BindComboBoxLimit(record);
        BindComboFieldInserts(record);
        w->Bind(wxEVT_TEXT, [h](wxCommandEvent&) {
          WindowRecord* r = FindRecord(h);
          if (r && !r->changingText) Notify(*r, CBN_EDITCHANGE);
        });
      }
      break;
    default:
      break;
  }
}

}  // namespace platform::internal
