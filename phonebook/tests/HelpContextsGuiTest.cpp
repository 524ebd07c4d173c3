// The main window's help topics in help mode, its version text, and the
// association of the data-file extension in the system profile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Cp1252.h"
#include "platform/GuiHarness.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowApi.h"
#include "support/MainWindowFixture.h"

namespace {

using platform::testing::ChooseMenuItem;
using platform::testing::Click;
using platform::testing::ModalScript;
using platform::testing::PressKey;
using platform::testing::PumpMessages;

class HelpContexts : public MainWindowFixture {};

TEST_F(HelpContexts, InHelpModeEachCommandShowsItsTopicInsteadOfRunning) {
  StartOnSmallBook();
  const struct {
    int command;
    std::uintptr_t context;
  } cases[] = {
      {cmFileNew, 20008},    {cmFileOpen, 20009},       {cmFileSave, 20011},
      {cmFileSaveAs, 20012}, {cmEditCopy, 20006},       {cmSelectAll, 20007},
      {cmPrintBook, 20010},  {cmBitmapFileCommand, 20021}, {cmClearBitmapFileCommand, 20022},
      {cmDateFormat, 20023}, {cmEditBitmapFile, 20024}, {cmEnvelopeOptions, 20025},
      {cmExit, 16000},       {cmPrintSetup, 16002},     {cmHelpContents, 9999},
      {cmAbout, 9999},
  };
  TPhoneFile* open = Main().PhoneFile();
  // Any dialog, box or file dialog that a command ran would fail the test.
  for (const auto& c : cases) {
    help.clear();
    PressKey(Window(), platform::VK_F1);
    ChooseMenuItem(Window(), c.command);
    PumpMessages();
    EXPECT_EQ(help, (std::vector<HelpCall>{{platform::HELP_CONTEXT, c.context}})) << c.command;
    EXPECT_FALSE(Main().HelpMode) << c.command;
  }
  EXPECT_EQ(Main().PhoneFile(), open);
  EXPECT_TRUE(platform::IsWindow(Window()));
  // F1 held on a highlighted item.
  help.clear();
  platform::testing::MenuF1(Window(), cmFileNew);
  PumpMessages();
  EXPECT_EQ(help, (std::vector<HelpCall>{{platform::HELP_CONTEXT, 20008}}));
  EXPECT_EQ(Main().PhoneFile(), open);
  // A button's click is a command like a menu choice: the default topic.
  help.clear();
  PressKey(Window(), platform::VK_F1);
  Click(Control(idAddButton));
  EXPECT_EQ(help, (std::vector<HelpCall>{{platform::HELP_CONTEXT, 9999}}));
}

TEST_F(HelpContexts, AboutShowsTheVersion) {
  Start();
  ModalScript script;
  script.OnDialog("About", [](platform::HWND about) {
    EXPECT_EQ(platform::GetDlgItemText(about, 6041), "Dialvex");
    EXPECT_EQ(platform::GetDlgItemText(about, 6042), "Version 2.0");
    Click(platform::GetDlgItem(about, platform::IDOK));
  });
  ChooseMenuItem(Window(), cmAbout);
  EXPECT_TRUE(script.AllMet());
}

TEST_F(HelpContexts, TheAssociationIsMadeRenewedAndOtherProgramsLeftAlone) {
  const std::string self = platform::Utf8ToCp1252(platform::ProgramPath()) + " ^.VDB";
  // Written at start when missing.
  Start();
  char value[512];
  platform::GetProfileString("Extensions", "VDB", "", value, sizeof value);
  EXPECT_EQ(std::string(value), self);

  const struct {
    const char* before;
    bool renewed;
  } cases[] = {
      {"/opt/old place/dialvex ^.VDB", true},  // this program, moved: any case
      {"C:\\DIALVEX\\DIALVEX.EXE ^.VDB", true},
      {"noentry", true},                       // as if there were none
      {"/usr/bin/other-book ^.VDB", false},    // another program's
  };
  for (const auto& c : cases) {
    platform::WriteProfileString("Extensions", "VDB", c.before);
    Main().RegisterFileType();
    platform::GetProfileString("Extensions", "VDB", "", value, sizeof value);
    EXPECT_EQ(std::string(value), c.renewed ? self : c.before) << c.before;
  }
}

}  // namespace
