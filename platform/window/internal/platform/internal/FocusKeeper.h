// For the rest of platform/: keeps the keyboard focus across a stretch in
// which the toolkit may take it away, such as a print job. Disabling a
// window (as a job's abort dialog does to its owner) makes the toolkit drop
// the focus that a control of it held, and nothing gives it back when the
// window comes back on.
#pragma once

#include "platform/Handles.h"

namespace platform::internal {

// Made before the stretch; when destroyed, gives the focus back to the
// window that held it (bringing its top-level window forward), if that
// window is still there and can take it.
class FocusKeeper {
 public:
  FocusKeeper();
  ~FocusKeeper();
  FocusKeeper(const FocusKeeper&) = delete;
  FocusKeeper& operator=(const FocusKeeper&) = delete;

 private:
  HWND focus_;
};

}  // namespace platform::internal
