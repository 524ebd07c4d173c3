/*
 * Keeps a vector of items with one optional selection and paints, scrolls and searches them in a
 * plain wxWindow. Nearly all geometry follows from top_, the index of the first item shown, and
 * from the row count that the client height allows; painting, hit testing and scrolling must agree
 * on both. Changes made by the program go through Add, Insert, Delete and Select and send no
 * notification. Keys, characters and clicks end in UserSelect, which notifies the owner when the
 * selection really moves. Changes to the items or to top_ are followed by UpdateScrollbar and
 * Refresh.
 */
#include "ListBoxWidget.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "NoCase.h"
#include "platform/ControlMessages.h"
#include "platform/Styles.h"
#include "platform/VirtualKeys.h"

namespace platform::internal {
namespace {

// The columns of a multi-column list run sideways, so it can get just a horizontal scroll bar, and
// a single column just a vertical one. wxWANTS_CHARS lets keys such as the arrows and Tab reach
// the window instead of being used up by dialog navigation.
long Style(std::uint32_t style) {
  long flags = wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE;
  flags |= (style & WS_BORDER) ? wxBORDER_SIMPLE : wxBORDER_NONE;
  if (style & LBS_MULTICOLUMN) {
    if (style & WS_HSCROLL) flags |= wxHSCROLL;
  } else if (style & WS_VSCROLL) {
    flags |= wxVSCROLL;
  }
  return flags;
}

}  // namespace

ListBoxWidget::ListBoxWidget(wxWindow* parent, const wxRect& rect, std::uint32_t style)
    : wxWindow(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), Style(style)), style_(style) {
  // wxAutoBufferedPaintDC in OnPaint requires this background style.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX));
  Bind(wxEVT_PAINT, &ListBoxWidget::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &ListBoxWidget::OnMouse, this);
  Bind(wxEVT_LEFT_DCLICK, &ListBoxWidget::OnMouse, this);
  Bind(wxEVT_SIZE, &ListBoxWidget::OnSize, this);
  Bind(wxEVT_SET_FOCUS, &ListBoxWidget::OnFocus, this);
  Bind(wxEVT_KILL_FOCUS, &ListBoxWidget::OnFocus, this);
  // Both thumb events are bound, so the list follows the thumb while it is dragged and settles
  // when it is let go.
  for (auto type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
                    wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
                    wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
    Bind(type, &ListBoxWidget::OnScroll, this);
  UpdateScrollbar();
}

bool ListBoxWidget::AcceptsFocusFromKeyboard() const {
  WindowRecord* record = RecordOf(this);
  // A widget without a record counts as a tab stop.
  return IsEnabled() && IsShown() && (!record || (record->style & WS_TABSTOP));
}

bool ListBoxWidget::MultiColumn() const { return (style_ & LBS_MULTICOLUMN) != 0; }

// At least 1, because RowsPerColumn and HitTest divide by it.
int ListBoxWidget::ItemHeight() const { return std::max(1, GetCharHeight()); }

// Counts whole rows only: 100 pixels at 16 per item give 6. The minimum of 1 keeps later divisions
// by the row count valid while the window has no height.
int ListBoxWidget::RowsPerColumn() const {
  return std::max(1, GetClientSize().GetHeight() / ItemHeight());
}

int ListBoxWidget::VisibleCount() const {
  if (!MultiColumn()) return RowsPerColumn();
  int width = columnWidth_ > 0 ? columnWidth_ : 1;
  int columns = std::max(1, GetClientSize().GetWidth() / width);
  return columns * RowsPerColumn();
}

// Multi-column lists fill each column downwards before starting the next. With 6 rows, top_ 6,
// width 60 and height 16, index 14 is 8 past the top: column 1, row 2, so the rectangle starts at
// (60, 32).
wxRect ListBoxWidget::ItemRect(int index) const {
  const int h = ItemHeight();
  if (!MultiColumn()) return wxRect(0, (index - top_) * h, GetClientSize().GetWidth(), h);
  const int rows = RowsPerColumn();
  const int column = (index - top_) / rows;
  const int row = (index - top_) % rows;
  const int width = columnWidth_ > 0 ? columnWidth_ : GetClientSize().GetWidth();
  return wxRect(column * width, row * h, width, h);
}

// The inverse of ItemRect, with -1 for a point that is on no item.
int ListBoxWidget::HitTest(const wxPoint& p) const {
  const int h = ItemHeight();
  int index;
  if (!MultiColumn()) {
    index = top_ + p.y / h;
  } else {
    const int width = columnWidth_ > 0 ? columnWidth_ : GetClientSize().GetWidth();
    const int rows = RowsPerColumn();
    const int row = p.y / h;
    // The strip below the last whole row belongs to no item. With 6 rows of 16 pixels, y = 98
    // gives row 6, which would otherwise count as the first item of the next column.
    if (row >= rows) return -1;
    index = top_ + (p.x / width) * rows + row;
  }
  return (index >= 0 && index < Count()) ? index : -1;
}

// Scrolls by the least amount that shows the item; a negative index does nothing, not even a
// repaint.
void ListBoxWidget::EnsureVisible(int index) {
  if (index < 0) return;
  const int visible = VisibleCount();
  if (!MultiColumn()) {
    // With 10 visible rows and top_ 0, index 25 moves top_ to 16, which puts the item on the last
    // row.
    if (index < top_) top_ = index;
    else if (index >= top_ + visible) top_ = index - visible + 1;
  } else {
    const int rows = RowsPerColumn();
    // top_ moves by whole columns. With 6 rows, 3 visible columns and top_ 0, index 20 lies in the
    // column starting at 18, so top_ becomes 18 - 12 = 6 and that column is the last one shown.
    if (index < top_) top_ = (index / rows) * rows;
    else if (index >= top_ + visible) top_ = (index / rows) * rows - (visible / rows - 1) * rows;
  }
  top_ = std::max(0, top_);
  UpdateScrollbar();
  Refresh();
}

void ListBoxWidget::SetTopIndex(int index) {
  // The max lets index 0 through for an empty list.
  if (index < 0 || index >= std::max(1, Count())) return;
  // Rounded down to the start of a column: with 6 rows, 14 becomes 12.
  top_ = MultiColumn() ? (index / RowsPerColumn()) * RowsPerColumn() : index;
  UpdateScrollbar();
  Refresh();
}

void ListBoxWidget::SetRedraw(bool on) {
  // Must be set before the call below, as UpdateScrollbar does nothing while redraw_ is false. The
  // flag holds back the scroll bar alone; Refresh is still called by the other methods.
  redraw_ = on;
  if (!on) return;
  UpdateScrollbar();
  Refresh();
}

void ListBoxWidget::UpdateScrollbar() {
  if (!redraw_) return;
  if (!MultiColumn()) {
    if (HasFlag(wxVSCROLL)) SetScrollbar(wxVERTICAL, top_, RowsPerColumn(), std::max(Count(), 0));
  } else if (HasFlag(wxHSCROLL)) {
    const int rows = RowsPerColumn();
    // Rounds up so that a partly filled column counts: 20 items in 6 rows make 4 columns. The
    // horizontal bar is measured in columns, the vertical one in items.
    const int columns = (Count() + rows - 1) / rows;
    SetScrollbar(wxHORIZONTAL, top_ / rows, std::max(1, VisibleCount() / rows), columns);
  }
}

int ListBoxWidget::Add(const std::string& text) {
  int index = Count();
  // Sorting applies here alone; Insert puts the text exactly where it is told, even under
  // LBS_SORT.
  if (style_ & LBS_SORT) {
    index = SortedPositionNoCase(items_, text, [](const Item& item) -> std::string_view { return item.text; });
  }
  return Insert(index, text);
}

int ListBoxWidget::Insert(int index, const std::string& text) {
  if (index < 0 || index > Count()) index = Count();
  items_.insert(items_.begin() + index, Item{text, 0});
  // Keeps the same item selected: with selection 3, an insert at 1 makes it 4. No selection stays
  // -1, because index is at least 0 by now.
  if (selection_ >= index) ++selection_;
  UpdateScrollbar();
  Refresh();
  return index;
}

int ListBoxWidget::Delete(int index) {
  if (index < 0 || index >= Count()) return -1;
  items_.erase(items_.begin() + index);
  // Deleting the selected item leaves nothing selected; its neighbour does not take over.
  if (selection_ == index) selection_ = -1;
  else if (selection_ > index) --selection_;
  // Keeps top_ on an existing item, or at 0 once the list is empty.
  if (top_ >= Count()) top_ = std::max(0, Count() - 1);
  UpdateScrollbar();
  Refresh();
  return Count();
}

void ListBoxWidget::Clear() {
  items_.clear();
  selection_ = -1;
  top_ = 0;
  UpdateScrollbar();
  Refresh();
}

bool ListBoxWidget::Select(int index) {
  if (index < -1 || index >= Count()) {
    // The old list box clears its selection for an index it does not have.
    selection_ = -1;
    Refresh();
    return false;
  }
  selection_ = index;
  EnsureVisible(index);
  // Needed for -1, where EnsureVisible returns before its own repaint.
  Refresh();
  return true;
}

// The pointer leads into items_, so use it before the next insert, delete or clear.
const ListBoxWidget::Item* ListBoxWidget::At(int index) const {
  return (index >= 0 && index < Count()) ? &items_[index] : nullptr;
}

bool ListBoxWidget::SetData(int index, LPARAM data) {
  if (index < 0 || index >= Count()) return false;
  items_[index].data = data;
  return true;
}

int ListBoxWidget::FindPrefix(int start, const std::string& prefix) const {
  return FindNoCase(Count(), start, prefix, false, [this](int i) -> const std::string& { return items_[i].text; });
}

int ListBoxWidget::FindExact(int start, const std::string& text) const {
  return FindNoCase(Count(), start, text, true, [this](int i) -> const std::string& { return items_[i].text; });
}

void ListBoxWidget::SetColumnWidth(int pixels) {
  // 0 means no width was set; ItemRect and HitTest then use the whole client width.
  columnWidth_ = std::max(0, pixels);
  UpdateScrollbar();
  Refresh();
}

void ListBoxWidget::UserSelect(int index) {
  // Unlike Select, an index out of range leaves the selection as it is.
  if (index < 0 || index >= Count()) return;
  const bool changed = index != selection_;
  selection_ = index;
  EnsureVisible(index);
  Refresh();
  // Notified last, so an owner that asks for the selection from its handler gets the new one.
  // Choosing the same item again sends nothing.
  if (changed) {
    WindowRecord* record = RecordOf(this);
    if (record && (style_ & LBS_NOTIFY)) Notify(*record, LBN_SELCHANGE);
  }
}

bool ListBoxWidget::UserKey(int vk) {
  const int n = Count();
  if (n == 0) return false;
  const int rows = MultiColumn() ? RowsPerColumn() : 1;
  int current = selection_ < 0 ? 0 : selection_;
  int target = current;
  switch (vk) {
    case VK_UP: target = selection_ < 0 ? 0 : current - 1; break;
    case VK_DOWN: target = selection_ < 0 ? 0 : current + 1; break;
    case VK_LEFT: target = current - (MultiColumn() ? rows : 1); break;
    case VK_RIGHT: target = current + (MultiColumn() ? rows : 1); break;
    case VK_HOME: target = 0; break;
    case VK_END: target = n - 1; break;
    // Paging moves one item less than a full view, so an item of the old view stays in sight.
    case VK_PRIOR: target = current - std::max(1, VisibleCount() - 1); break;
    case VK_NEXT: target = current + std::max(1, VisibleCount() - 1); break;
    default: return false;
  }
  // n is at least 1 here, as clamp needs. With 20 items, item 15 selected and 10 visible, VK_NEXT
  // aims at 24 and lands on 19. A key that cannot move further still counts as handled.
  target = std::clamp(target, 0, n - 1);
  UserSelect(target);
  return true;
}

void ListBoxWidget::UserChar(char c) {
  // The cast keeps characters above 0x7F from being negative and so dropped along with the control
  // characters.
  if (static_cast<unsigned char>(c) < 0x20) return;
  // Searching from the selection makes a repeated letter step through the items that begin with
  // it.
  int found = FindPrefix(selection_, std::string(1, c));
  if (found >= 0) UserSelect(found);
}

void ListBoxWidget::UserClick(int index, bool doubleClick) {
  if (index < 0) return;
  // Comes before the double-click notice, so the owner hears of a changed selection first.
  UserSelect(index);
  if (doubleClick) {
    WindowRecord* record = RecordOf(this);
    if (record && (style_ & LBS_NOTIFY)) Notify(*record, LBN_DBLCLK);
  }
}

void ListBoxWidget::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  const bool enabled = IsEnabled();
  dc.SetBackground(wxBrush(wxSystemSettings::GetColour(enabled ? wxSYS_COLOUR_LISTBOX : wxSYS_COLOUR_BTNFACE)));
  dc.Clear();
  dc.SetFont(GetFont());
  // Goes one column's worth of items past the visible count, so a row or column cut off by the
  // edge is drawn too.
  const int last = std::min(Count(), top_ + VisibleCount() + RowsPerColumn());
  for (int i = top_; i < last; ++i) {
    wxRect r = ItemRect(i);
    if (i == selection_) {
      dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
      dc.SetPen(*wxTRANSPARENT_PEN);
      dc.DrawRectangle(r);
      dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
    } else {
      dc.SetTextForeground(wxSystemSettings::GetColour(enabled ? wxSYS_COLOUR_LISTBOXTEXT : wxSYS_COLOUR_GRAYTEXT));
    }
    dc.DrawText(ToToolkit(items_[i].text), r.x + 2, r.y);
    if (i == selection_ && HasFocus()) {
      // The focus frame is drawn over the text, hence the transparent brush.
      dc.SetBrush(*wxTRANSPARENT_BRUSH);
      dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT), 1, wxPENSTYLE_DOT));
      dc.DrawRectangle(r);
    }
  }
}

