// Scroll-bar controls: the layer keeps the range and position; the
// toolkit bar only shows them. A bar moves only when its owner sets the
// position in answer to the scroll message, as on the old platform.
#include <algorithm>

#include <wx/scrolbar.h>

#include "ToolkitControls.h"
#include "WindowRecord.h"
#include "platform/ControlMessages.h"
#include "platform/Styles.h"
#include "platform/VirtualKeys.h"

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

// A focused bar's keys, as the old platform's bar took them: each press
// asks the owner to scroll, its release ends the scroll.
bool ScrollBarProcedure(WindowRecord& r, TMessage& m) {
  if (m.Message != WM_KEYDOWN && m.Message != WM_KEYUP) return false;
  int code = 0;
  switch (static_cast<int>(m.WParam)) {
    case VK_LEFT:
    case VK_UP: code = SB_LINEUP; break;
    case VK_RIGHT:
    case VK_DOWN: code = SB_LINEDOWN; break;
    case VK_PRIOR: code = SB_PAGEUP; break;
    case VK_NEXT: code = SB_PAGEDOWN; break;
    case VK_HOME: code = SB_TOP; break;
    case VK_END: code = SB_BOTTOM; break;
    default: return false;
  }
  ScrollBarMoved(r, m.Message == WM_KEYDOWN ? code : SB_ENDSCROLL, r.scrollPos);
  return true;
}

}  // namespace platform::internal
