/*
 * Reads and sets a check box's state through messages to its window, and Transfer moves that state
 * to or from a buffer as one 16-bit word.
 */
#include "platform/Button.h"

#include <cstring>

#include "platform/ControlMessages.h"
#include "platform/WindowApi.h"

namespace platform {

TCheckBox::TCheckBox(TWindowsObject* parent, int resourceId) : TControl(parent, resourceId) { EnableTransfer(); }

unsigned TCheckBox::GetCheck() const { return static_cast<unsigned>(SendMessage(HWindow(), BM_GETCHECK, 0, 0)); }
void TCheckBox::SetCheck(unsigned state) { SendMessage(HWindow(), BM_SETCHECK, state, 0); }
// A grayed box becomes checked too, since only BF_CHECKED leads to BF_UNCHECKED.
void TCheckBox::Toggle() { SetCheck(GetCheck() == BF_CHECKED ? BF_UNCHECKED : BF_CHECKED); }

std::uint16_t TCheckBox::Transfer(void* data, TransferFlag flag) {
  std::uint16_t word = 0;
  if (flag == TransferFlag::Get) {
    word = static_cast<std::uint16_t>(GetCheck());
    std::memcpy(data, &word, 2);
  } else if (flag == TransferFlag::Set) {
    std::memcpy(&word, data, 2);
    SetCheck(word);
  }
  // The field's size is returned for any flag, even when nothing was copied.
  return 2;
}

}  // namespace platform
