/*
 * Carries messages to windows and gives them their default handling. Deliver hands a message to
 * the window's object if it has one, else straight to DefaultProcedure, which tries the control
 * kind's own procedure before the common cases. Control events travel the same way, as WM_COMMAND
 * to the parent through Notify. While a NativeScope is open for a window and message, default
 * handling can mark it so that the toolkit gets the event too.
 */
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>

#include "ControlText.h"
#include "WindowRecord.h"
#include "platform/Application.h"
#include "platform/ControlMessages.h"
#include "platform/Keyboard.h"
#include "platform/MessageBox.h"
#include "platform/Styles.h"
#include "platform/TextBuffer.h"
#include "platform/VirtualKeys.h"
#include "platform/Window.h"
#include "platform/WindowApi.h"

namespace platform::internal {

const wxFont* ResolveFont(WPARAM font);
WPARAM MakeFontHandle(const wxFont& font);
bool MenuKey(WindowRecord& frame, int vk);

namespace {
// Head of a chain of scopes linked through outer. The destructor puts back the scope before it, so
// scopes must end in the reverse order of their making, as locals do.
NativeScope* innermost = nullptr;

bool IsTopLevel(const WindowRecord& record) {
  return record.kind == WindowKind::Frame || record.kind == WindowKind::Dialog;
}

bool Usable(const WindowRecord& record) {
  return record.window->IsEnabled() && record.window->IsShown();
}

// The controls of the top-level window that take part in Tab, in order.
std::vector<WindowRecord*> TabStops(WindowRecord& top) {
  std::vector<WindowRecord*> stops;
  for (HWND h : top.controls) {
    WindowRecord* r = FindRecord(h);
    // Handles without a record are skipped, so a destroyed control does not break the Tab order.
    if (r && (r->style & WS_TABSTOP) && Usable(*r)) stops.push_back(r);
  }
  return stops;
}

void PressButton(WindowRecord& button) { Notify(button, BN_CLICKED); }

void SendCommandToTop(WindowRecord& top, int id) {
  // Looks like a click on a button with this id, though the window has none. The low word is
  // 0xFFFF because there is no handle to give.
  Deliver(top.handle, WM_COMMAND, static_cast<WPARAM>(id), MakeLong(0xFFFF, BN_CLICKED));
}

}  // namespace

NativeScope::NativeScope(HWND w, unsigned m) : window(w), message(m), outer(innermost) { innermost = this; }
NativeScope::~NativeScope() { innermost = outer; }

// Searches from the inside out, so when the same message is nested for the same window, the latest
// scope answers.
NativeScope* CurrentNative(HWND window, unsigned message) {
  for (NativeScope* s = innermost; s; s = s->outer)
    if (s->window == window && s->message == message) return s;
  return nullptr;
}

LRESULT Deliver(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* record = FindRecord(window);
  if (!record) return 0;
  // The message is a local, so its result can still be read if handling destroys the window and
  // its record. A handle with no record gives 0.
  TMessage m{window, message, wParam, lParam, 0};
  if (record->object) {
    record->object->Dispatch(m);
  } else {
    DefaultProcedure(*record, m);
  }
  return m.Result;
}

void Notify(WindowRecord& control, int code) {
  HWND parent = control.parent;
  if (!FindRecord(parent)) return;
  const std::uint16_t low = static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(control.handle) & 0xFFFF);
  // The id is cut to 16 bits, so -1 arrives as 0xFFFF. The low word carries part of the control's
  // handle and is never 0: a handle ending in 0x0000 is sent as 0xFFFF.
  Deliver(parent, WM_COMMAND, static_cast<WPARAM>(control.id & 0xFFFF),
          MakeLong(low ? low : 0xFFFF, static_cast<std::uint16_t>(code)));
}

