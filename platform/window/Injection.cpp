/*
 * Drives the program's windows from code as a user at the keyboard and mouse would, and saves
 * pictures of them as PNG files. The Inject functions act inside the process: they send key and
 * button messages through Deliver, or change a control and then notify its parent. The functions
 * ending in Natively go through the toolkit's input simulator instead, so real events have to
 * arrive, which is why they pump afterwards. Any handler may destroy the window it was called for,
 * so handles are checked or looked up again after such calls.
 */
#include "platform/internal/Injection.h"

#include <cairo.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "KeyCodes.h"
#include "ListBoxWidget.h"
#include "MessageQueue.h"
#include "ToolkitControls.h"
#include "WindowRecord.h"
#include "platform/ControlMessages.h"
#include "platform/Styles.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowApi.h"

namespace platform::internal {

void ScrollBarMoved(WindowRecord& record, int code, int thumb);
void MenuF1(WindowRecord& frame, int command);
void MenuChosen(WindowRecord& frame, int command);

namespace {

// Changes the table that GetKeyState consults first. A key let go stays in it as up, and so goes
// on hiding the real keyboard until ReleaseKeys empties the table.
void HoldModifiers(unsigned modifiers, bool down) {
  if (modifiers & kShift) SetSimulatedKey(VK_SHIFT, down);
  if (modifiers & kControl) SetSimulatedKey(VK_CONTROL, down);
  if (modifiers & kAlt) SetSimulatedKey(VK_MENU, down);
}

// The character a key makes, 0 for none.
int CharOf(int vk, unsigned modifiers) {
  // Alt goes first, so Alt+Ctrl+A makes no character. With Ctrl alone, A to Z give the control
  // codes 1 to 26: Ctrl+C is 'C' - 'A' + 1 = 3.
  if (modifiers & kAlt) return 0;
  if (vk >= 'A' && vk <= 'Z') {
    if (modifiers & kControl) return vk - 'A' + 1;
    return (modifiers & kShift) ? vk : vk - 'A' + 'a';
  }
  if (modifiers & kControl) return 0;
  if (vk >= '0' && vk <= '9') return vk;
  switch (vk) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return '\r';
    case VK_BACK: return '\b';
    case VK_ESCAPE: return 0x1B;
    case VK_TAB: return '\t';
    default: return 0;
  }
}

// True when passToToolkit is set on the scope after delivery, which callers take as leave to go on
// with what the key or click does by default. The scope has to exist before Deliver runs and be
// read before it ends.
bool DeliverSynthetic(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) {
  NativeScope scope(window, message);
  scope.synthetic = true;
  Deliver(window, message, wParam, lParam);
  return scope.passToToolkit;
}

void Focus(HWND window) {
  if (GetFocus() != window) {
    // Pumped at once, so that what the focus change sets off is over before the input follows.
    SetFocus(window);
    Pump();
  }
}

}  // namespace

void InjectKeyDown(HWND window, int vk, unsigned modifiers) {
  // The key state is set before the message goes out, so that a handler asking GetKeyState sees
  // the modifiers down.
  HoldModifiers(modifiers, true);
  if (vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU) SetSimulatedKey(vk, true);
  const unsigned message = (modifiers & kAlt) ? WM_SYSKEYDOWN : WM_KEYDOWN;
  const bool defaulted = DeliverSynthetic(window, message, static_cast<WPARAM>(vk), KeyMessageData((modifiers & kAlt) != 0, false));
  const int ch = CharOf(vk, modifiers);
  // The character follows only a key-down that was left to its default, and only if the window
  // outlived it. The last argument is a repeat count of 1.
  if (defaulted && ch && IsWindow(window)) DeliverSynthetic(window, WM_CHAR, static_cast<WPARAM>(ch), 1);
}

// Undoes InjectKeyDown in reverse: the message goes out while the keys still count as down, then
// they are let go. That happens even when the key-down destroyed the window, or Shift would stay
// held for the next input.
void InjectKeyUp(HWND window, int vk, unsigned modifiers) {
  if (IsWindow(window)) {
    const unsigned message = (modifiers & kAlt) ? WM_SYSKEYUP : WM_KEYUP;
    DeliverSynthetic(window, message, static_cast<WPARAM>(vk), KeyMessageData((modifiers & kAlt) != 0, true));
  }
  if (vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU) SetSimulatedKey(vk, false);
  HoldModifiers(modifiers, false);
}

