// The toolkit's own drop-down builds a widget for every row before it
// shows one, and its other style makes the X server refuse a window of a
// long list: the layer draws the dropped list itself, from the box's
// entries, only the rows in view. The keyboard focus stays in the box; while
// the list is down it holds the toolkit's grab, so the dialog's keys and
// clicks come to it first.
#include "ComboDropList.h"

#include <algorithm>

#include <gtk/gtk.h>
#include <wx/dcclient.h>
#include <wx/gdicmn.h>
#include <wx/popupwin.h>
#include <wx/settings.h>
#include <wx/vlbox.h>

#include "KeyCodes.h"
#include "platform/ControlMessages.h"
#include "platform/VirtualKeys.h"
#include "platform/internal/Injection.h"
#include "platform/internal/ToolkitWindow.h"

namespace platform::internal {
namespace {

constexpr int kMinRows = 8, kMaxRows = 30;

int RowHeight(const wxWindow& box) {
  wxClientDC dc(const_cast<wxWindow*>(&box));
  dc.SetFont(box.GetFont());
  return dc.GetCharHeight() + 4;
}

class DropPopup;

// The one list that is down, if any.
struct Dropped {
  HWND combo = nullptr;
  DropPopup* popup = nullptr;
  gulong eventHandler = 0;
  GtkWidget* dialog = nullptr;  // the box's top-level window
  gulong focusHandler = 0;
  guint focusCheck = 0;  // the idle that looks where the focus went
};
Dropped dropped;

void TakeUp(int choice, bool choose);
void Release();
gboolean OnDialogFocusOut(GtkWidget*, GdkEvent*, gpointer);

class DropList : public wxVListBox {
 public:
  DropList(wxWindow* parent, HWND combo)
      : wxVListBox(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE), combo_(combo) {
    SetSelectionBackground(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    // A list of thousands shows its bar at once, not when the pointer moves.
    if (GtkWidget* scrolled = static_cast<GtkWidget*>(GetHandle()); GTK_IS_SCROLLED_WINDOW(scrolled))
      gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(scrolled), FALSE);
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) { SetSelection(RowAt(e.GetY())); });
    Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& e) { SetSelection(RowAt(e.GetY())); });
    Bind(wxEVT_MOTION, [this](wxMouseEvent& e) {
      const int row = RowAt(e.GetY());
      if (row >= 0 && row != GetSelection()) SetSelection(row);
    });
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) {
      const int row = RowAt(e.GetY());
      if (row >= 0) TakeUp(row, true);
    });
  }

  void Fill(int count, int rowHeight) {
    rowHeight_ = rowHeight;
    SetItemCount(static_cast<std::size_t>(count));
  }
  void Mark(int row) {
    SetSelection(row);
    if (row >= 0) ScrollToRow(static_cast<std::size_t>(row));
  }
  // Moves the mark by delta rows, or to the first (kFirst) or last (kLast).
  static constexpr int kFirst = -1000000, kLast = 1000000;
  void Move(int delta) {
    const int count = static_cast<int>(GetItemCount());
    if (count == 0) return;
    const int now = GetSelection();
    int row = delta == kFirst ? 0 : delta == kLast ? count - 1 : now < 0 ? 0 : now + delta;
    MarkInView(std::clamp(row, 0, count - 1));
  }
  // Marks the row (-1: none), brought into view at the nearer edge, not at
  // the top as the list would put it.
  void MarkInView(int row) {
    const int top = static_cast<int>(GetVisibleRowsBegin());
    if (row >= 0 && row < top) ScrollToRow(static_cast<std::size_t>(row));
    else if (row >= top + FullRows()) ScrollToRow(static_cast<std::size_t>(row - FullRows() + 1));
    SetSelection(row);
    RefreshAll();
  }
  int PageRows() const { return std::max(1, FullRows() - 1); }
  // The middle of the row's left part on the screen; false out of view.
  bool RowOnScreen(int row, wxPoint& at) const {
    const int top = static_cast<int>(GetVisibleRowsBegin());
    if (row < top || row >= top + FullRows() || row >= static_cast<int>(GetItemCount())) return false;
    at = ClientToScreen(wxPoint(10, (row - top) * rowHeight_ + rowHeight_ / 2));
    return true;
  }
  void ReleasedAt(const wxPoint& onScreen) {
    const wxPoint at = ScreenToClient(onScreen);
    const int row = GetClientRect().Contains(at) ? RowAt(at.y) : -1;
    if (row >= 0) TakeUp(row, true);
  }

 private:
  int FullRows() const { return std::max(1, GetClientSize().GetHeight() / std::max(1, rowHeight_)); }
  int RowAt(int y) const {
    const int row = static_cast<int>(GetVisibleRowsBegin()) + (rowHeight_ > 0 ? y / rowHeight_ : 0);
    return y >= 0 && row < static_cast<int>(GetItemCount()) ? row : -1;
  }
  wxCoord OnMeasureItem(std::size_t) const override { return rowHeight_; }
  void OnDrawItem(wxDC& dc, const wxRect& rect, std::size_t n) const override {
    const WindowRecord* r = FindRecord(combo_);
    if (!r || n >= r->comboEntries.size()) return;
    dc.SetFont(GetFont());
    dc.SetTextForeground(
        wxSystemSettings::GetColour(IsSelected(n) ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_LISTBOXTEXT));
    dc.DrawText(ToToolkit(r->comboEntries[n].text), rect.x + 3, rect.y + (rect.height - dc.GetCharHeight()) / 2);
  }

  HWND combo_;
  int rowHeight_ = 16;
};

