/*
 * Offers window functions in the style of the Windows API on top of toolkit windows. A handle is
 * first turned into its record, and where there is none the queries answer with false, 0, an empty
 * value or null, and the setters do nothing. Messages and texts are passed on to the layer's
 * internal functions. A scroll bar's range and position live in the record, and the control is
 * refreshed from there after each change.
 */
#include "platform/WindowApi.h"

#include <algorithm>
#include <cmath>

#include <wx/scrolbar.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include "ControlText.h"
#include "MessageQueue.h"
#include "ToolkitControls.h"
#include "WindowRecord.h"
#include "platform/ControlMessages.h"
#include "platform/Window.h"

namespace platform {

using internal::FindRecord;
using internal::WindowRecord;

LRESULT SendMessage(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) {
  return internal::Deliver(window, message, wParam, lParam);
}

bool PostMessage(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) {
  // The handle is checked at posting time only; the window can be gone by the time the message is
  // taken from the queue.
  if (!FindRecord(window)) return false;
  internal::PostToQueue(window, message, wParam, lParam);
  return true;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, unsigned message, WPARAM wParam, LPARAM lParam) {
  return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}

bool IsWindow(HWND window) { return FindRecord(window) != nullptr; }

std::string GetClassName(HWND window) {
  WindowRecord* r = FindRecord(window);
  return r ? r->className : std::string();
}

HWND GetParent(HWND window) {
  WindowRecord* r = FindRecord(window);
  return r ? r->parent : nullptr;
}

HWND GetDlgItem(HWND dialog, int id) {
  WindowRecord* r = FindRecord(dialog);
  if (!r) return nullptr;
  // Only the window's own list is searched, and when ids repeat the first in template order wins.
  for (HWND h : r->controls) {
    WindowRecord* c = FindRecord(h);
    if (c && c->id == id) return h;
  }
  return nullptr;
}

int GetDlgCtrlID(HWND control) {
  WindowRecord* r = FindRecord(control);
  return r ? r->id : 0;
}

void SetWindowText(HWND window, std::string_view text) {
  if (WindowRecord* r = FindRecord(window)) internal::SetControlText(*r, text);
}

std::string GetWindowText(HWND window) {
  WindowRecord* r = FindRecord(window);
  return r ? internal::GetControlText(*r) : std::string();
}

void SetDlgItemText(HWND dialog, int id, std::string_view text) { SetWindowText(GetDlgItem(dialog, id), text); }
std::string GetDlgItemText(HWND dialog, int id) { return GetWindowText(GetDlgItem(dialog, id)); }

bool EnableWindow(HWND window, bool enable) {
  WindowRecord* r = FindRecord(window);
  if (!r) return false;
  // The result is the earlier state, not success: true means it was disabled. The toolkit also
  // counts a window as disabled while its parent is.
  const bool wasDisabled = !r->window->IsEnabled();
  r->window->Enable(enable);
  return wasDisabled;
}

bool IsWindowEnabled(HWND window) {
  WindowRecord* r = FindRecord(window);
  return r && r->window->IsEnabled();
}

void ShowWindow(HWND window, int command) {
  // Any command other than SW_HIDE simply shows the window.
  if (WindowRecord* r = FindRecord(window)) r->window->Show(command != SW_HIDE);
}

bool IsWindowVisible(HWND window) {
  WindowRecord* r = FindRecord(window);
  return r && r->window->IsShown();
}

// The focus can sit on an inner part of a control that has no record, so the nearest registered
// window above it answers.
HWND GetFocus() { return internal::HandleAtOrAbove(wxWindow::FindFocus()); }

HWND SetFocus(HWND window) {
  // Read before anything changes, since the caller gets the previous focus.
  HWND before = GetFocus();
  WindowRecord* r = FindRecord(window);
  if (!r) return before;
  // As on the old platform, the focus brings its top-level window forward.
  if (auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(r->window)); top && !top->IsActive()) {
    if (top->IsShown()) top->Raise();
  }
  r->window->SetFocus();
  return before;
}

