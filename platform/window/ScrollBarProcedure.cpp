// Scroll-bar controls: the layer keeps the range and position; the
// toolkit bar only shows them. A bar moves only when its owner sets the
// position in answer to the scroll message, as on the old platform.
//
// The user's input is the layer's too, so that it reaches the owner as the
// old bar sent it: an arrow button steps by a line, a press in the trough
// pages towards the pointer, both repeating while held; dragging the thumb
// tracks it; a wheel notch is a line; every action ends with SB_ENDSCROLL.
// The toolkit's own reaction to a press (arrows scrolling smoothly, the
// trough warping the thumb to the pointer) and to the wheel is held back.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtk/gtk.h>
#include <wx/scrolbar.h>

#include "ToolkitControls.h"
#include "WindowRecord.h"
#include "platform/ControlMessages.h"
#include "platform/Styles.h"
#include "platform/VirtualKeys.h"
#include "platform/internal/Injection.h"

namespace platform::internal {

void ShowScrollState(WindowRecord& r) {
  auto* bar = static_cast<wxScrollBar*>(r.window);
  const int range = std::max(1, r.scrollMax - r.scrollMin + 1);
  bar->SetScrollbar(r.scrollPos - r.scrollMin, 1, range, std::max(1, range / 10));
}

void ScrollBarMoved(WindowRecord& r, int code, int thumb) {
  const HWND self = r.handle;
  const unsigned message = (r.style & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
  const std::uint16_t pos = static_cast<std::uint16_t>(thumb);
  Deliver(r.parent, message, static_cast<WPARAM>(code), MakeLong(pos, static_cast<std::uint16_t>(r.id)));
  if (WindowRecord* again = FindRecord(self)) ShowScrollState(*again);
}

// A focused bar's keys, as the old platform's bar took them: each press
// asks the owner to scroll, its release ends the scroll.
bool ScrollBarProcedure(WindowRecord& r, TMessage& m) {
  if (m.Message != WM_KEYDOWN && m.Message != WM_KEYUP) return false;
  int code = 0;
  switch (static_cast<int>(m.WParam)) {
    case VK_LEFT:
    case VK_UP: code = SB_LINEUP; break;
    case VK_RIGHT:
    case VK_DOWN: code = SB_LINEDOWN; break;
    case VK_PRIOR: code = SB_PAGEUP; break;
    case VK_NEXT: code = SB_PAGEDOWN; break;
    case VK_HOME: code = SB_TOP; break;
    case VK_END: code = SB_BOTTOM; break;
    default: return false;
  }
  ScrollBarMoved(r, m.Message == WM_KEYDOWN ? code : SB_ENDSCROLL, r.scrollPos);
  return true;
}

namespace {

// The old bar's rhythm under a held button: a pause, then steady repeats.
constexpr guint kFirstRepeatMs = 400;
constexpr guint kRepeatMs = 100;

GtkWidget* BarWidget(const WindowRecord& r) { return static_cast<GtkWidget*>(r.window->GetHandle()); }

bool Vertical(const WindowRecord& r) { return (r.style & SBS_VERT) != 0; }

// Where a part of the bar lies along it, in pixels from the widget's own
// start: the arrow buttons at both ends of the toolkit's contents (each as
// long as the layer's style makes it), the thumb where the toolkit put it,
// the trough between. The part is named by the code it sends; false when
// it has no room.
bool PartSpan(const WindowRecord& r, int code, int& from, int& to) {
  GtkWidget* widget = BarWidget(r);
  if (!widget || !gtk_widget_get_realized(widget)) return false;
  GdkRectangle contents;
  gtk_range_get_range_rect(GTK_RANGE(widget), &contents);
  int thumbFrom = 0, thumbTo = 0;
  gtk_range_get_slider_range(GTK_RANGE(widget), &thumbFrom, &thumbTo);
  const int start = Vertical(r) ? contents.y : contents.x;
  const int end = start + (Vertical(r) ? contents.height : contents.width);
  switch (code) {
    case SB_LINEUP: from = start, to = start + r.scrollArrow; break;
    case SB_PAGEUP: from = start + r.scrollArrow, to = thumbFrom; break;
    case SB_THUMBTRACK: from = thumbFrom, to = thumbTo; break;
    case SB_PAGEDOWN: from = thumbTo, to = end - r.scrollArrow; break;
    case SB_LINEDOWN: from = end - r.scrollArrow, to = end; break;
    default: return false;
  }
  return from < to;
}

// The part under a point of the widget (its own coordinates): the code it
// sends, -1 for none.
int PartAt(const WindowRecord& r, double x, double y) {
  const int along = static_cast<int>(std::floor(Vertical(r) ? y : x));
  for (int code : {SB_LINEUP, SB_PAGEUP, SB_THUMBTRACK, SB_PAGEDOWN, SB_LINEDOWN}) {
    int from = 0, to = 0;
    if (PartSpan(r, code, from, to) && along >= from && along < to) return code;
  }
  return -1;
}

void StopRepeat(WindowRecord& r) {
  if (r.scrollRepeat) g_source_remove(r.scrollRepeat);
  r.scrollRepeat = 0;
}

// Ends a held press: the owner hears SB_ENDSCROLL once.
void EndHeld(WindowRecord& r) {
  StopRepeat(r);
  r.scrollHeld = -1;
  ScrollBarMoved(r, SB_ENDSCROLL, r.scrollPos);
}

gboolean RepeatHeld(gpointer data);

void ScheduleRepeat(WindowRecord& r, guint after) {
  r.scrollRepeat = g_timeout_add(after, RepeatHeld, r.handle);
}

// While the button stays down the held part scrolls again, as long as the
// pointer is over it: a trough stops paging once the thumb has come under
// the pointer. A release that never came (the pointer taken elsewhere)
// ends the scroll.
gboolean RepeatHeld(gpointer data) {
  WindowRecord* r = FindRecord(static_cast<HWND>(data));
  if (!r) return G_SOURCE_REMOVE;
  r->scrollRepeat = 0;
  GtkWidget* widget = BarWidget(*r);
  GdkWindow* window = gtk_widget_get_window(widget);
  GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gtk_widget_get_display(widget)));
  int x = 0, y = 0;
  GdkModifierType buttons = static_cast<GdkModifierType>(0);
  if (window && pointer) gdk_window_get_device_position(window, pointer, &x, &y, &buttons);
  if (!(buttons & GDK_BUTTON1_MASK)) {
    EndHeld(*r);
    return G_SOURCE_REMOVE;
  }
  GtkAllocation at;
  gtk_widget_get_allocation(widget, &at);
  const HWND self = r->handle;
  const int held = r->scrollHeld;
  if (PartAt(*r, x - at.x, y - at.y) == held) ScrollBarMoved(*r, held, r->scrollPos);
  if ((r = FindRecord(self)) && r->scrollHeld == held) ScheduleRepeat(*r, kRepeatMs);
  return G_SOURCE_REMOVE;
}

gboolean OnPress(GtkWidget* widget, GdkEventButton* event, gpointer data) {
  WindowRecord* r = FindRecord(static_cast<HWND>(data));
  // The old bar took the left button alone; double-click events are its
  // presses once more, already taken.
  if (!r || event->type != GDK_BUTTON_PRESS || event->button != GDK_BUTTON_PRIMARY) return TRUE;
  const HWND self = r->handle;
  if (gtk_widget_get_can_focus(widget) && !gtk_widget_has_focus(widget)) {
    gtk_widget_grab_focus(widget);
    if (!(r = FindRecord(self))) return TRUE;
  }
  const int code = PartAt(*r, event->x, event->y);
  if (code == SB_THUMBTRACK) {
    // The toolkit drags the thumb and tells where (OnChangeValue).
    r->scrollDragging = true;
    r->scrollTracked = r->scrollPos;
    return FALSE;
  }
  if (code < 0 || r->scrollHeld >= 0) return TRUE;
  r->scrollHeld = code;
  ScrollBarMoved(*r, code, r->scrollPos);
  if ((r = FindRecord(self)) && r->scrollHeld == code) ScheduleRepeat(*r, kFirstRepeatMs);
  return TRUE;
}

gboolean OnRelease(GtkWidget*, GdkEventButton* event, gpointer data) {
  WindowRecord* r = FindRecord(static_cast<HWND>(data));
  if (!r || event->button != GDK_BUTTON_PRIMARY) return TRUE;
  if (r->scrollDragging) {
    r->scrollDragging = false;
    const HWND self = r->handle;
    ScrollBarMoved(*r, SB_THUMBPOSITION, r->scrollTracked);
    if ((r = FindRecord(self))) ScrollBarMoved(*r, SB_ENDSCROLL, r->scrollPos);
    return FALSE;  // the toolkit ends its drag
  }
  if (r->scrollHeld >= 0) EndHeld(*r);
  return TRUE;
}

// Every change the toolkit would make itself is refused: the owner moves
// the bar. A dragged thumb's new place is reported as it changes.
gboolean OnChangeValue(GtkRange*, GtkScrollType scroll, double value, gpointer data) {
  WindowRecord* r = FindRecord(static_cast<HWND>(data));
  if (!r || !r->scrollDragging || scroll != GTK_SCROLL_JUMP) return TRUE;
  const int thumb = std::clamp(r->scrollMin + static_cast<int>(std::lround(value)), r->scrollMin, r->scrollMax);
  if (thumb == r->scrollTracked) return TRUE;
  r->scrollTracked = thumb;
  ScrollBarMoved(*r, SB_THUMBTRACK, thumb);
  return TRUE;
}

// One notch is one line, up (or left) towards the start; a smooth wheel's
// part-notches add up to whole ones. Taken before the toolkit's handlers
// see it, which would scroll by several lines.
gboolean OnWheel(GtkWidget*, GdkEvent* any, gpointer data) {
  if (any->type != GDK_SCROLL) return FALSE;
  auto* event = reinterpret_cast<GdkEventScroll*>(any);
  WindowRecord* r = FindRecord(static_cast<HWND>(data));
  if (!r) return TRUE;
  double dx = 0, dy = 0;
  switch (event->direction) {
    case GDK_SCROLL_UP:
    case GDK_SCROLL_LEFT: r->scrollWheel -= 1; break;
    case GDK_SCROLL_DOWN:
    case GDK_SCROLL_RIGHT: r->scrollWheel += 1; break;
    case GDK_SCROLL_SMOOTH:
      if (gdk_event_get_scroll_deltas(any, &dx, &dy))
        r->scrollWheel += dy != 0 ? dy : dx;
      break;
  }
  const HWND self = r->handle;
  while (r && (r->scrollWheel <= -1 || r->scrollWheel >= 1)) {
    const bool up = r->scrollWheel < 0;
    r->scrollWheel += up ? 1 : -1;
    ScrollBarMoved(*r, up ? SB_LINEUP : SB_LINEDOWN, r->scrollPos);
    if ((r = FindRecord(self))) ScrollBarMoved(*r, SB_ENDSCROLL, r->scrollPos);
    r = FindRecord(self);
  }
  return TRUE;
}

// The old bar's look: arrow buttons at both ends, always live, square to
// the bar's thickness and without padding (so that the layer knows how
// long they are), and a thumb as long as they are.
void StyleArrows(WindowRecord& r) {
  const wxSize size = r.window->GetSize();
  r.scrollArrow = std::max(1, Vertical(r) ? size.GetWidth() : size.GetHeight());
  const std::string length = std::to_string(r.scrollArrow) + "px";
  const std::string along = Vertical(r) ? "min-height: " : "min-width: ";
  const std::string across = Vertical(r) ? "min-width: " : "min-height: ";
  const std::string css =
      "scrollbar { -GtkScrollbar-has-backward-stepper: true; -GtkScrollbar-has-forward-stepper: true; }\n"
      "scrollbar button { padding: 0px; margin: 0px; border-width: 0px; color: @theme_fg_color; " +
      along + length + "; " + across + "1px; }\n"
      "scrollbar slider { " + along + length + "; }\n";
  GtkWidget* widget = BarWidget(r);
  GtkCssProvider* provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(widget), GTK_STYLE_PROVIDER(provider),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1);
  g_object_unref(provider);
  gtk_range_set_lower_stepper_sensitivity(GTK_RANGE(widget), GTK_SENSITIVITY_ON);
  gtk_range_set_upper_stepper_sensitivity(GTK_RANGE(widget), GTK_SENSITIVITY_ON);
}

}  // namespace