// The box's popup, made on its first drop and kept, hidden, until the box
// goes: a child of the box, it goes with it.
class DropPopup : public wxPopupWindow {
 public:
  explicit DropPopup(wxWindow* box)
      : wxPopupWindow(box, wxBORDER_SIMPLE), list(new DropList(this, HandleAtOrAbove(box))) {
    list->SetFont(box->GetFont());
    Bind(wxEVT_SIZE, [this](wxSizeEvent&) { list->SetSize(GetClientSize()); });
    Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& e) {
      if (e.GetEventObject() == this && dropped.popup == this) Release();
      e.Skip();
    });
  }
  DropList* list;
};

GtkWidget* WidgetOf(wxWindow* w) { return static_cast<GtkWidget*>(w->GetHandle()); }

// Lets go of the grab; the popup stays as it is.
void Release() {
  if (!dropped.popup) return;
  GtkWidget* widget = WidgetOf(dropped.popup);
  if (dropped.eventHandler) g_signal_handler_disconnect(widget, dropped.eventHandler);
  if (dropped.focusHandler) g_signal_handler_disconnect(dropped.dialog, dropped.focusHandler);
  if (dropped.focusCheck) g_source_remove(dropped.focusCheck);
  gtk_grab_remove(widget);
  dropped = Dropped{};
}

bool Alt(const GdkEventKey& key) { return (key.state & GDK_MOD1_MASK) != 0; }

// A key that types, while the list is down: into the box's edit field, as
// were the list up, the mark following its text; in a drop-down list, to
// the next entry the character begins. False for any other key.
bool OnTyping(const GdkEventKey& key) {
  WindowRecord* r = FindRecord(dropped.combo);
  if (!r || !r->window) return false;
  GtkWidget* box = WidgetOf(r->window);
  GtkWidget* edit = GTK_IS_COMBO_BOX(box) && gtk_combo_box_get_has_entry(GTK_COMBO_BOX(box))
                        ? gtk_bin_get_child(GTK_BIN(box)) : nullptr;
  const bool erases = key.keyval == GDK_KEY_BackSpace || key.keyval == GDK_KEY_Delete || key.keyval == GDK_KEY_KP_Delete;
  const std::string typed = TypedCharacter(key);
  if (typed.empty() && !(edit && erases)) return false;
  if (!edit) {
    const int next = ComboEntryAfter(*r, dropped.popup->list->GetSelection(), typed);
    if (next >= 0) dropped.popup->list->MarkInView(next);
    return true;
  }
  const HWND combo = dropped.combo;
  GdkEventKey copy = key;
  gtk_widget_event(edit, reinterpret_cast<GdkEvent*>(&copy));
  // The parent, told of the change, may have taken the list up.
  if (dropped.combo == combo && (r = FindRecord(combo))) dropped.popup->list->MarkInView(TypedComboEntry(*r));
  return true;
}

// Moves the mark; in a box with an edit field the field takes the marked
// entry at once, as the old platform's did.
void MoveMark(int delta) {
  DropList* list = dropped.popup->list;
  list->Move(delta);
  UserMarksComboEntry(dropped.combo, list->GetSelection());
}

