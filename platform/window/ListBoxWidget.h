// Private: an owner-drawn list box with the old platform's behaviour:
// one or several columns, an optional empty selection, prefix search,
// and notifications only for what the user does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <wx/window.h>

#include "WindowRecord.h"

namespace platform::internal {

class ListBoxWidget : public wxWindow {
 public:
  ListBoxWidget(wxWindow* parent, const wxRect& rect, std::uint32_t style);

  struct Item {
    std::string text;  // Windows-1252
    LPARAM data = 0;
  };

  int Count() const { return static_cast<int>(items_.size()); }
  int Add(const std::string& text);              // sorted when LBS_SORT
  int Insert(int index, const std::string& text);  // -1: at the end
  int Delete(int index);                         // the count left, or -1
  void Clear();
  int Selection() const { return selection_; }
  bool Select(int index);  // -1 clears; false (and no change) when out of range
  const Item* At(int index) const;
  bool SetData(int index, LPARAM data);
  // First item at or after start + 1 (wrapping) whose text starts with
  // prefix, ignoring case; -1 when none.
  int FindPrefix(int start, const std::string& prefix) const;
  int FindExact(int start, const std::string& text) const;
  void SetColumnWidth(int pixels);
  int TopIndex() const { return top_; }
  // Off while a long list is filled: the scroll bar is brought up to date
  // once, when it is turned on again.
  void SetRedraw(bool on);
  void SetTopIndex(int index);

  // The user's keys and clicks (also reached by the test harness).
  bool UserKey(int virtualKey);
  void UserChar(char c);
  void UserClick(int index, bool doubleClick);

  bool AcceptsFocusFromKeyboard() const override;

 private:
  bool MultiColumn() const;
  int ItemHeight() const;
  int RowsPerColumn() const;
  int VisibleCount() const;
  int HitTest(const wxPoint& point) const;
  wxRect ItemRect(int index) const;
  void EnsureVisible(int index);
  void UpdateScrollbar();
  void UserSelect(int index);

  void OnPaint(wxPaintEvent& event);
  void OnMouse(wxMouseEvent& event);
  void OnScroll(wxScrollWinEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnFocus(wxFocusEvent& event);

  std::uint32_t style_;
  std::vector<Item> items_;
  int selection_ = -1;
  int top_ = 0;
  int columnWidth_ = 0;
  bool redraw_ = true;
};

}  // namespace platform::internal
