// Combo boxes bound to template controls: drop-down (edit field and list)
// or drop-down list. The transfer field is TextLen bytes: the edit field's
// text (drop-down list: the selected entry's), NUL-terminated.
#pragma once

#include <string>
#include <string_view>

#include "platform/ListBox.h"

namespace platform {

class TComboBox : public TControl {
 public:
  TComboBox(TWindowsObject* parent, int resourceId, int textLen);

  int TextLen() const { return textLen_; }
  int AddString(std::string_view text);
  int InsertString(std::string_view text, int index);
  int DeleteString(int index);
  void ClearList();
  int GetCount() const;
  int GetSelIndex() const;
  int SetSelIndex(int index);  // -1: no entry, empty edit field
  std::string GetString(int index) const;
  int FindString(std::string_view prefix, int start = -1) const;
  int FindExactString(std::string_view text, int start = -1) const;
  int SetSelString(std::string_view prefix, int start = -1);
  void SetItemData(int index, LPARAM data);
  LPARAM GetItemData(int index) const;
  std::string GetText() const;
  void SetText(std::string_view text);
  void ShowList(bool show);

  // Limits the edit field to TextLen - 1 characters.
  void SetupWindow() override;
  std::uint16_t Transfer(void* data, TransferFlag flag) override;

 protected:
  LRESULT Send(unsigned message, WPARAM wParam, LPARAM lParam) const;

 private:
  int textLen_;
};

}  // namespace platform
