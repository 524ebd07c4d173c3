// For the rest of platform/: keeps the keyboard focus across a stretch in
// which the toolkit may take it away, such as a print job or the help
// viewer's search. A window disabled under a window that runs meanwhile
// (a job's abort dialog, the search's progress) drops the control that had
// its focus, and nothing gives it back when the window comes back on.
#pragma once

#include <utility>
#include <vector>

#include "platform/Handles.h"

typedef struct _GtkWindow GtkWindow;
typedef struct _GtkWidget GtkWidget;

namespace platform::internal {

// Made before the stretch; when destroyed, gives each top-level window
// that was left with no focus the control that had it, and the focus
// itself back to the window of the program that held it (bringing its
// top-level window forward), if these are still there and can take it.
class FocusKeeper {
 public:
  FocusKeeper();
  ~FocusKeeper();
  FocusKeeper(const FocusKeeper&) = delete;
  FocusKeeper& operator=(const FocusKeeper&) = delete;

 private:
  HWND focus_;
  std::vector<std::pair<GtkWindow*, GtkWidget*>> windows_;
};

}  // namespace platform::internal
