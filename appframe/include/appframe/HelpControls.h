// Help-aware controls: each carries a help context and, when F1 is pressed
// while it has the focus, posts wm_HelpRequest with that context to its
// parent window. Bound to a control of the parent's dialog resource by id.
#pragma once

#include <cstdint>

#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/ListBox.h"

// Posts the control's help context to its parent when the key is F1;
// false for every other key.
bool PostHelpRequestOnF1(platform::TWindowsObject& control, const platform::TMessage& keyDown,
                         std::uint32_t helpContext);

class THelpCheckBox : public platform::TCheckBox {
 public:
  THelpCheckBox(platform::TWindowsObject* parent, int resourceId, std::uint32_t helpContext);
  // F1 posts the help request; every key then gets the default processing.
  void WMKeyDown(platform::TMessage& message);
  std::uint32_t HelpContext;
};

class THelpRadioButton : public platform::TRadioButton {
 public:
  THelpRadioButton(platform::TWindowsObject* parent, int resourceId, std::uint32_t helpContext);
  void WMKeyDown(platform::TMessage& message);
  std::uint32_t HelpContext;
};

class THelpEdit : public platform::TEdit {
 public:
  // textLen: the transfer field's size and the text limit + 1.
  THelpEdit(platform::TWindowsObject* parent, int resourceId, int textLen, std::uint32_t helpContext);
  // F1: the help request and default processing only (no validation);
  // every other key: the platform edit's own handling (Tab validates).
  void WMKeyDown(platform::TMessage& message);
  std::uint32_t HelpContext;
};

class THelpListBox : public platform::TListBox {
 public:
  THelpListBox(platform::TWindowsObject* parent, int resourceId, std::uint32_t helpContext);
  void WMKeyDown(platform::TMessage& message);
  // One 16-bit word: the selection index, -1 (all bits set) for none; set
  // selects it (-1 selects nothing). 2 for every flag.
  std::uint16_t Transfer(void* data, platform::TransferFlag flag) override;
  std::uint32_t HelpContext;
};

class THelpComboBox : public platform::TComboBox {
 public:
  THelpComboBox(platform::TWindowsObject* parent, int resourceId, int textLen, std::uint32_t helpContext);
  void WMKeyDown(platform::TMessage& message);
  std::uint32_t HelpContext;
};
