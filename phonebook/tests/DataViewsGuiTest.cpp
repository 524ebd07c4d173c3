// The six views of the main window over the fixture book, as a user
// switches and selects: each list, each entry's "Selected Data" text, the
// list label and the buttons; Select all, Copy and Date Format on the
// text; and a PNG of every view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appframe/DateFormatDialog.h"
#include "foundation/Date.h"
#include "platform/ControlMessages.h"
#include "platform/MessageBox.h"
#include "platform/GuiHarness.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowApi.h"
#include "support/ViewWindowFixture.h"

namespace {

using platform::testing::ChooseMenuItem;
using platform::testing::ClickListItem;
using platform::testing::ModalScript;
using platform::testing::PumpMessages;

// Taken before a test's own settings directory replaces the run's, so the
// pictures outlive the test.
const std::string kPngDir = platform::testing::OutputDir();

const char* const kKindNames[] = {"People", "Marriages", "Addresses", "ZipCodes", "Birthdays", "Anniversaries"};

using DataViews = ViewWindowFixture;

TEST_F(DataViews, EachViewShowsItsListAndEveryEntrysText) {
  FixtureBook fixture;
  StartOn(fixture);
  for (int kind = 0; kind < kViewKinds; ++kind) {
    SCOPED_TRACE(kKindNames[kind]);
    ShowKind(kind);
    EXPECT_EQ(platform::GetWindowText(Control(idListLabel)), std::string("List of ") + kKindNames[kind]);
    const std::vector<std::string> items = Listed();
    EXPECT_EQ(items, ExpectedList(kind));
    if (kind >= vkBirthdays) {
      EXPECT_EQ(Shown(), Expected(kind, -1));
      continue;
    }
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
      Select(i);
      EXPECT_EQ(Shown(), Expected(kind, i)) << i;
      EXPECT_FALSE(Shown().empty());
    }
  }
  // The window shows the texts themselves, not only the same function's.
  ShowRecord(vkPeople, fixture.ann);
  EXPECT_EQ(Shown(),
            "Ms. Annabel  (Ann) Lee \r\nborn: \r\n\r\n"
            "current:    (none)\r\n\r\nwork:    (none)\r\n\r\nparents:    (none)\r\n\r\nextra:    (none)\r\n\r\n");
}

// Each kind remembers its own position; a view opens on it again.
TEST_F(DataViews, EachKindKeepsItsPosition) {
  FixtureBook fixture;
  StartOn(fixture);
  EXPECT_EQ(Selected(), 0);  // the constructor's position: the first person
  Select(2);
  ShowKind(vkAddresses);
  Select(3);
  ShowKind(vkBirthdays);
  ShowKind(vkPeople);
  EXPECT_EQ(Selected(), 2);
  EXPECT_EQ(Shown(), Expected(vkPeople, 2));
  ShowKind(vkAddresses);
  EXPECT_EQ(Selected(), 3);
  EXPECT_EQ(Shown(), Expected(vkAddresses, 3));
  // A position beyond the next book's list selects nothing there.
  ShowKind(vkPeople);
  Select(4);
  const std::string small = dir.File("small.vdb");
  WriteSmallBook(small);
  Main().OpenFile(small);
  PumpMessages();
  EXPECT_EQ(Listed().size(), 2u);
  EXPECT_EQ(Selected(), -1);
  EXPECT_EQ(Shown(), "");
}

TEST_F(DataViews, ButtonsFollowTheKindAndItsEntries) {
  struct Case {
    int kind;
    std::vector<bool> filled, empty;  // Add, Edit, Print, Delete
  } const kCases[] = {
      {vkPeople, {true, true, true, true}, {true, false, false, false}},
      {vkMarriages, {true, true, true, true}, {true, false, false, false}},
      {vkAddresses, {true, true, true, true}, {true, false, false, false}},
      {vkZipCodes, {true, true, false, true}, {true, false, false, false}},
      {vkBirthdays, {false, false, true, false}, {false, false, true, false}},
      {vkAnniversaries, {false, false, true, false}, {false, false, true, false}},
  };
  FixtureBook fixture;
  StartOn(fixture);
  for (const Case& c : kCases) {
    ShowKind(c.kind);
    EXPECT_EQ(Buttons(), c.filled) << kKindNames[c.kind];
  }
  // New rebuilds the view after the caption's update, which enabled all four.
  ChooseMenuItem(Window(), cmFileNew);
  PumpMessages();
  EXPECT_EQ(Buttons(), kCases[vkAnniversaries].empty);
  for (const Case& c : kCases) {
    ShowKind(c.kind);
    EXPECT_EQ(Buttons(), c.empty) << kKindNames[c.kind];
    EXPECT_EQ(Shown(), "") << kKindNames[c.kind];
  }
}

// A calendar of a large book holds every day, past the 16-bit positions:
// Select all takes all of it and Copy (the menu's, and Ctrl+Insert in the
// text) puts it on the desktop's clipboard.
TEST_F(DataViews, SelectAllAndCopyTakeTheWholeText) {
  FixtureBook fixture;
  AddBirthdayCrowd(*fixture.book);
  StartOn(fixture);
  ShowKind(vkBirthdays);
  const std::string text = Shown();
  ASSERT_GT(text.size(), 65535u);
  EXPECT_EQ(text, Expected(vkBirthdays, -1));
  // It shows from January: the caret is at its start.
  int start = -1, end = -1;
  Main().SelectedData->GetSelection(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 0);
  EXPECT_TRUE(platform::testing::RenderToPng(Window(), kPngDir + "/main-Birthdays-large.png"));

  ChooseMenuItem(Window(), cmSelectAll);
  PumpMessages();
  Main().SelectedData->GetSelection(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, static_cast<int>(text.size()));
  platform::SetFocus(Control(idSelectedData));
  ChooseMenuItem(Window(), cmEditCopy);
  PumpMessages();
  EXPECT_EQ(platform::testing::ClipboardText(), text);

  Main().SelectedData->SetSelection(0, 12);
  platform::testing::PressKey(Control(idSelectedData), platform::VK_INSERT, platform::testing::kControl);
  EXPECT_EQ(platform::testing::ClipboardText(), text.substr(0, 12));
}

TEST_F(DataViews, DateFormatRedrawsTheTextAtOnce) {
  FixtureBook fixture;
  StartOn(fixture);
  ShowRecord(vkMarriages, fixture.lees);
  ModalScript script;
  script.OnDialog("Date Format", [&](platform::HWND d) {
    ClickListItem(platform::GetDlgItem(d, kDateFormatList), 39);
    platform::testing::Click(platform::GetDlgItem(d, platform::IDOK));
  });
  ChooseMenuItem(Window(), cmDateFormat);
  PumpMessages();
  EXPECT_TRUE(script.AllMet());
  EXPECT_NE(Shown().find("anniversary: June 01, 1985 (Saturday)\r\n"), std::string::npos) << Shown();
}

TEST_F(DataViews, PictureOfEachView) {
  FixtureBook fixture;
  StartOn(fixture);
  for (int kind = 0; kind < kViewKinds; ++kind) {
    ShowKind(kind);
    if (kind < vkBirthdays) Select(1);
    const std::string png = kPngDir + "/main-" + kKindNames[kind] + ".png";
    EXPECT_TRUE(platform::testing::RenderToPng(Window(), png)) << png;
  }
}

}  // namespace
