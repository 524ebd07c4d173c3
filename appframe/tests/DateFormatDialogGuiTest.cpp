// The "Date Format" dialog: today's date in the 40 formats, the stored
// choice selected, and OK writing the new one.
#include "appframe/DateFormatDialog.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ScratchSettings.h"
#include "foundation/Date.h"
#include "foundation/Settings.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/ControlMessages.h"
#include "platform/GuiHarness.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowApi.h"

namespace {

namespace fs = std::filesystem;
using platform::GetDlgItem;
using platform::HWND;
using platform::IDCANCEL;
using platform::IDOK;
using platform::SendDlgItemMessage;
using platform::testing::Click;
using platform::testing::ModalScript;

// Reads the rows through the window handle, so it works only while the dialog is open; the script
// callbacks copy the result out for later checks.
std::vector<std::string> Items(HWND d) { return platform::testing::ListBoxItems(GetDlgItem(d, kDateFormatList)); }

// LB_GETCURSEL answers -1 when no row is selected, which the cast to int keeps.
int Selection(HWND d) { return static_cast<int>(SendDlgItemMessage(d, kDateFormatList, platform::LB_GETCURSEL, 0, 0)); }

// January 5, 1995 on the clock, and a settings file of the test's own.
class DateFormatDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pngDir_ = platform::testing::OutputDir();  // before the settings move
    settings_ = std::make_unique<ScratchSettings>("dateformat-dialog");
    // With the clock fixed, the expected strings can be literal. The 4 after the day is the
    // weekday counted from Sunday as 0, hence the "Thu" in the lists.
    platform::ClockProc = [] { return platform::LocalTime{1995, 1, 5, 4, 9, 30, 0, 0}; };
    // DateFormat is a global that outlives each test, so a test ending on 39 would otherwise
    // decide what the next one starts from.
    DateFormat = DefaultDateFormat;
  }
  void TearDown() override {
    // Messages still queued are handled first, while the fixed clock and the scratch settings are
    // in place.
    platform::testing::PumpMessages();
    platform::ClockProc = nullptr;
    DateFormat = DefaultDateFormat;
    settings_.reset();
  }
  void SetContents(const std::string& text) { settings_->SetContents(text); }
  std::string Contents() { return settings_->Contents(); }

  platform::TApplication app{"Dialvex"};
  // A pointer rather than a plain member, because the scratch settings may only come into being
  // after SetUp has read the output folder.
  std::unique_ptr<ScratchSettings> settings_;
  std::string pngDir_;
};

TEST_F(DateFormatDialogTest, ListsTodayInEveryFormatWithTheDefaultSelected) {
  // A date far from the clock's, so that the checks for 1995 at the end can pass only if the
  // dialog set Today itself.
  Today.SetDate(1980, 6, 6);
  std::vector<std::string> items;
  // Neither a row nor the -1 of an empty selection, so a callback that never ran can be told from
  // a list with nothing selected.
  int selected = -2;
  ModalScript script;
  // Registered before the dialog opens, since ChooseDateFormat returns only after the dialog has
  // closed. The callback has to end it with a click.
  script.OnDialog("Date Format", [&](HWND d) {
    items = Items(d);
    selected = Selection(d);
    platform::testing::RenderToPng(d, pngDir_ + "/dateformat-6400.png");
    Click(GetDlgItem(d, IDCANCEL));
  });
  EXPECT_FALSE(ChooseDateFormat(nullptr));
  // Fatal on purpose: the lines below index up to 39 and would read past the end of a shorter
  // list.
  ASSERT_EQ(items.size(), 40u);
  EXPECT_EQ(selected, 13);
  EXPECT_EQ(items[13], "01-05-1995 (Thu)");
  // The rows run in groups of five: no weekday, short weekday before, long before, short after,
  // long after. Row 5 therefore starts the second group, and the rows sampled below fit: 9 is 5 +
  // 4 (long after), 21 is 20 + 1 (short before), 32 is 30 + 2 (long before).
  const std::vector<std::string> first(items.begin(), items.begin() + 6);
  EXPECT_EQ(first, (std::vector<std::string>{"01/05/1995", "Thu, 01/05/1995", "Thursday, 01/05/1995",
                                             "01/05/1995 (Thu)", "01/05/1995 (Thursday)", "01/05/95"}));
  EXPECT_EQ(items[9], "01/05/95 (Thursday)");
  EXPECT_EQ(items[21], "Thu, Jan 05, 1995");
  EXPECT_EQ(items[28], "1995/01/05 (Thu)");
  EXPECT_EQ(items[32], "Thursday, 05-JAN-1995");
  EXPECT_EQ(items[39], "January 05, 1995 (Thursday)");
  // Opening the dialog refreshed the process's date from the clock.
  EXPECT_EQ(Today.GetYear(), 1995);
  EXPECT_EQ(Today.GetMonth(), 1);
  EXPECT_EQ(Today.GetDay(), 5);
  // Cancel wrote nothing.
  EXPECT_FALSE(fs::exists(IniFileName()));
  EXPECT_EQ(DateFormat, 13);
}