// The list taken up, the key goes on to the box as the keyboard sent it:
// Tab moves the focus on (Shift+Tab back), as one Tab in the dialog does,
// and Alt+F4 closes the window.
void TakeUpAndPassOn(const GdkEventKey& key, int virtualKey, bool choose) {
  const HWND combo = dropped.combo;
  TakeUp(choose ? dropped.popup->list->GetSelection() : -1, choose);
  if (!FindRecord(combo)) return;
  const bool alt = Alt(key);
  NoteModifiers((key.state & GDK_CONTROL_MASK) != 0, (key.state & GDK_SHIFT_MASK) != 0, alt);
  const unsigned message = alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
  NativeScope scope(combo, message);
  Deliver(combo, message, static_cast<WPARAM>(virtualKey), KeyMessageData(alt, false));
}

gboolean OnKey(const GdkEventKey& key) {
  DropList* list = dropped.popup->list;
  switch (key.keyval) {
    case GDK_KEY_Up: case GDK_KEY_KP_Up:
    case GDK_KEY_Down: case GDK_KEY_KP_Down:
      if (Alt(key)) TakeUp(list->GetSelection(), true);
      else MoveMark(key.keyval == GDK_KEY_Up || key.keyval == GDK_KEY_KP_Up ? -1 : 1);
      break;
    case GDK_KEY_Page_Up: case GDK_KEY_KP_Page_Up: MoveMark(-list->PageRows()); break;
    case GDK_KEY_Page_Down: case GDK_KEY_KP_Page_Down: MoveMark(list->PageRows()); break;
    case GDK_KEY_Home: case GDK_KEY_KP_Home: MoveMark(DropList::kFirst); break;
    case GDK_KEY_End: case GDK_KEY_KP_End: MoveMark(DropList::kLast); break;
    case GDK_KEY_F4:
      if (Alt(key)) TakeUpAndPassOn(key, VK_F4, false);
      else TakeUp(list->GetSelection(), true);
      break;
    case GDK_KEY_Return: case GDK_KEY_KP_Enter: case GDK_KEY_ISO_Enter: TakeUp(list->GetSelection(), true); break;
    case GDK_KEY_Tab: case GDK_KEY_KP_Tab: case GDK_KEY_ISO_Left_Tab: TakeUpAndPassOn(key, VK_TAB, true); break;
    case GDK_KEY_Escape: TakeUp(-1, false); break;
    default: OnTyping(key); break;
  }
  return TRUE;
}

// Everything the grab brings: keys, and clicks anywhere in the program.
// A click outside the list takes it up and goes no further.
gboolean OnGrabbedEvent(GtkWidget* popup, GdkEvent* event, gpointer) {
  if (!dropped.popup) return FALSE;
  switch (event->type) {
    case GDK_KEY_PRESS: return OnKey(event->key);
    case GDK_KEY_RELEASE: return TRUE;
    case GDK_FOCUS_CHANGE:
      if (!event->focus_change.in) OnDialogFocusOut(nullptr, nullptr, nullptr);
      return FALSE;
    case GDK_BUTTON_PRESS: case GDK_2BUTTON_PRESS: case GDK_3BUTTON_PRESS: case GDK_BUTTON_RELEASE: case GDK_SCROLL: {
      GdkWindow* at = event->any.window ? gdk_window_get_toplevel(event->any.window) : nullptr;
      if (at == gtk_widget_get_window(popup)) return FALSE;
      if (event->type == GDK_BUTTON_PRESS) TakeUp(-1, false);
      // The press that dropped the list, dragged onto a row.
      if (event->type == GDK_BUTTON_RELEASE && event->button.button == 1)
        dropped.popup->list->ReleasedAt(
            wxPoint(static_cast<int>(event->button.x_root), static_cast<int>(event->button.y_root)));
      return TRUE;
    }
    default:
      return FALSE;
  }
}

void TakeUp(int choice, bool choose) {
  const HWND combo = dropped.combo;
  wxPopupWindow* popup = dropped.popup;
  if (!popup) return;
  Release();
  popup->Hide();
  if (choose && choice >= 0) {
    UserChoosesComboEntry(combo, choice);
  } else if (WindowRecord* r = FindRecord(combo)) {
    Notify(*r, CBN_SELENDCANCEL);
  }
  if (WindowRecord* r = FindRecord(combo)) Notify(*r, CBN_CLOSEUP);
}

