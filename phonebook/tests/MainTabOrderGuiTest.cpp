// Tab and Shift+Tab on the main window as a user presses them: from the
// "Type of data" box (a drop-down list, several widgets to the toolkit) to
// the list and on to the buttons, and back.
#include <gtest/gtest.h>

#include "platform/GuiHarness.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowApi.h"
#include "support/MainWindowFixture.h"

namespace {

using platform::testing::FocusNatively;
using platform::testing::kShift;
using platform::testing::PressKeyNatively;

class MainTabOrder : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    StartOnSmallBook();
  }
  // Tab (or Shift+Tab) from where the focus is; the id it lands on.
  static int Tab(unsigned modifiers = 0) {
    PressKeyNatively(platform::VK_TAB, modifiers);
    return platform::GetDlgCtrlID(platform::GetFocus());
  }
};

TEST_F(MainTabOrder, TabGoesFromTheTypeBoxToTheListAndTheButtonsAndBack) {
  if (!FocusNatively(Control(idTypeCombo))) GTEST_SKIP() << "the X server gives this window no focus";
  EXPECT_EQ(Tab(), idItemList);
  EXPECT_EQ(Tab(), idAddButton);
  EXPECT_EQ(Tab(kShift), idItemList);
  EXPECT_EQ(Tab(kShift), idTypeCombo);
  EXPECT_EQ(Tab(kShift), idHelpButton);
}

}  // namespace
