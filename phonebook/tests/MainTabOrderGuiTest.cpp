// Tab and Shift+Tab on the main window, pressed on the keyboard: from the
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

class MainTabOrder : public MainWindowFixture {};

TEST_F(MainTabOrder, TabLeavesTheTypeBoxForTheListAndTheButtons) {
  ScratchDir dir{"main-tab-order"};
  const std::string book = dir.File("small.vdb");
  WriteSmallBook(book);
  Start({book});
  if (!FocusNatively(Control(idTypeCombo))) GTEST_SKIP() << "the X server gives this window no focus";
  const struct {
    unsigned modifiers;
    int lands;
  } steps[] = {{0, idItemList}, {0, idAddButton}, {kShift, idItemList}, {kShift, idTypeCombo}, {kShift, idHelpButton}};
  for (const auto& [modifiers, lands] : steps) {
    const int from = platform::GetDlgCtrlID(platform::GetFocus());
    PressKeyNatively(platform::VK_TAB, modifiers);
    EXPECT_EQ(platform::GetDlgCtrlID(platform::GetFocus()), lands) << (modifiers ? "Shift+Tab" : "Tab") << " from " << from;
  }
}

}  // namespace