void InjectKey(HWND window, int vk, unsigned modifiers) {
  Focus(window);
  InjectKeyDown(window, vk, modifiers);
  InjectKeyUp(window, vk, modifiers);
}

void InjectText(HWND window, std::string_view text) {
  Focus(window);
  for (char c : text) {
    int vk = 0;
    unsigned modifiers = 0;
    if (c >= 'a' && c <= 'z') vk = c - 'a' + 'A';
    else if (c >= 'A' && c <= 'Z') { vk = c; modifiers = kShift; }
    else if (c >= '0' && c <= '9') vk = c;
    else if (c == ' ') vk = VK_SPACE;
    // Letters, digits and the space go as whole key presses, 'A' as Shift with the key 'A'. Other
    // characters, such as '.', have no key here and arrive as WM_CHAR alone.
    if (vk) {
      InjectKeyDown(window, vk, modifiers);
      InjectKeyUp(window, vk, modifiers);
    } else if (IsWindow(window)) {
      // Through unsigned char, so that a byte such as 0xE9 arrives as 233 and is not sign-extended
      // where char is signed.
      DeliverSynthetic(window, WM_CHAR, static_cast<unsigned char>(c), 1);
    }
  }
}

// The X server's events take a few rounds to arrive.
void Settle() {
  for (int i = 0; i < 20; ++i) Pump();
}

// Turns a point in the widget into screen coordinates: a point at 10 in a widget that lies 30 into
// a top-level window at 200 gives 240. On false, screenX and screenY are left as they were.
bool WidgetPointOnScreen(GtkWidget* widget, int x, int y, int& screenX, int& screenY) {
  if (!widget || !gtk_widget_get_mapped(widget)) return false;
  // Through the top-level window, whether the widget has a window of its
  // own or draws on its parent's.
  GtkWidget* top = gtk_widget_get_toplevel(widget);
  int inTopX = 0, inTopY = 0, originX = 0, originY = 0;
  if (!gtk_widget_translate_coordinates(widget, top, x, y, &inTopX, &inTopY)) return false;
  gdk_window_get_origin(gtk_widget_get_window(top), &originX, &originY);
  screenX = originX + inTopX;
  screenY = originY + inTopY;
  return true;
}

// Pumps until done holds or the time is up. The condition is asked at least twice, the last time
// after the deadline, so it must bear repeated calls. The time is looked at between rounds, and a
// slow round can overrun it.
bool SettleWithin(int milliseconds, const std::function<bool()>& done) {
  // The clock counts microseconds. The product is made in 64 bits, since an int would overflow
  // above some 2147 seconds.
  const gint64 until = g_get_monotonic_time() + gint64{milliseconds} * 1000;
  while (!done() && g_get_monotonic_time() < until) {
    Settle();
    g_usleep(5000);
  }
  return done();
}

void PressKeyNatively(int vk, unsigned modifiers) {
  int key = ToolkitKeyOf(vk);
  // The simulator reads a capital as a shifted key.
  if (key >= 'A' && key <= 'Z') key = key - 'A' + 'a';
  int toolkitModifiers = wxMOD_NONE;
  if (modifiers & kShift) toolkitModifiers |= wxMOD_SHIFT;
  if (modifiers & kControl) toolkitModifiers |= wxMOD_CONTROL;
  if (modifiers & kAlt) toolkitModifiers |= wxMOD_ALT;
  // The simulator names no window: the key goes where the focus is, so FocusNatively comes first.
  wxUIActionSimulator().Char(key, toolkitModifiers);
  Settle();
}

void TypeTextNatively(std::string_view text) {
  // Copied into a string because a string_view need not end in a null, which c_str() guarantees.
  wxUIActionSimulator().Text(std::string(text).c_str());
  Settle();
}

bool FocusNatively(HWND window) {
  WindowRecord* top = FindRecord(TopLevelOf(window));
  if (!top) return false;
  // The top-level window is shown and raised, and those events handled, before the control inside
  // it is given the focus.
  ShowWindow(top->handle, SW_SHOW);
  top->window->Raise();
  Pump();
  SetFocus(window);
  Pump();
  return GetFocus() == window;
}