void ListBoxWidget::OnMouse(wxMouseEvent& event) {
  SetFocus();
  WindowRecord* record = RecordOf(this);
  if (record) {
    // Each coordinate takes 16 bits of the LPARAM.
    const LPARAM where = MakeLong(static_cast<std::uint16_t>(event.GetX()), static_cast<std::uint16_t>(event.GetY()));
    NativeScope scope(record->handle, WM_LBUTTONDOWN);
    Deliver(record->handle, event.LeftDClick() ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, 0, where);
    // The window hears of the click first; the list selects nothing if passToToolkit is false
    // after the delivery.
    if (!scope.passToToolkit) return;
  }
  UserClick(HitTest(event.GetPosition()), event.LeftDClick());
}

void ListBoxWidget::OnScroll(wxScrollWinEvent& event) {
  // Scrolling counts in units: single items, or whole columns of rows items.
  const int rows = MultiColumn() ? RowsPerColumn() : 1;
  const int page = std::max(1, VisibleCount() / rows);
  int unit = top_ / rows;
  const wxEventType t = event.GetEventType();
  if (t == wxEVT_SCROLLWIN_LINEUP) unit -= 1;
  else if (t == wxEVT_SCROLLWIN_LINEDOWN) unit += 1;
  else if (t == wxEVT_SCROLLWIN_PAGEUP) unit -= page;
  else if (t == wxEVT_SCROLLWIN_PAGEDOWN) unit += page;
  else if (t == wxEVT_SCROLLWIN_TOP) unit = 0;
  else if (t == wxEVT_SCROLLWIN_BOTTOM) unit = Count();
  else unit = event.GetPosition();
  const int units = (Count() + rows - 1) / rows;
  // 20 items in 6 rows are 4 units; with a page of 3 the highest unit is 1, so top_ is at most 6.
  // The inner max keeps the upper bound from falling below 0 when everything fits.
  unit = std::clamp(unit, 0, std::max(0, units - page));
  top_ = unit * rows;
  UpdateScrollbar();
  Refresh();
}

void ListBoxWidget::OnSize(wxSizeEvent& event) {
  UpdateScrollbar();
  Refresh();
  event.Skip();
}

void ListBoxWidget::OnFocus(wxFocusEvent& event) {
  // The focus frame depends on HasFocus, so both gaining and losing focus need a repaint.
  Refresh();
  event.Skip();
}

}  // namespace platform::internal
