#include "platform/Edit.h"

#include "ControlText.h"
#include "WindowRecord.h"
#include "platform/ControlMessages.h"
#include "platform/MessageBox.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowApi.h"

namespace platform {

namespace {
// Validation after the focus has moved: a box cannot open in the middle of
// the toolkit's focus change.
constexpr unsigned kValidateLater = WM_USER + 0x3F00;
constexpr int kEditCopyCommand = 24321;
}

TEdit::TEdit(TWindowsObject* parent, int resourceId, int textLen) : TStatic(parent, resourceId, textLen) {
  EnableTransfer();
  Bind(WindowMessage(WM_KEYDOWN), &TEdit::WMKeyDown);
  Bind(WindowMessage(WM_CHAR), &TEdit::WMChar);
  Bind(WindowMessage(WM_KILLFOCUS), &TEdit::WMKillFocus);
  Bind(WindowMessage(kValidateLater), &TEdit::ValidateLater);
  Bind(CommandId(kEditCopyCommand), &TEdit::CMEditCopy);
}

TEdit::~TEdit() = default;

void TEdit::SetValidator(std::unique_ptr<TValidator> validator) { validator_ = std::move(validator); }

void TEdit::SetupWindow() {
  TStatic::SetupWindow();
  if (TextLen() > 0) SendMessage(HWindow(), EM_LIMITTEXT, static_cast<WPARAM>(TextLen() - 1), 0);
}

bool TEdit::IsValid(bool report) {
  if (!validator_ || !HWindow()) return true;
  const std::string text = GetText();
  if (!report) return validator_->IsValid(text);
  if (validator_->Valid(text)) return true;
  SetFocus(HWindow());
  SelectAll();
  return false;
}

bool TEdit::CanClose() { return TStatic::CanClose() && IsValid(true); }

std::uint16_t TEdit::Transfer(void* data, TransferFlag flag) {
  if (validator_ && flag != TransferFlag::Size) {
    std::string text = GetText();
    const std::uint16_t moved = validator_->Transfer(text, data, flag);
    if (moved != 0) {
      if (flag == TransferFlag::Set) SetText(text);
      return moved;
    }
  }
  return TStatic::Transfer(data, flag);
}

void TEdit::GetSelection(int& start, int& end) const {
  start = end = 0;
  if (internal::WindowRecord* record = internal::FindRecord(HWindow())) internal::EditGetSelection(*record, start, end);
}

void TEdit::SetSelection(int start, int end) {
  if (internal::WindowRecord* record = internal::FindRecord(HWindow())) internal::EditSetSelection(*record, start, end);
}

void TEdit::Insert(std::string_view text) {
  const std::string copy(text);
  SendMessage(HWindow(), EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(copy.c_str()));
}

void TEdit::Copy() { SendMessage(HWindow(), WM_COPY, 0, 0); }
void TEdit::CMEditCopy(TMessage&) { Copy(); }
bool TEdit::IsModified() const { return SendMessage(HWindow(), EM_GETMODIFY, 0, 0) != 0; }
void TEdit::ClearModify() { SendMessage(HWindow(), EM_SETMODIFY, 0, 0); }
int TEdit::GetNumLines() const { return static_cast<int>(SendMessage(HWindow(), EM_GETLINECOUNT, 0, 0)); }
void TEdit::Scroll(int lines, int columns) {
  SendMessage(HWindow(), EM_LINESCROLL, 0,
              MakeLong(static_cast<std::uint16_t>(lines), static_cast<std::uint16_t>(columns)));
}

void TEdit::WMKeyDown(TMessage& message) {
  if (static_cast<int>(message.WParam) == VK_TAB && validator_ && !IsValid(true)) return;
  DefWndProc(message);
}

void TEdit::WMChar(TMessage& message) {
  const char ch = static_cast<char>(message.WParam & 0xFF);
  if (validator_ && static_cast<unsigned char>(ch) >= 0x20) {
    internal::WindowRecord* record = internal::FindRecord(HWindow());
    if (record) {
      std::string after = internal::EditTextAfterTyping(*record, ch);
      if (!validator_->IsValidInput(after, false)) {
        record->keyRefused = true;
        return;
      }
    }
  }
  DefWndProc(message);
}

void TEdit::WMKillFocus(TMessage& message) {
  DefWndProc(message);
  // The toolkit does not always say where the focus goes; the check runs
  // once it has gone there.
  if (!validator_) return;
  textAtKillFocus_ = GetText();
  PostMessage(HWindow(), kValidateLater, 0, 0);
}

void TEdit::ValidateLater(TMessage&) {
  // Only when the focus is still on a sibling: a box or another program
  // taking it in the meantime is no reason to complain.
  const HWND focus = GetFocus();
  if (!focus || focus == HWindow() || GetParent(focus) != GetParent(HWindow())) return;
  // A text the program has put in since (a button's lookup) is not what
  // the user left: it is checked when the user leaves the field or presses OK.
  if (GetText() != textAtKillFocus_) return;
  const int id = GetDlgCtrlID(focus);
  if (id == IDOK || id == IDCANCEL) return;
  IsValid(true);
}

}  // namespace platform
