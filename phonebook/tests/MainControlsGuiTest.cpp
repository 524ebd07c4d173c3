// The main window's shortcut keys, pressed in each kind of its controls:
// each posts its command once, modifiers come from the keyboard as it is,
// F1 in the help-aware controls asks for their topics, and Alt+F4 closes
// the window through Exit and its save question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appframe/HelpDialog.h"
#include "platform/ControlMessages.h"
#include "platform/GuiHarness.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowApi.h"
#include "support/MainWindowFixture.h"

namespace {

using platform::testing::KeyDown;
using platform::testing::KeyUp;
using platform::testing::kAlt;
using platform::testing::kControl;
using platform::testing::kShift;
using platform::testing::ModalScript;
using platform::testing::PressKey;
using platform::testing::PumpMessages;
using platform::testing::SetKeyDown;

constexpr int kShortcutCommands[] = {cmHelpSearch, cmFileNew, cmFileOpen, cmFileSave, cmFileSaveAs,
                                     cmPrintBook,  cmHelpOverview, cmAbout, cmExit};

class Shortcuts : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    StartOnSmallBook();
    // The commands' own handlers are replaced by a log, so that what each
    // key posts is seen, and nothing of it runs.
    for (int command : kShortcutCommands)
      Main().Bind(platform::CommandId(command), [this, command](platform::TMessage&) { posted.push_back(command); });
    // Exit reaches the focused control first, which closes the window.
    for (const auto& child : Main().Children()) child->Unbind(platform::CommandId(cmExit));
  }
  std::vector<int> Press(int control, int key, unsigned modifiers) {
    posted.clear();
    PressKey(Control(control), key, modifiers);
    PumpMessages();
    return posted;
  }

  std::vector<int> posted;
};

TEST_F(Shortcuts, EachKeyPostsItsCommandOnceFromEveryKindOfControl) {
  const struct {
    int key;
    unsigned modifiers;
    std::vector<int> commands;
  } keys[] = {
      {platform::VK_F1, kControl, {cmHelpSearch}},
      {'N', kControl, {cmFileNew}},
      {'O', kControl, {cmFileOpen}},
      {'S', kControl, {cmFileSave}},
      {'A', kControl, {cmFileSaveAs}},
      {'P', kControl, {cmPrintBook}},
      {platform::VK_F1, kShift, {cmHelpOverview}},
      {platform::VK_F1, kAlt, {cmAbout}},
      {platform::VK_F4, kAlt, {cmExit}},
      // Both flags with F1: both commands, in this order.
      {platform::VK_F1, kControl | kShift, {cmHelpSearch, cmHelpOverview}},
      // No shortcut.
      {'Q', kControl, {}},
      {'N', 0, {}},
  };
  for (int control : {idTypeCombo, idItemList, idSelectedData, idAddButton}) {
    for (const auto& k : keys) {
      EXPECT_EQ(Press(control, k.key, k.modifiers), k.commands)
          << "control " << control << " key " << k.key << " modifiers " << k.modifiers;
    }
  }
  // A handled shortcut gets no help: only the Shift+F1 and Ctrl+F1 posts.
  EXPECT_TRUE(help.empty());
}

TEST_F(Shortcuts, ACtrlReleasedWhileAnotherWindowHadTheFocusDoesNotLinger) {
  // Ctrl goes down in the list, and is let go where the list never hears.
  KeyDown(Control(idItemList), platform::VK_CONTROL);
  SetKeyDown(platform::VK_CONTROL, false);
  for (int key : {int('N'), int('O'), int('S'), int('A'), int('P'), int(platform::VK_F1)}) {
    posted.clear();
    PressKey(Control(idItemList), key);
    PumpMessages();
    EXPECT_TRUE(posted.empty()) << key;
  }
  // The same for Shift with F1: the bare F1 is the list's own help.
  KeyDown(Control(idItemList), platform::VK_SHIFT);
  SetKeyDown(platform::VK_SHIFT, false);
  help.clear();
  EXPECT_TRUE(Press(idItemList, platform::VK_F1, 0).empty());
  EXPECT_EQ(help, (std::vector<HelpCall>{{platform::HELP_CONTEXT, 20038}}));
  // A Ctrl held now still counts, and its key-up ends it.
  KeyDown(Control(idItemList), platform::VK_CONTROL);
  posted.clear();
  KeyDown(Control(idItemList), 'N');
  KeyUp(Control(idItemList), 'N');
  KeyUp(Control(idItemList), platform::VK_CONTROL);
  PumpMessages();
  EXPECT_EQ(posted, std::vector<int>{cmFileNew});
  EXPECT_FALSE(Main().CtrlDown);
}

TEST_F(Shortcuts, F1InTheHelpAwareControlsAsksForTheirTopics) {
  const struct {
    int control;
    std::vector<HelpCall> calls;
  } cases[] = {
      {idItemList, {{platform::HELP_CONTEXT, 20038}}},
      {idTypeCombo, {{platform::HELP_CONTEXT, 20042}}},
      {idSelectedData, {{platform::HELP_CONTEXT, 20040}}},
      {idAddButton, {}},  // a picture button has no topic
  };
  for (const auto& c : cases) {
    help.clear();
    EXPECT_TRUE(Press(c.control, platform::VK_F1, 0).empty());
    EXPECT_EQ(help, c.calls) << c.control;
  }
}

class ExitKey : public MainWindowFixture {};

TEST_F(ExitKey, AltF4InAControlClosesThroughExitAndItsQuestion) {
  StartOnSmallBook();
  Change();
  {
    ModalScript script;
    script.OnMessageBox("has changed.  Save file?", platform::IDCANCEL);
    PressKey(Control(idTypeCombo), platform::VK_F4, kAlt);
    PumpMessages();
  }
  ASSERT_TRUE(platform::IsWindow(Window()));
  const platform::HWND window = Window();
  ModalScript script;
  script.OnMessageBox("has changed.  Save file?", platform::IDNO);
  PressKey(Control(idTypeCombo), platform::VK_F4, kAlt);
  PumpMessages();
  EXPECT_FALSE(platform::IsWindow(window));
}

// From the keyboard, where the program starts: the focus is in "Type of
// data", whose list Alt+F4 must not drop, and which closes the window from
// its dropped list as well.
TEST_F(ExitKey, AltF4OnTheKeyboardClosesTheWindowJustStarted) {
  StartOnSmallBook();
  const platform::HWND box = Control(idTypeCombo);
  Change();
  if (!platform::testing::FocusNatively(box)) GTEST_SKIP() << "the X server gives this window no focus";
  {
    ModalScript script;
    script.OnMessageBox("has changed.  Save file?", platform::IDCANCEL);
    platform::testing::PressKeyNatively(platform::VK_F4, kAlt);
    PumpMessages();
    EXPECT_TRUE(script.AllMet());
  }
  ASSERT_TRUE(platform::IsWindow(Window()));
  EXPECT_EQ(platform::SendMessage(box, platform::CB_GETDROPPEDSTATE, 0, 0), 0);
  // With its list down too, which goes up unchosen.
  platform::testing::PressKeyNatively(platform::VK_DOWN, kAlt);
  ASSERT_EQ(platform::SendMessage(box, platform::CB_GETDROPPEDSTATE, 0, 0), 1);
  platform::testing::PressKeyNatively(platform::VK_DOWN);
  const platform::HWND window = Window();
  ModalScript script;
  script.OnMessageBox("has changed.  Save file?", platform::IDNO);
  platform::testing::PressKeyNatively(platform::VK_F4, kAlt);
  PumpMessages();
  EXPECT_FALSE(platform::IsWindow(window));
}

}  // namespace
