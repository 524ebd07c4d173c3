#include "appframe/HelpDialog.h"

#include "foundation/Settings.h"
#include "platform/Help.h"

using platform::TMessage;

THelpDialog::THelpDialog(platform::TWindowsObject* parent, platform::ResourceId name, std::uint32_t helpContext)
    : TDialog(parent, std::move(name)), HelpContext(helpContext) {
  Bind(platform::ChildId(kHelpButtonId), &THelpDialog::ShowHelp);
  Bind(platform::WindowMessage(wm_HelpRequest), &THelpDialog::WMHelpRequest);
}

void THelpDialog::SetTitle(std::string_view title) {
  title = title.substr(0, title.find('\0'));
  title_ = std::string(title.substr(0, 255));
}

void THelpDialog::SetupWindow() {
  TDialog::SetupWindow();
  if (!title_.empty()) SetCaption(title_);
}

void THelpDialog::ShowHelp(TMessage&) {
  platform::WinHelp(HWindow(), HelpFileName(), platform::HELP_CONTEXT, HelpContext);
}

void THelpDialog::WMHelpRequest(TMessage& message) {
  platform::WinHelp(HWindow(), HelpFileName(), platform::HELP_CONTEXT,
                    static_cast<std::uint32_t>(message.LParam));
}