// The keyboard left the box's window or the list. Without a window manager
// the X server's focus follows the pointer, so the pointer moving onto the
// list takes it from the window into the list; the list is taken up only
// once the focus is in neither, when the queued focus events are all in.
gboolean CheckFocus(gpointer) {
  dropped.focusCheck = 0;
  if (dropped.popup && !gtk_window_is_active(GTK_WINDOW(dropped.dialog)) &&
      !gtk_window_is_active(GTK_WINDOW(WidgetOf(dropped.popup))))
    TakeUp(-1, false);
  return G_SOURCE_REMOVE;
}

gboolean OnDialogFocusOut(GtkWidget*, GdkEvent*, gpointer) {
  if (!dropped.focusCheck) dropped.focusCheck = g_idle_add(CheckFocus, nullptr);
  return FALSE;
}

// Under the box, else above it where the screen ends below.
void PlaceUnder(wxWindow& popup, const wxWindow& box) {
  const wxPoint at = box.GetScreenPosition();
  const int below = at.y + box.GetSize().GetHeight();
  const int height = popup.GetSize().GetHeight();
  const int y = below + height > wxGetDisplaySize().GetHeight() && at.y >= height ? at.y - height : below;
  popup.Move(at.x, y);
}

// A row for each entry, as many in view as the box's extent allows (and
// no more than there are), under the box.
void Fit(DropPopup& popup, const WindowRecord& combo) {
  const wxWindow& box = *combo.window;
  const int count = static_cast<int>(combo.comboEntries.size());
  const int rowHeight = RowHeight(box);
  const int rows = std::clamp(count, 1, ComboListRows(combo));
  popup.list->Fill(count, rowHeight);
  const wxSize frame = popup.GetSize() - popup.GetClientSize();
  popup.SetSize(wxSize(box.GetSize().GetWidth(), rows * rowHeight + frame.GetHeight()));
  popup.list->SetSize(popup.GetClientSize());
  PlaceUnder(popup, box);
}

DropPopup* PopupOf(wxWindow* box) {
  for (wxWindow* child : box->GetChildren())
    if (auto* popup = dynamic_cast<DropPopup*>(child)) return popup;
  return nullptr;
}

}  // namespace

int ComboListRows(const WindowRecord& r) {
  const int fromTemplate = r.window ? (r.comboListHeight - r.window->GetSize().GetHeight()) / RowHeight(*r.window) : 0;
  return std::clamp(fromTemplate, kMinRows, kMaxRows);
}

void DropComboList(WindowRecord& r) {
  if (!r.window || dropped.combo == r.handle) return;
  if (dropped.combo) TakeUp(-1, false);
  if (!r.window->IsShownOnScreen()) return;
  const HWND h = r.handle;
  Notify(r, CBN_DROPDOWN);
  WindowRecord* record = FindRecord(h);
  if (!record) return;
  wxWindow* box = record->window;
  DropPopup* popup = PopupOf(box);
  if (!popup) popup = new DropPopup(box);
  Fit(*popup, *record);
  int mark = record->comboChosen;
  if (mark < 0) mark = TypedComboEntry(*record);
  popup->list->Mark(mark);
  popup->Show();
  popup->Raise();
  GtkWidget* widget = WidgetOf(popup);
  gtk_grab_add(widget);
  GtkWidget* dialog = gtk_widget_get_toplevel(WidgetOf(box));
  dropped = Dropped{h, popup, g_signal_connect(widget, "event", G_CALLBACK(OnGrabbedEvent), nullptr),
                    dialog, g_signal_connect(dialog, "focus-out-event", G_CALLBACK(OnDialogFocusOut), nullptr)};
}

void ComboListFollows(WindowRecord& combo, int mark) {
  if (!ComboListDropped(combo.handle) || !combo.window) return;
  Fit(*dropped.popup, combo);
  dropped.popup->list->MarkInView(mark);
}

int ComboListMark(HWND combo) { return ComboListDropped(combo) ? dropped.popup->list->GetSelection() : -1; }

void CloseComboList(HWND combo) {
  if (combo && dropped.combo == combo) TakeUp(-1, false);
}

bool ComboListDropped(HWND combo) { return combo && dropped.combo == combo; }

bool ComboRowOnScreen(HWND combo, int row, int& x, int& y) {
  wxPoint at;
  if (!ComboListDropped(combo) || !dropped.popup->list->RowOnScreen(row, at)) return false;
  x = at.x;
  y = at.y;
  return true;
}

}  // namespace platform::internal
