// Single- and multi-line edits bound to template controls. The transfer
// field is TextLen bytes: the text, NUL-terminated (at most TextLen - 1
// characters, which is also the edit's text limit).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Static.h"
#include "platform/Validator.h"

namespace platform {

class TEdit : public TStatic {
 public:
  TEdit(TWindowsObject* parent, int resourceId, int textLen);
  ~TEdit() override;

  // The edit owns its validator.
  void SetValidator(std::unique_ptr<TValidator> validator);
  TValidator* Validator() const { return validator_.get(); }
  // Whether the text is valid; with report, the validator's error is shown
  // and the focus put back into the field.
  bool IsValid(bool report);

  void SetupWindow() override;
  bool CanClose() override;
  std::uint16_t Transfer(void* data, TransferFlag flag) override;

  // Selection in characters (a line end counts two), at any position: not
  // through EM_GETSEL and EM_SETSEL, whose positions are 16-bit.
  void GetSelection(int& start, int& end) const;
  void SetSelection(int start, int end);  // end -1: to the end
  void SelectAll() { SetSelection(0, -1); }
  // Replaces the selection (inserting at the caret when there is none).
  void Insert(std::string_view text);
  void Copy();
  bool IsModified() const;
  void ClearModify();
  int GetNumLines() const;
  void Scroll(int lines, int columns);

  // Command 24321 (Copy) while the edit has the focus.
  void CMEditCopy(TMessage& message);

  // The platform edit's key handling: Tab validates first.
  void WMKeyDown(TMessage& message);
  // A typed character the validator refuses is not taken.
  void WMChar(TMessage& message);
  void WMKillFocus(TMessage& message);

 private:
  void ValidateLater(TMessage& message);
  std::unique_ptr<TValidator> validator_;
  std::string textAtKillFocus_;
};

}  // namespace platform