void InjectClick(HWND control) {
  WindowRecord* r = FindRecord(control);
  if (!r || !r->window->IsEnabled()) return;
  Focus(control);
  // Looked up again, as the pumping in Focus can run handlers that destroy the control.
  r = FindRecord(control);
  if (!r) return;
  const std::uint32_t type = r->style & BS_TYPEMASK;
  switch (r->kind) {
    case WindowKind::CheckBox:
      // A "button" of type BS_CHECKBOX or BS_3STATE leaves its mark to the program and is only
      // notified. Other check boxes move on here, before the notification, so that its handler
      // reads the new state. With three states the round is unchecked, checked, undetermined,
      // unchecked.
      if (!(r->className == "button" && (type == BS_CHECKBOX || type == BS_3STATE))) {
        auto* box = static_cast<wxCheckBox*>(r->window);
        if (box->Is3State()) {
          wxCheckBoxState s = box->Get3StateValue();
          box->Set3StateValue(s == wxCHK_UNCHECKED ? wxCHK_CHECKED
                              : s == wxCHK_CHECKED ? wxCHK_UNDETERMINED : wxCHK_UNCHECKED);
        } else {
          box->SetValue(!box->GetValue());
        }
      }
      Notify(*r, BN_CLICKED);
      break;
    case WindowKind::RadioButton:
      static_cast<wxRadioButton*>(r->window)->SetValue(true);
      Notify(*r, BN_CLICKED);
      break;
    case WindowKind::Button:
      Notify(*r, BN_CLICKED);
      break;
    default:
      break;
  }
}

void InjectListClick(HWND list, int index, bool doubleClick) {
  Focus(list);
  WindowRecord* r = FindRecord(list);
  if (!r) return;
  // The list's own handlers see the mouse message first. If they keep it from the toolkit, no
  // entry is chosen.
  if (!DeliverSynthetic(list, doubleClick ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, 0, 0)) return;
  if ((r = FindRecord(list)))
    if (ListBoxWidget* widget = ListBoxOf(*r)) widget->UserClick(index, doubleClick);
}

void InjectComboSelect(HWND combo, int index) {
  Focus(combo);
  WindowRecord* r = FindRecord(combo);
  if (!r) return;
  // The toolkit puts the chosen entry into the edit field as it does for
  // a choice from the dropped list.
  ChooseComboEntry(*r, index);
  Notify(*r, CBN_SELCHANGE);
  // The handler of the first notification may have closed the dialog, so the second goes out only
  // if the combo box is still there.
  if ((r = FindRecord(combo))) Notify(*r, CBN_SELENDOK);
}

void InjectScroll(HWND bar, int code, int position) {
  WindowRecord* r = FindRecord(bar);
  if (r && r->kind == WindowKind::ScrollBar) ScrollBarMoved(*r, code, position);
}

void InjectMenuF1(HWND frame, int command) {
  if (WindowRecord* r = FindRecord(frame)) MenuF1(*r, command);
}

void InjectMenuCommand(HWND frame, int command) {
  if (WindowRecord* r = FindRecord(frame)) MenuChosen(*r, command);
}

void InjectMouseMove(HWND window) {
  WindowRecord* r = FindRecord(window);
  if (!r) return;
  wxMouseEvent event(wxEVT_MOTION);
  event.SetEventObject(r->window);
  r->window->GetEventHandler()->ProcessEvent(event);
}

void InjectClose(HWND window) {
  WindowRecord* r = FindRecord(window);
  if (!r) return;
  wxCloseEvent event(wxEVT_CLOSE_WINDOW, r->window->GetId());
  event.SetEventObject(r->window);
  // Lets a handler refuse the close, in which case the window stays open.
  event.SetCanVeto(true);
  r->window->GetEventHandler()->ProcessEvent(event);
}

