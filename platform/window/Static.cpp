/*
 * Moves text between a static control's window and a fixed-size character field in a transfer
 * buffer.
 */
#include "platform/Static.h"

#include <cstring>

#include "platform/TextBuffer.h"
#include "platform/WindowApi.h"

namespace platform {

TStatic::TStatic(TWindowsObject* parent, int resourceId, int textLen)
    : TControl(parent, resourceId), textLen_(textLen) {}

std::string TStatic::GetText() const { return GetWindowText(HWindow()); }
void TStatic::SetText(std::string_view text) { SetWindowText(HWindow(), text); }

std::uint16_t TStatic::Transfer(void* data, TransferFlag flag) {
  // Without a length the control has no field in the buffer: nothing moves and zero bytes are
  // claimed.
  if (textLen_ <= 0) return 0;
  char* field = static_cast<char*>(data);
  if (flag == TransferFlag::Get) {
    CopyToBuffer(GetText(), field, static_cast<std::size_t>(textLen_));
  } else if (flag == TransferFlag::Set) {
    // With a length of 10 at most 9 characters are read, even when the field has no terminator.
    SetText(std::string_view(field, strnlen(field, static_cast<std::size_t>(textLen_ - 1))));
  }
  return static_cast<std::uint16_t>(textLen_);
}

}  // namespace platform
