// The About box (dialog 6040): the application's name and the version text
// that the main window gives. It has no help.
#pragma once

#include <string>
#include <string_view>

#include "platform/Dialog.h"
#include "platform/Static.h"

inline constexpr int kAboutDialog = 6040;

class TAboutDialog : public platform::TDialog {
 public:
  TAboutDialog(platform::TWindowsObject* parent, platform::ResourceId name, std::string_view version);

  // Shows the application's name and the version text.
  void SetupWindow() override;

  platform::TStatic* NameText;
  platform::TStatic* VersionLine;
  std::string VersionText;  // at most 255 characters
};

// Runs the About box modally over parent.
void ShowAbout(platform::TWindowsObject* parent, std::string_view versionText);