void BindScrollBarInput(WindowRecord& r) {
  GtkWidget* widget = BarWidget(r);
  if (!widget || !GTK_IS_RANGE(widget)) return;
  StyleArrows(r);
  g_signal_connect(widget, "button-press-event", G_CALLBACK(OnPress), r.handle);
  g_signal_connect(widget, "button-release-event", G_CALLBACK(OnRelease), r.handle);
  g_signal_connect(widget, "change-value", G_CALLBACK(OnChangeValue), r.handle);
  g_signal_connect(widget, "event", G_CALLBACK(OnWheel), r.handle);
}

bool ScrollBarPartOnScreen(HWND bar, int code, int& x, int& y) {
  const WindowRecord* r = FindRecord(bar);
  if (!r || r->kind != WindowKind::ScrollBar) return false;
  GtkWidget* widget = BarWidget(*r);
  if (!gtk_widget_get_mapped(widget)) return false;
  // The thumb the owner has just moved is placed with the next frame's
  // layout; the pointer goes where the bar is about to show it.
  GtkWidget* top = gtk_widget_get_toplevel(widget);
  if (GTK_IS_CONTAINER(top)) gtk_container_check_resize(GTK_CONTAINER(top));
  int from = 0, to = 0;
  if (!PartSpan(*r, code, from, to)) return false;
  const int along = (from + to) / 2;
  return Vertical(*r) ? WidgetPointOnScreen(widget, gtk_widget_get_allocated_width(widget) / 2, along, x, y)
                      : WidgetPointOnScreen(widget, along, gtk_widget_get_allocated_height(widget) / 2, x, y);
}

}  // namespace platform::internal
