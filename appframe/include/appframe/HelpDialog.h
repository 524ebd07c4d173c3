// Dialogs with help: a modal dialog from a dialog resource that knows its
// help context, shows it when its Help button (998) is pressed, may replace
// its caption at set-up, and shows any help context one of its controls
// asks for with wm_HelpRequest.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Dialog.h"

// Asks the receiving window to show the help topic whose context is in
// LParam (WParam 0). Posted by the help-aware controls to their parent.
inline constexpr unsigned wm_HelpRequest = 0x0800;
// The Help button of every dialog with help and of the main window.
inline constexpr int kHelpButtonId = 998;

class THelpDialog : public platform::TDialog {
 public:
  THelpDialog(platform::TWindowsObject* parent, platform::ResourceId name, std::uint32_t helpContext);

  // Title := title up to its NUL, at most 255 characters; called before the
  // dialog runs. An empty title keeps the resource's caption.
  void SetTitle(std::string_view title);
  const std::string& Title() const { return title_; }

  // The platform dialog's set-up (controls bound and filled), then the
  // caption := Title when it is not empty. Descendants call it first.
  void SetupWindow() override;

  // Help button: the dialog's own topic; the dialog stays open.
  void ShowHelp(platform::TMessage& message);
  // wm_HelpRequest: the topic in LParam.
  void WMHelpRequest(platform::TMessage& message);

  std::uint32_t HelpContext;

 private:
  std::string title_;
};