TEST_F(DateFormatDialogTest, OkWritesTheChosenFormatAndMakesItCurrent) {
  ModalScript script;
  script.OnDialog("Date Format", [&](HWND d) {
    // Row 39 is the last one, and the row number is itself the value that gets stored.
    platform::testing::ClickListItem(GetDlgItem(d, kDateFormatList), 39);
    Click(GetDlgItem(d, IDOK));
  });
  EXPECT_TRUE(ChooseDateFormat(nullptr));
  EXPECT_EQ(DateFormat, 39);
  EXPECT_NE(Contents().find("[Options]"), std::string::npos);
  EXPECT_NE(Contents().find("DateFormat=39"), std::string::npos);
  // Formats a date of its own with the chosen number, which ties the row picked in the list to the
  // format TDate uses elsewhere.
  TDate date;
  date.SetDate(1995, 1, 5);
  EXPECT_EQ(date.FormatDate(DateFormat).view(), "January 05, 1995 (Thursday)");

  // The next run opens on the stored choice.
  int selected = -2;
  script.OnDialog("Date Format", [&](HWND d) {
    selected = Selection(d);
    Click(GetDlgItem(d, IDOK));
  });
  EXPECT_TRUE(ChooseDateFormat(nullptr));
  EXPECT_EQ(selected, 39);
  EXPECT_EQ(DateFormat, 39);
}

TEST_F(DateFormatDialogTest, CancelAfterChoosingAnotherItemChangesNothing) {
  // Three different numbers are in play: 7 stored, 13 current and 2 clicked. Whichever one turns
  // up afterwards shows where it came from.
  SetContents("[Options]\r\nDateFormat=7\r\n");
  const std::string before = Contents();
  ModalScript script;
  script.OnDialog("Date Format", [&](HWND d) {
    platform::testing::ClickListItem(GetDlgItem(d, kDateFormatList), 2);
    Click(GetDlgItem(d, IDCANCEL));
  });
  EXPECT_FALSE(ChooseDateFormat(nullptr));
  EXPECT_EQ(Contents(), before);
  // Still 13 and not 7: a cancelled dialog does not carry the stored choice into DateFormat
  // either.
  EXPECT_EQ(DateFormat, 13);
}

TEST_F(DateFormatDialogTest, OpensOnTheStoredSettingNotOnTheCurrentFormat) {
  struct Case {
    const char* stored;
    int selected;
  } cases[] = {
      {"7", 7},
      {"0", 0},
      // No format: the dialog opens on the default, so OK always has one.
      {"40", 13},
      {"-1", 13},
      {"seven", 13},
  };
  for (const Case& c : cases) {
    SetContents(std::string("[Options]\r\nDateFormat=") + c.stored + "\r\n");
    // No case expects 21, so a dialog that opened on the current format would fail every row.
    DateFormat = 21;
    int selected = -2;
    ModalScript script;
    script.OnDialog("Date Format", [&](HWND d) {
      selected = Selection(d);
      // OK with no click first accepts the row the dialog opened on. For a stored "40" that is 13,
      // and the file then holds DateFormat=13.
      Click(GetDlgItem(d, IDOK));
    });
    EXPECT_TRUE(ChooseDateFormat(nullptr));
    EXPECT_EQ(selected, c.selected) << c.stored;
    EXPECT_EQ(DateFormat, c.selected) << c.stored;
    EXPECT_NE(Contents().find("DateFormat=" + std::to_string(c.selected)), std::string::npos) << c.stored;
  }
}

TEST_F(DateFormatDialogTest, HelpShowsTheDialogsTopicAndF1TheLists) {
  std::vector<std::uintptr_t> topics;
  // Stands in for the help viewer and keeps only the topic number of each call.
  platform::WinHelpProc = [&](platform::HWND, std::string_view, unsigned, std::uintptr_t data) {
    topics.push_back(data);
    return true;
  };
  ModalScript script;
  script.OnDialog("Date Format", [&](HWND d) {
    Click(GetDlgItem(d, kHelpButtonId));
    platform::testing::PressKey(GetDlgItem(d, kDateFormatList), platform::VK_F1);
    // Lets whatever the key press queued run before the selection is read and the dialog is
    // closed.
    platform::testing::PumpMessages();
    EXPECT_EQ(Selection(d), 13) << "F1 moves nothing";
    Click(GetDlgItem(d, IDCANCEL));
  });
  EXPECT_FALSE(ChooseDateFormat(nullptr));
  // The replacement refers to the local topics, so it has to go before this function returns.
  platform::WinHelpProc = nullptr;
  // Comparing whole vectors checks the order and the count as well: one call from the button, then
  // one from F1.
  EXPECT_EQ(topics, (std::vector<std::uintptr_t>{kDateFormatHelp, kDateFormatListHelp}));
}

}  // namespace
