/*
 * Turns the scroll notifications of a bar into position changes made through the window API.
 * Handlers bound in the constructor step by a line or page, follow the thumb, or jump to an end of
 * the range. Range and position are not cached here but asked of the window each time, so these
 * calls need its handle.
 */
#include "platform/ScrollBar.h"

#include <cstring>

#include "platform/ControlMessages.h"
#include "platform/WindowApi.h"

namespace platform {

TScrollBar::TScrollBar(TWindowsObject* parent, int resourceId) : TControl(parent, resourceId) {
  EnableTransfer();
  Bind(Notification(SB_LINEUP), &TScrollBar::SBLineUp);
  Bind(Notification(SB_LINEDOWN), &TScrollBar::SBLineDown);
  Bind(Notification(SB_PAGEUP), &TScrollBar::SBPageUp);
  Bind(Notification(SB_PAGEDOWN), &TScrollBar::SBPageDown);
  Bind(Notification(SB_THUMBPOSITION), &TScrollBar::SBThumbPosition);
  Bind(Notification(SB_THUMBTRACK), &TScrollBar::SBThumbTrack);
  Bind(Notification(SB_TOP), &TScrollBar::SBTop);
  Bind(Notification(SB_BOTTOM), &TScrollBar::SBBottom);
}

// The default range waits for the base class's setup, because SetRange works on the window.
void TScrollBar::SetupWindow() {
  TControl::SetupWindow();
  SetRange(0, 100);
}

void TScrollBar::SetRange(int low, int high) { SetScrollRange(HWindow(), SB_CTL, low, high, true); }
void TScrollBar::GetRange(int& low, int& high) const { GetScrollRange(HWindow(), SB_CTL, &low, &high); }
int TScrollBar::GetPosition() const { return GetScrollPos(HWindow(), SB_CTL); }
void TScrollBar::SetPosition(int position) { SetScrollPos(HWindow(), SB_CTL, position, true); }
// Reads the position back after the change, so the result is what the window kept, not simply the
// sum.
int TScrollBar::DeltaPos(int delta) {
  SetPosition(GetPosition() + delta);
  return GetPosition();
}

void TScrollBar::SBLineUp(TMessage&) { DeltaPos(-LineMagnitude); }
void TScrollBar::SBLineDown(TMessage&) { DeltaPos(LineMagnitude); }
void TScrollBar::SBPageUp(TMessage&) { DeltaPos(-PageMagnitude); }
void TScrollBar::SBPageDown(TMessage&) { DeltaPos(PageMagnitude); }
// The low word carries a signed position: the cast turns 0xFFFF into -1, so ranges below zero
// work.
void TScrollBar::SBThumbPosition(TMessage& m) { SetPosition(static_cast<std::int16_t>(m.LParamLo())); }
void TScrollBar::SBThumbTrack(TMessage& m) { SetPosition(static_cast<std::int16_t>(m.LParamLo())); }
void TScrollBar::SBTop(TMessage&) {
  int low = 0, high = 0;
  GetRange(low, high);
  SetPosition(low);
}
void TScrollBar::SBBottom(TMessage&) {
  int low = 0, high = 0;
  GetRange(low, high);
  SetPosition(high);
}

// The record is low, high and position, six bytes moved with memcpy so that the buffer needs no
// alignment. A flag other than Get or Set moves nothing and only reports the size.
std::uint16_t TScrollBar::Transfer(void* data, TransferFlag flag) {
  std::int16_t fields[3] = {0, 0, 0};
  if (flag == TransferFlag::Get) {
    int low = 0, high = 0;
    GetRange(low, high);
    fields[0] = static_cast<std::int16_t>(low);
    fields[1] = static_cast<std::int16_t>(high);
    fields[2] = static_cast<std::int16_t>(GetPosition());
    std::memcpy(data, fields, sizeof fields);
  } else if (flag == TransferFlag::Set) {
    std::memcpy(fields, data, sizeof fields);
    // The range goes first, so that the position is set against the new limits and not the old
    // ones.
    SetRange(fields[0], fields[1]);
    SetPosition(fields[2]);
  }
  return sizeof fields;
}

}  // namespace platform
