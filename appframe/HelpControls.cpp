/*
 * Controls that ask for help when F1 is pressed in them. Each type binds the key-down message to
 * its own handler, which posts a help request with the control's context number to the parent
 * window and then passes the key on. TFileWindow answers that request in WMHelpRequest. The list
 * box also transfers its selection as an index.
 */
#include "appframe/HelpControls.h"

#include <cstring>

#include "appframe/HelpDialog.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowApi.h"

using platform::TMessage;
using platform::WindowMessage;

// Returns true whenever the key is F1, even if there is no parent to post to, so the result tells
// which key it was and not that help was requested. The request is posted, not sent, so the key
// message finishes first.
bool PostHelpRequestOnF1(platform::TWindowsObject& control, const TMessage& keyDown, std::uint32_t helpContext) {
  if (static_cast<int>(keyDown.WParam) != platform::VK_F1) return false;
  if (platform::TWindowsObject* parent = control.Parent())
    platform::PostMessage(parent->HWindow(), wm_HelpRequest, 0, static_cast<platform::LPARAM>(helpContext));
  return true;
}

THelpCheckBox::THelpCheckBox(platform::TWindowsObject* parent, int resourceId, std::uint32_t helpContext)
    : TCheckBox(parent, resourceId), HelpContext(helpContext) {
  Bind(WindowMessage(platform::WM_KEYDOWN), &THelpCheckBox::WMKeyDown);
}

void THelpCheckBox::WMKeyDown(TMessage& message) {
  // The result is not needed here: F1 or not, the key goes on to default handling.
  PostHelpRequestOnF1(*this, message, HelpContext);
  DefWndProc(message);
}

THelpRadioButton::THelpRadioButton(platform::TWindowsObject* parent, int resourceId, std::uint32_t helpContext)
    : TRadioButton(parent, resourceId), HelpContext(helpContext) {
  Bind(WindowMessage(platform::WM_KEYDOWN), &THelpRadioButton::WMKeyDown);
}

void THelpRadioButton::WMKeyDown(TMessage& message) {
  PostHelpRequestOnF1(*this, message, HelpContext);
  DefWndProc(message);
}

THelpEdit::THelpEdit(platform::TWindowsObject* parent, int resourceId, int textLen, std::uint32_t helpContext)
    : TEdit(parent, resourceId, textLen), HelpContext(helpContext) {
  Bind(WindowMessage(platform::WM_KEYDOWN), &THelpEdit::WMKeyDown);
}

void THelpEdit::WMKeyDown(TMessage& message) {
  // The edit field alone depends on the result: F1 goes straight to default handling, and other
  // keys go to the TEdit handler this one overrides, which would otherwise be bypassed.
  if (PostHelpRequestOnF1(*this, message, HelpContext)) {
    DefWndProc(message);
    return;
  }
  TEdit::WMKeyDown(message);
}

THelpListBox::THelpListBox(platform::TWindowsObject* parent, int resourceId, std::uint32_t helpContext)
    : TListBox(parent, resourceId), HelpContext(helpContext) {
  Bind(WindowMessage(platform::WM_KEYDOWN), &THelpListBox::WMKeyDown);
}

void THelpListBox::WMKeyDown(TMessage& message) {
  PostHelpRequestOnF1(*this, message, HelpContext);
  DefWndProc(message);
}

std::uint16_t THelpListBox::Transfer(void* data, platform::TransferFlag flag) {
  if (flag == platform::TransferFlag::Get) {
    // The index is stored as a signed 16-bit value, so no selection is -1. ChooseDateFormat reads
    // the same two bytes unsigned, sees 65535 and rejects it as out of range.
    const std::int16_t index = static_cast<std::int16_t>(GetSelIndex());
    std::memcpy(data, &index, 2);
  } else if (flag == platform::TransferFlag::Set) {
    std::int16_t index = 0;
    std::memcpy(&index, data, 2);
    // The list must be filled before this can select anything. TDateFormatDialog fills it after
    // the transfer and so sets the index again itself.
    SetSelIndex(index);
  }
  return 2;
}

THelpComboBox::THelpComboBox(platform::TWindowsObject* parent, int resourceId, int textLen,
                             std::uint32_t helpContext)
    : TComboBox(parent, resourceId, textLen), HelpContext(helpContext) {
  Bind(WindowMessage(platform::WM_KEYDOWN), &THelpComboBox::WMKeyDown);
}

void THelpComboBox::WMKeyDown(TMessage& message) {
  // As in the check box, the help request is an addition and the key still gets its default
  // handling.
  PostHelpRequestOnF1(*this, message, HelpContext);
  DefWndProc(message);
}
