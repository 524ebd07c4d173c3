/*
 * Runs an about box whose two static lines take the application name and a version text handed in
 * by the caller.
 */
#include "appframe/AboutDialog.h"

#include <memory>

#include "platform/Application.h"
#include "platform/ApplicationName.h"

namespace {
constexpr int kNameText = 6041;
constexpr int kVersionText = 6042;
// A longer version text is cut to this many characters: of 300, the last 45 are dropped.
constexpr std::size_t kVersionLength = 255;
}  // namespace

TAboutDialog::TAboutDialog(platform::TWindowsObject* parent, platform::ResourceId name, std::string_view version)
    : TDialog(parent, std::move(name)),
      NameText(MakeChild<platform::TStatic>(kNameText, 0)),
      VersionLine(MakeChild<platform::TStatic>(kVersionText, 0)),
      VersionText(version.substr(0, kVersionLength)) {}

void TAboutDialog::SetupWindow() {
  TDialog::SetupWindow();
  NameText->SetText(platform::ApplicationName());
  VersionLine->SetText(VersionText);
}

void ShowAbout(platform::TWindowsObject* parent, std::string_view versionText) {
  // ExecDialog belongs to the application object, so without one no dialog is made.
  if (!platform::Application) return;
  platform::Application->ExecDialog(std::make_unique<TAboutDialog>(parent, kAboutDialog, versionText));
}
