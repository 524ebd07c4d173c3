// The dialog shown while pages print: the document's title, the printer's
// name and a Cancel button. The owner stays disabled while it is up. Without
// a running toolkit (tests without a display) it is not shown and never
// cancels. Private to the drawing layer.
#pragma once

#include <memory>
#include <string>

#include "platform/Handles.h"

namespace platform {

class AbortDialog {
 public:
  AbortDialog(HWND owner, const std::string& title, const std::string& deviceName);
  ~AbortDialog();
  AbortDialog(const AbortDialog&) = delete;
  AbortDialog& operator=(const AbortDialog&) = delete;

  // Lets the dialog handle what waits for it; true once Cancel was pressed.
  bool Cancelled();

 private:
  struct Window;
  std::unique_ptr<Window> window_;
  bool cancelled_ = false;
};

}  // namespace platform