// Runs posted messages, toolkit events and idle work until a round finds nothing to do. Idle work
// can post anew, hence the HasPosted check at the end of the round. The limit of 100 rounds ends
// the loop when messages keep posting others.
void Pump() {
  for (int round = 0; round < 100; ++round) {
    bool any = DeliverPosted();
    if (wxTheApp) {
      wxTheApp->ProcessPendingEvents();
      if (wxTheApp->HasPendingEvents()) any = true;
    }
    while (gtk_events_pending()) {
      gtk_main_iteration_do(FALSE);
      any = true;
    }
    if (wxTheApp) wxTheApp->ProcessIdle();
    if (!any && !HasPosted()) break;
  }
}

bool RenderToolkitWindowToPng(wxWindow* w, const std::string& path) {
  if (!w->IsShown()) w->Show();
  w->Update();
  Pump();
  GtkWidget* widget = static_cast<GtkWidget*>(w->GetHandle());
  if (!widget || !gtk_widget_get_realized(widget)) return false;
  // A change of a control's text may have left a new layout pending until
  // the next frame; drawing before it draws nothing.
  if (GTK_IS_CONTAINER(widget)) gtk_container_check_resize(GTK_CONTAINER(widget));
  const int width = gtk_widget_get_allocated_width(widget);
  const int height = gtk_widget_get_allocated_height(widget);
  if (width <= 0 || height <= 0) return false;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  // A new ARGB32 surface is transparent, so white goes under whatever the widget leaves unpainted.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  gtk_widget_draw(widget, cr);
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

bool RenderToPng(HWND window, const std::string& path) {
  WindowRecord* r = FindRecord(window);
  return r && RenderToolkitWindowToPng(r->window, path);
}

bool RenderHelpViewerToPng(const std::string& path) {
  wxWindow* frame = HelpViewerFrame();
  return frame && RenderToolkitWindowToPng(frame, path);
}

namespace {

// Every window on the screen drawn anew, on its own next frame, and the
// drawing in the X server. Pumping alone may come before a frame is due
// on a busy machine, and the picture would show a half-drawn window.
void DrawEveryShownWindow() {
  Pump();
  // The signal handler keeps a bare pointer to its Painted. Each one is allocated by itself, so
  // its address holds while the vector grows.
  struct Painted {
    GdkFrameClock* clock;
    gulong handler;
    bool done;
  };
  std::vector<std::unique_ptr<Painted>> waits;
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w; w = w->next) {
    GtkWidget* widget = GTK_WIDGET(w->data);
    if (!gtk_widget_get_mapped(widget)) continue;
    GdkFrameClock* clock = gdk_window_get_frame_clock(gtk_widget_get_window(widget));
    if (!clock) continue;
    // The reference keeps the clock alive should its window be destroyed during the wait, as it is
    // still needed for the disconnect.
    auto wait = std::make_unique<Painted>(Painted{GDK_FRAME_CLOCK(g_object_ref(clock)), 0, false});
    wait->handler = g_signal_connect_swapped(clock, "after-paint",
                                             G_CALLBACK(+[](Painted* p) { p->done = true; }), wait.get());
    gtk_widget_queue_draw(widget);
    waits.push_back(std::move(wait));
  }
  g_list_free(windows);
  // With no window to wait for, the condition holds at once. After two seconds the picture is
  // taken regardless.
  SettleWithin(2000, [&] { return std::all_of(waits.begin(), waits.end(), [](const auto& p) { return p->done; }); });
  for (const auto& p : waits) {
    // Disconnected before waits is freed, or a later frame would write through a dangling pointer.
    g_signal_handler_disconnect(p->clock, p->handler);
    g_object_unref(p->clock);
  }
  gdk_display_sync(gdk_display_get_default());
  Pump();
}

}  // namespace

bool RenderScreenToPng(const std::string& path) {
  DrawEveryShownWindow();
  GdkWindow* root = gdk_get_default_root_window();
  GdkPixbuf* shot = gdk_pixbuf_get_from_window(root, 0, 0, gdk_window_get_width(root), gdk_window_get_height(root));
  if (!shot) return false;
  // The first null declines error details, the second ends the list of save options.
  const bool ok = gdk_pixbuf_save(shot, path.c_str(), "png", nullptr, nullptr);
  g_object_unref(shot);
  return ok;
}

void SetKeyState(int vk, bool down) { SetSimulatedKey(vk, down); }
// With the table empty, GetKeyState answers again from the last key event or the keyboard.
void ReleaseKeys() { ClearSimulatedKeys(); }

}  // namespace platform::internal
