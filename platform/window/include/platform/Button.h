// Push buttons, check boxes, radio buttons and group boxes bound to template
// controls. Check boxes and radio buttons transfer one 16-bit word: 0
// unchecked, 1 checked, 2 grayed (three-state boxes).
#pragma once

#include <cstdint>

#include "platform/Control.h"

namespace platform {

class TButton : public TControl {
 public:
  TButton(TWindowsObject* parent, int resourceId) : TControl(parent, resourceId) {}
};

class TCheckBox : public TControl {
 public:
  TCheckBox(TWindowsObject* parent, int resourceId);

  unsigned GetCheck() const;
  void SetCheck(unsigned state);
  void Check() { SetCheck(1); }
  void Uncheck() { SetCheck(0); }
  void Toggle();

  std::uint16_t Transfer(void* data, TransferFlag flag) override;
};

class TRadioButton : public TCheckBox {
 public:
  TRadioButton(TWindowsObject* parent, int resourceId) : TCheckBox(parent, resourceId) {}
};

class TGroupBox : public TControl {
 public:
  TGroupBox(TWindowsObject* parent, int resourceId) : TControl(parent, resourceId) {}
};

}  // namespace platform
