// List boxes bound to template controls. The base list box transfers a
// pointer to a TListBoxData (its texts and selection); descendants often
// transfer less (the selection index alone).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Control.h"
#include "platform/Messages.h"

namespace platform {

struct TListBoxData {
  std::vector<std::string> Strings;
  int SelIndex = -1;
};

class TListBox : public TControl {
 public:
  TListBox(TWindowsObject* parent, int resourceId);

  int AddString(std::string_view text);  // the new index (sorted lists: its place)
  int InsertString(std::string_view text, int index);  // -1: at the end
  int DeleteString(int index);  // the count left, -1 when out of range
  void ClearList();
  int GetCount() const;
  // -1 when nothing is selected.
  int GetSelIndex() const;
  // -1 clears the selection; an index out of range clears it and gives -1.
  int SetSelIndex(int index);
  std::string GetString(int index) const;
  int GetStringLen(int index) const;
  // Prefix search (case ignored) from the item after start, wrapping
  // round the whole list; -1 when none. SetSelString selects it.
  int FindString(std::string_view prefix, int start = -1) const;
  int FindExactString(std::string_view text, int start = -1) const;
  int SetSelString(std::string_view prefix, int start = -1);
  void SetColumnWidth(int pixels);
  void SetItemData(int index, LPARAM data);
  LPARAM GetItemData(int index) const;

  std::uint16_t Transfer(void* data, TransferFlag flag) override;

 protected:
  LRESULT Send(unsigned message, WPARAM wParam, LPARAM lParam) const;
};

}  // namespace platform