void EndModalRun(WindowRecord& dialog, int result) {
  // The result is stored even when the modal loop is not running yet, so a dialog ended during its
  // setup is not lost. EndModal itself may be called only while the loop runs.
  dialog.ended = true;
  dialog.result = result;
  auto* window = static_cast<wxDialog*>(dialog.window);
  if (window->IsModal()) window->EndModal(result);
}

HWND TopLevelOf(HWND window) {
  WindowRecord* r = FindRecord(window);
  while (r && !IsTopLevel(*r)) r = FindRecord(r->parent);
  // Null when the handle is unknown or the chain of parents breaks off before a frame or dialog.
  return r ? r->handle : nullptr;
}

bool DialogKey(WindowRecord& control, int vk, bool shift) {
  WindowRecord* top = FindRecord(TopLevelOf(control.handle));
  // Serves controls only: a key that the top-level window itself got is left to the caller.
  if (!top || top == &control) return false;
  switch (vk) {
    case VK_TAB: {
      // The focus moves here, not in the toolkit, which would also stop on
      // the arrow of a combo box with an edit field.
      std::vector<WindowRecord*> stops = TabStops(*top);
      if (stops.empty()) return true;
      int at = -1;
      for (std::size_t i = 0; i < stops.size(); ++i)
        if (stops[i] == &control) at = static_cast<int>(i);
      const int n = static_cast<int>(stops.size());
      // A control that is not a stop itself goes to the first one. Adding n before the remainder
      // keeps it from going negative: with 3 stops, Shift+Tab from 0 gives (0 + 3 - 1) % 3 = 2,
      // and Tab from 2 gives 0.
      int next = at < 0 ? 0 : (shift ? (at + n - 1) % n : (at + 1) % n);
      SetFocus(stops[next]->handle);
      return true;
    }
    case VK_RETURN: {
      if (control.kind == WindowKind::Edit && (control.style & ES_MULTILINE) && (control.style & ES_WANTRETURN))
        return false;
      // The button with the focus beats the default button.
      if (control.kind == WindowKind::Button) {
        PressButton(control);
        return true;
      }
      WindowRecord* target = nullptr;
      for (HWND h : top->controls) {
        WindowRecord* r = FindRecord(h);
        if (r && r->kind == WindowKind::Button && r->defaultButton) { target = r; break; }
      }
      // With no default button, the IDOK button stands in; with neither, the window gets a bare
      // IDOK command.
      if (!target) {
        WindowRecord* ok = FindRecord(GetDlgItem(top->handle, IDOK));
        if (ok && ok->kind == WindowKind::Button) target = ok;
      }
      if (target) {
        // A disabled or hidden target still uses up the key, so Return cannot get round a
        // greyed-out button. Escape does the same with the Cancel button.
        if (Usable(*target)) PressButton(*target);
      } else {
        SendCommandToTop(*top, IDOK);
      }
      return true;
    }
    case VK_ESCAPE: {
      WindowRecord* cancel = FindRecord(GetDlgItem(top->handle, IDCANCEL));
      if (cancel && cancel->kind == WindowKind::Button) {
        if (Usable(*cancel)) PressButton(*cancel);
      } else {
        SendCommandToTop(*top, IDCANCEL);
      }
      return true;
    }
    default:
      return false;
  }
}

