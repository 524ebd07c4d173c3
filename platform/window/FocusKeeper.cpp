#include "platform/internal/FocusKeeper.h"

#include "WindowRecord.h"
#include "platform/WindowApi.h"

namespace platform::internal {

FocusKeeper::FocusKeeper() : focus_(GetFocus()) {}

FocusKeeper::~FocusKeeper() {
  WindowRecord* r = FindRecord(focus_);
  if (!r || !r->window->IsShownOnScreen() || !r->window->IsEnabled()) return;
  SetFocus(focus_);
}

}  // namespace platform::internal