HWND GetActiveWindow() {
  for (wxWindow* top : wxTopLevelWindows)
    if (static_cast<wxTopLevelWindow*>(top)->IsActive())
      if (WindowRecord* r = internal::RecordOf(top)) return r->handle;
  // With no active registered top-level window, the one holding the focus stands in.
  return internal::TopLevelOf(GetFocus());
}

void CheckDlgButton(HWND dialog, int id, unsigned check) {
  SendMessage(GetDlgItem(dialog, id), BM_SETCHECK, check, 0);
}

unsigned IsDlgButtonChecked(HWND dialog, int id) {
  return static_cast<unsigned>(SendMessage(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0));
}

void SetScrollRange(HWND window, int bar, int minPos, int maxPos, bool) {
  WindowRecord* r = FindRecord(window);
  if (!r || bar != SB_CTL || r->kind != internal::WindowKind::ScrollBar) return;
  // std::clamp needs its limits in order. A range given as 10 to 0 becomes 0 to 10, and a position
  // of 50 then moves to 10.
  if (maxPos < minPos) std::swap(minPos, maxPos);
  r->scrollMin = minPos;
  r->scrollMax = maxPos;
  r->scrollPos = std::clamp(r->scrollPos, minPos, maxPos);
  internal::ShowScrollState(*r);
}

void GetScrollRange(HWND window, int bar, int* minPos, int* maxPos) {
  WindowRecord* r = FindRecord(window);
  const bool ok = r && bar == SB_CTL && r->kind == internal::WindowKind::ScrollBar;
  // Both outputs are optional, and on a refused call they are set to 0 rather than left untouched.
  if (minPos) *minPos = ok ? r->scrollMin : 0;
  if (maxPos) *maxPos = ok ? r->scrollMax : 0;
}

int SetScrollPos(HWND window, int bar, int pos, bool) {
  WindowRecord* r = FindRecord(window);
  if (!r || bar != SB_CTL || r->kind != internal::WindowKind::ScrollBar) return 0;
  const int before = r->scrollPos;
  // The position is held inside the range, while the return value is the one before the change.
  r->scrollPos = std::clamp(pos, r->scrollMin, r->scrollMax);
  internal::ShowScrollState(*r);
  return before;
}

int GetScrollPos(HWND window, int bar) {
  WindowRecord* r = FindRecord(window);
  if (!r || bar != SB_CTL || r->kind != internal::WindowKind::ScrollBar) return 0;
  return r->scrollPos;
}

TRect GetWindowRect(HWND window) {
  WindowRecord* r = FindRecord(window);
  if (!r) return {};
  const wxRect rect = r->window->GetRect();
  // The toolkit's right and bottom are the last pixels inside, so one is added: left 10 and width
  // 50 give 59, returned as 60.
  return {rect.GetLeft(), rect.GetTop(), rect.GetRight() + 1, rect.GetBottom() + 1};
}

void MapDialogRect(HWND dialog, TRect& rect) {
  WindowRecord* r = FindRecord(dialog);
  if (!r) return;
  // A horizontal unit is a quarter of the base width, a vertical one an eighth of the base height.
  // With bases 6 and 13, 10 units make 15 and, rounded from 16.25, 16 pixels.
  auto x = [&](int v) { return static_cast<int>(std::lround(v * r->baseX / 4)); };
  auto y = [&](int v) { return static_cast<int>(std::lround(v * r->baseY / 8)); };
  rect = {x(rect.Left), y(rect.Top), x(rect.Right), y(rect.Bottom)};
}

bool DestroyWindow(HWND window) {
  WindowRecord* r = FindRecord(window);
  if (!r) return false;
  // A window with an object is destroyed through it, so that the object drops its handle too.
  if (TWindowsObject* object = r->object) {
    object->Destroy();
    return true;
  }
  // Taken out first, because the record ends when the window is forgotten.
  wxWindow* w = r->window;
  internal::ForgetWindow(w);
  w->Destroy();
  return true;
}

}  // namespace platform