void DefaultProcedure(WindowRecord& record, TMessage& m) {
  bool taken = false;
  switch (record.kind) {
    case WindowKind::Edit: taken = EditProcedure(record, m); break;
    case WindowKind::ListBox: taken = ListBoxProcedure(record, m); break;
    case WindowKind::ComboBox: taken = ComboBoxProcedure(record, m); break;
    case WindowKind::Button:
    case WindowKind::CheckBox:
    case WindowKind::RadioButton: taken = ButtonProcedure(record, m); break;
    case WindowKind::ScrollBar: taken = ScrollBarProcedure(record, m); break;
    default: break;
  }
  if (taken) return;
  // Null when no scope is open for this message, for instance when the program sent it itself;
  // there is then no toolkit event to let through.
  NativeScope* scope = CurrentNative(record.handle, m.Message);
  switch (m.Message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      const int vk = static_cast<int>(m.WParam);
      const bool alt = (m.LParam & KF_ALTDOWN_BIT) != 0;
      if (m.Message == WM_SYSKEYDOWN && alt && vk == VK_F4) {
        HWND top = TopLevelOf(record.handle);
        // Alt+F4 goes through WM_SYSCOMMAND and not directly to WM_CLOSE, so the window's object
        // sees it first and the CS_NOCLOSE test below applies.
        if (top) Deliver(top, WM_SYSCOMMAND, SC_CLOSE, 0);
        return;
      }
      // A key the window itself got, with no control to take it. Every
      // top-level window here is a dialog-style one, whose keys the dialog
      // keyboard handling consumes: none reaches the accelerator table.
      if (record.kind == WindowKind::Frame && MenuKey(record, vk)) return;
      if (!alt && DialogKey(record, vk, GetKeyState(VK_SHIFT) < 0)) return;
      if (scope) scope->passToToolkit = true;
      return;
    }
    case WM_SYSCOMMAND:
      // The low four bits of the command are not part of it and are masked off before comparing.
      if ((m.WParam & 0xFFF0) == SC_CLOSE && IsTopLevel(record) && !(record.classStyle & CS_NOCLOSE))
        Deliver(record.handle, WM_CLOSE, 0, 0);
      return;
    case WM_CLOSE:
      if (record.kind == WindowKind::Dialog) {
        // A modal dialog only leaves its loop here; destroying it would pull the window from under
        // the ShowModal call that is still running.
        if (auto* dialog = dynamic_cast<wxDialog*>(record.window); dialog && dialog->IsModal()) {
          EndModalRun(record, IDCANCEL);
        } else {
          record.window->Destroy();
        }
      } else if (record.kind == WindowKind::Frame) {
        record.window->Destroy();
      }
      return;
    case WM_SETTEXT:
      SetControlText(record, m.LParam ? reinterpret_cast<const char*>(m.LParam) : "");
      m.Result = 1;
      return;
    case WM_GETTEXT: {
      char* buffer = reinterpret_cast<char*>(m.LParam);
      // With no buffer or no room, nothing is written and the result stays 0.
      if (!buffer || m.WParam == 0) return;
      m.Result = static_cast<LRESULT>(CopyToBuffer(GetControlText(record), buffer, m.WParam));
      return;
    }
    case WM_GETTEXTLENGTH:
      // Counts the converted text that WM_GETTEXT copies, where a line end is two bytes, so the
      // toolkit's own length would be too small.
      m.Result = static_cast<LRESULT>(GetControlText(record).size());
      return;
    case WM_SETFONT: {
      const wxFont* font = ResolveFont(m.WParam);
      // A handle that gives no usable font changes nothing, so the record keeps its earlier font.
      if (font && font->IsOk()) {
        record.font = m.WParam;
        record.window->SetFont(*font);
        if (m.LParam) record.window->Refresh();
      }
      return;
    }
    case WM_GETFONT:
      // The handle WM_SETFONT gave while it lives, else one for the font
      // the control shows.
      m.Result = record.font != 0 && ResolveFont(record.font) != nullptr
                     ? static_cast<LRESULT>(record.font)
                     : static_cast<LRESULT>(MakeFontHandle(record.window->GetFont()));
      return;
    case DM_GETDEFID: {
      for (HWND h : record.controls) {
        WindowRecord* r = FindRecord(h);
        if (r && r->kind == WindowKind::Button && r->defaultButton) {
          m.Result = MakeLong(static_cast<std::uint16_t>(r->id), 0x534B);  // DC_HASDEFID
          return;
        }
      }
      // With no default button the answer is IDOK, in line with what Return falls back to in
      // DialogKey.
      m.Result = MakeLong(IDOK, 0x534B);
      return;
    }
    default:
      if (scope) scope->passToToolkit = true;
      return;
  }
}

}  // namespace platform::internal
