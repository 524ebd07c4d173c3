// Scroll-bar controls bound to template controls. The bar keeps a range,
// a line and a page step, and clamps every position into its range. Its
// scroll notifications (0x9000 + SB_ code, from the parent's WM_HSCROLL /
// WM_VSCROLL) move the position; a descendant rebinds them and calls these
// first. The transfer field is three 16-bit integers: low, high, position.
#pragma once

#include "platform/Control.h"

namespace platform {

class TScrollBar : public TControl {
 public:
  TScrollBar(TWindowsObject* parent, int resourceId);

  int LineMagnitude = 1;
  int PageMagnitude = 10;

  void SetupWindow() override;
  void SetRange(int low, int high);
  void GetRange(int& low, int& high) const;
  int GetPosition() const;
  void SetPosition(int position);  // clamped into the range
  int DeltaPos(int delta);         // moves by delta; returns the new position

  void SBLineUp(TMessage& message);
  void SBLineDown(TMessage& message);
  void SBPageUp(TMessage& message);
  void SBPageDown(TMessage& message);
  void SBThumbPosition(TMessage& message);
  void SBThumbTrack(TMessage& message);
  void SBTop(TMessage& message);
  void SBBottom(TMessage& message);

  std::uint16_t Transfer(void* data, TransferFlag flag) override;
};

}  // namespace platform
