// Scroll-bar controls: the layer keeps the range and position; the
// toolkit bar only shows them. A bar moves only when its owner sets the
// position in answer to the scroll message, as on the old platform.
#include <algorithm>

#include <wx/scrolbar.h>

#include "ToolkitControls.h"
#include "WindowRecord.h"
#include "platform/ControlMessages.h"
#include "platform/Styles.h"

namespace platform::internal {

void ShowScrollState(WindowRecord& r) {
  auto* bar = static_cast<wxScrollBar*>(r.window);
  const int range = std::max(1, r.scrollMax - r.scrollMin + 1);
  bar->SetScrollbar(r.scrollPos - r.scrollMin, 1, range, std::max(1, range / 10));
}

void ScrollBarMoved(WindowRecord& r, int code, int thumb) {
  const HWND self = r.handle;
  const unsigned message = (r.style & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
  const std::uint16_t pos = static_cast<std::uint16_t>(thumb);
  Deliver(r.parent, message, static_cast<WPARAM>(code), MakeLong(pos, static_cast<std::uint16_t>(r.id)));
  if (WindowRecord* again = FindRecord(self)) ShowScrollState(*again);
}

}  // namespace platform::internal
