// The calendar dialog "Date Entry", run modally as a date field runs it and
// driven through its buttons, scroll bars, day list and check box.
#include "appframe/CalendarDialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Date.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/ControlMessages.h"
#include "platform/GuiHarness.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowApi.h"

namespace {

using platform::GetDlgItem;
using platform::HWND;
using platform::IDCANCEL;
using platform::IDOK;
using platform::SendDlgItemMessage;
using platform::testing::Click;
using platform::testing::ClickListItem;
using platform::testing::ModalScript;
using platform::testing::Scroll;

// The texts come in list order, column by column: index 6 is the top Monday cell and index 41 the
// bottom Saturday one. A calendar opened on an unknown date gives an empty vector.
std::vector<std::string> Items(HWND d) { return platform::testing::ListBoxItems(GetDlgItem(d, kCalendarDayList)); }

// LB_GETCURSEL answers -1 when no item is selected, and the tests compare with that value
// directly.
int Selection(HWND d) { return static_cast<int>(SendDlgItemMessage(d, kCalendarDayList, platform::LB_GETCURSEL, 0, 0)); }

// The check for -1 comes before the indexing. "(none)" can never equal a cell, whose text is two
// characters, so a lost selection shows up as a readable mismatch.
std::string SelectedText(HWND d) {
  const int i = Selection(d);
  return i < 0 ? std::string("(none)") : Items(d)[i];
}

// A calendar without a month shows a single blank here, not an empty string, so tests compare with
// " ".
std::string Caption(HWND d) { return platform::GetDlgItemText(d, kCalendarMonthCaption); }

bool Checked(HWND d) { return platform::IsDlgButtonChecked(d, kCalendarUnknownBox) != 0; }

// One column of the grid (0 = Sunday), top to bottom.
std::vector<std::string> Column(HWND d, int column) {
  // Needs the full list of 42 items, since the iterators are not checked against the end; call it
  // only while a month is shown. Column 2 takes items 12 to 17, the Tuesdays.
  std::vector<std::string> items = Items(d);
  return std::vector<std::string>(items.begin() + column * 6, items.begin() + column * 6 + 6);
}

// Runs each dialog against a clock set by the test, so the Today, Yesterday and Tomorrow buttons
// have known results. A test prepares its ModalScript first and then calls Run, which returns only
// when the scripted clicks have closed the dialog.
class CalendarDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { SetClock(1995, 1, 5); }
  void TearDown() override {
    // ClockProc is global to the process, so it is cleared for the tests that follow; the pump
    // then handles messages still waiting, which would otherwise reach the next test.
    platform::ClockProc = nullptr;
    platform::testing::PumpMessages();
  }
  static void SetClock(int y, int m, int d) {
    // The values are captured by copy, so the clock stays valid after SetClock returns, and a test
    // may call it again to move to another date.
    platform::ClockProc = [y, m, d] { return platform::LocalTime{y, m, d, 0, 10, 0, 0, 0}; };
  }
  // The dialog gets the buffer's address, not a copy, so the buffer must outlive the call; its
  // members are read after Run returns. The result is the id of the button that closed the dialog.
  int Run(TCalendarTransfer& buffer, bool allowUnknown, const char* title = "") {
    return app.ExecDialog(std::make_unique<TCalendarDialog>(nullptr, kCalendarDialogId, &buffer, allowUnknown, title));
  }
  platform::TApplication app{"Dialvex"};
};

TEST_F(CalendarDialogTest, AnEmptyDateOpensMarkedUnknownAndTodayShowsTheMonth) {
  TCalendarTransfer buffer{0, 0, 0, 1};
  // Emptied first, so that the checks on Today at the end can only pass if the button filled it.
  Today.Clear();
  ModalScript script;
  script.OnDialog("Birthday", [&](HWND d) {
    EXPECT_TRUE(Checked(d));
    EXPECT_TRUE(platform::IsWindowEnabled(GetDlgItem(d, kCalendarUnknownBox)));
    EXPECT_EQ(Caption(d), " ");
    EXPECT_TRUE(Items(d).empty());
    Click(GetDlgItem(d, kCalendarToday));
    EXPECT_FALSE(Checked(d));
    EXPECT_EQ(Caption(d), "January 1995");
    EXPECT_EQ(Items(d).size(), 42u);
    EXPECT_EQ(SelectedText(d), " 5");
    // January 1, 1995 is a Sunday, so the 5th falls in column 4, row 0: item 24.
    EXPECT_EQ(Selection(d), 4 * 6 + 0);  // Thursday of the first week
    Click(GetDlgItem(d, IDOK));
  });
  EXPECT_EQ(Run(buffer, true, "Birthday"), IDOK);
  EXPECT_EQ(buffer.Day, 5);
  EXPECT_EQ(buffer.Month, 1);
  EXPECT_EQ(buffer.Year, 1995);
  // The buffer went in with Unknown 1; pressing Today cleared the mark in the dialog, and OK
  // carried that back.
  EXPECT_EQ(buffer.Unknown, 0);
  // The Today button refreshes the process's date from the clock.
  EXPECT_EQ(Today.GetYear(), 1995);
  EXPECT_EQ(Today.GetDay(), 5);
}

TEST_F(CalendarDialogTest, WithoutATitleTheCaptionIsDateEntry) {
  // Run's title defaults to "", which leaves the caption of the dialog resource in place; the
  // handler below is therefore registered under "Date Entry".
  TCalendarTransfer buffer{17, 5, 1990, 0};
  ModalScript script;
  script.OnDialog("Date Entry", [&](HWND d) {
    EXPECT_EQ(platform::GetWindowText(d), "Date Entry");
    EXPECT_EQ(Caption(d), "May 1990");
    EXPECT_EQ(SelectedText(d), "17");
    Click(GetDlgItem(d, IDCANCEL));
  });
  EXPECT_EQ(Run(buffer, true), IDCANCEL);
}

TEST_F(CalendarDialogTest, TheGridShowsSixRowsInEachOfSevenColumns) {
  // March 2025 starts on a Saturday and needs all six rows.
  TCalendarTransfer buffer{31, 3, 2025, 0};
  ModalScript script;
  script.OnDialog("Date Entry", [&](HWND d) {
    const HWND list = GetDlgItem(d, kCalendarDayList);
    // With the 1st in column 6, day 31 lies 36 cells after the first Sunday cell: 36 / 7 is row 5
    // and 36 % 7 is column 1, hence item 11.
    EXPECT_EQ(Selection(d), 1 * 6 + 5);  // Monday of week 6
    // Item 41 is blank in this month; the click only proves that the seventh column is fully in
    // view, because a list too narrow for it would have scrolled.
    ClickListItem(list, 6 * 6 + 5);      // the last cell, Saturday of week 6
    EXPECT_EQ(SendDlgItemMessage(d, kCalendarDayList, platform::LB_GETTOPINDEX, 0, 0), 0) << "nothing scrolled";
    ClickListItem(list, 0);
    platform::testing::PressKey(list, platform::VK_RIGHT);  // one column on: as many items as a column holds
    EXPECT_EQ(Selection(d), 6);
    // Item 36 is the top Saturday cell, which holds March 1. This click decides the day that OK
    // returns in place of 31.
    ClickListItem(list, 6 * 6);
    EXPECT_EQ(SelectedText(d), " 1");
    platform::testing::RenderToPng(d, platform::testing::OutputDir() + "/calendar-6080-march-2025.png");
    Click(GetDlgItem(d, IDOK));
  });
  ASSERT_EQ(Run(buffer, false), IDOK);
  EXPECT_EQ(buffer.Day, 1);
}

TEST_F(CalendarDialogTest, YesterdayAndTomorrowMoveFromTheClocksDateAcrossMonthsAndYears) {
  // The clock stands on New Year's Day, so one day back crosses both a month and a year.
  SetClock(1995, 1, 1);
  // Today is given a date far from the clock's, which shows that the buttons count from the clock
  // and not from Today.
  Today.SetDate(1980, 6, 6);
  struct Case {
    int button;
    int day, month, year;
    const char* caption;
  } cases[] = {
      {kCalendarYesterday, 31, 12, 1994, "December 1994"},
      {kCalendarTomorrow, 2, 1, 1995, "January 1995"},
      {kCalendarToday, 1, 1, 1995, "January 1995"},
  };
  // The cases share Today, and their order matters: the Today button comes last because it
  // overwrites the 1980 date that the two earlier cases still expect to find.
  for (const Case& c : cases) {
    TCalendarTransfer buffer{0, 0, 0, 1};
    ModalScript script;
    script.OnDialog("Date Entry", [&](HWND d) {
      Click(GetDlgItem(d, c.button));
      EXPECT_FALSE(Checked(d));
      EXPECT_EQ(Caption(d), c.caption);
      // Day cells are two characters wide, so a day below 10 is compared with its leading blank: 2
      // becomes " 2".
      EXPECT_EQ(SelectedText(d), std::string(c.day < 10 ? " " : "") + std::to_string(c.day));
      Click(GetDlgItem(d, IDOK));
    });
    ASSERT_EQ(Run(buffer, true), IDOK);
    EXPECT_EQ(buffer.Day, c.day);
    EXPECT_EQ(buffer.Month, c.month);
    EXPECT_EQ(buffer.Year, c.year);
    EXPECT_EQ(buffer.Unknown, 0);
    if (c.button != kCalendarToday) {
      EXPECT_EQ(Today.GetYear(), 1980) << "only Today refreshes Today";
    }
  }
  // February 29 of a leap year, and its morrow.
  SetClock(1992, 2, 29);
  TCalendarTransfer buffer{0, 0, 0, 1};
  ModalScript script;
  script.OnDialog("Date Entry", [&](HWND d) {
    Click(GetDlgItem(d, kCalendarTomorrow));
    EXPECT_EQ(Caption(d), "March 1992");
    EXPECT_EQ(SelectedText(d), " 1");
    Click(GetDlgItem(d, IDOK));
  });
  ASSERT_EQ(Run(buffer, true), IDOK);
  EXPECT_EQ(buffer.Month, 3);
  EXPECT_EQ(buffer.Day, 1);
}

TEST_F(CalendarDialogTest, TheGridsOfJanuary1995AndFebruary1992) {
  TCalendarTransfer buffer{1, 1, 1995, 0};
  ModalScript script;
  script.OnDialog("Date Entry", [&](HWND d) {
    EXPECT_EQ(Caption(d), "January 1995");
    EXPECT_EQ(Items(d)[0], " 1");  // Sunday the first: first item of the first column
    // 31 days from a Sunday fill five weeks, up to Tuesday the 31st, so the sixth row is blank in
    // each column.
    EXPECT_EQ(Column(d, 0), (std::vector<std::string>{" 1", " 8", "15", "22", "29", "  "}));
    EXPECT_EQ(Column(d, 2), (std::vector<std::string>{" 3", "10", "17", "24", "31", "  "}));
    EXPECT_EQ(Selection(d), 0);
    platform::testing::RenderToPng(d, platform::testing::OutputDir() + "/calendar-6080-january-1995.png");

    // To February 1992: 35 months back, by pages of three months and of ten
    // years and by single steps.
    Scroll(GetDlgItem(d, kCalendarYearBar), platform::SB_LINEUP);
    // Each step on the year bar keeps the month, so three of them lead from January 1995 to
    // January 1992; one month step then gives February.
    Scroll(GetDlgItem(d, kCalendarYearBar), platform::SB_LINEUP);
    Scroll(GetDlgItem(d, kCalendarYearBar), platform::SB_LINEUP);
    EXPECT_EQ(Caption(d), "January 1992");
    Scroll(GetDlgItem(d, kCalendarMonthBar), platform::SB_LINEDOWN);
    EXPECT_EQ(Caption(d), "February 1992");
    EXPECT_EQ(Column(d, 6), (std::vector<std::string>{" 1", " 8", "15", "22", "29", "  "}));
    EXPECT_EQ(Column(d, 0), (std::vector<std::string>{"  ", " 2", " 9", "16", "23", "  "}));
    // February 1, 1992 is a Saturday, so the Saturdays are 1, 8, 15, 22 and 29, and the 29th sits
    // in column 6, row 4: item 40.
    EXPECT_EQ(Items(d)[6 * 6 + 4], "29");
    // The selected day 1 follows into the new month.
    EXPECT_EQ(Selection(d), 6 * 6);
    platform::testing::RenderToPng(d, platform::testing::OutputDir() + "/calendar-6080-february-1992.png");
    ClickListItem(GetDlgItem(d, kCalendarDayList), 6 * 6 + 4);
    Click(GetDlgItem(d, IDOK));
  });
  ASSERT_EQ(Run(buffer, false), IDOK);
  EXPECT_EQ(buffer.Day, 29);
  EXPECT_EQ(buffer.Month, 2);
  EXPECT_EQ(buffer.Year, 1992);
  // A size above 1000 bytes only shows that a picture was written; its content is not compared.
  EXPECT_TRUE(std::filesystem::file_size(platform::testing::OutputDir() + "/calendar-6080-january-1995.png") > 1000);
}

TEST_F(CalendarDialogTest, TheBarsStepPageAndStopAtTheirEnds) {
  TCalendarTransfer buffer{10, 1, 1995, 0};
  ModalScript script;
  script.OnDialog("Date Entry", [&](HWND d) {
    // Both bars act on the same shown month, so each caption checks that the bar not moved has
    // kept its value.
    const HWND month = GetDlgItem(d, kCalendarMonthBar), year = GetDlgItem(d, kCalendarYearBar);
    struct Step {
      HWND bar;
      int code, thumb;
      const char* caption;
    } steps[] = {
        // Left of January stays January: the month does not carry into the year.
        {month, platform::SB_LINEUP, 0, "January 1995"},
        {month, platform::SB_PAGEDOWN, 0, "April 1995"},
        {month, platform::SB_PAGEUP, 0, "January 1995"},
        {month, platform::SB_BOTTOM, 0, "December 1995"},
        {month, platform::SB_LINEDOWN, 0, "December 1995"},
        {month, platform::SB_THUMBTRACK, 6, "June 1995"},
        {month, platform::SB_THUMBPOSITION, 9, "September 1995"},
        {month, platform::SB_TOP, 0, "January 1995"},
        {year, platform::SB_LINEUP, 0, "January 1994"},
        {year, platform::SB_LINEDOWN, 0, "January 1995"},
        {year, platform::SB_PAGEUP, 0, "January 1985"},
        {year, platform::SB_PAGEDOWN, 0, "January 1995"},
        {year, platform::SB_TOP, 0, "January 1900"},
        {year, platform::SB_PAGEUP, 0, "January 1900"},
        {year, platform::SB_BOTTOM, 0, "January 2100"},
        {year, platform::SB_LINEDOWN, 0, "January 2100"},
        {year, platform::SB_THUMBTRACK, 2027, "January 2027"},
    };
    // The steps run in one dialog, and each caption builds on the one before: a page down from
    // January gives April, a page up returns to January. Inserting or moving a step changes what
    // the later ones must expect. The thumb value matters only for the two thumb codes.
    for (const Step& s : steps) {
      Scroll(s.bar, s.code, s.thumb);
      EXPECT_EQ(Caption(d), s.caption) << "code " << s.code;
      // Every month has a 10th, so the selected day must survive each step, including those that
      // stop at an end of a bar.
      EXPECT_EQ(SelectedText(d), "10");
    }
    Click(GetDlgItem(d, IDOK));
  });
  ASSERT_EQ(Run(buffer, false), IDOK);
  EXPECT_EQ(buffer.Month, 1);
  EXPECT_EQ(buffer.Year, 2027);
  EXPECT_EQ(buffer.Day, 10);
}

// The user's own clicks on the bars, through the X server: an arrow steps by
// a month or a year, the trough beside the thumb pages by three months or
// ten years, a wheel notch is one step, a dragged thumb shows each month it
// passes.
TEST_F(CalendarDialogTest, RealClicksOnTheBarsArrowsStepAndInTheirTroughsPage) {
  namespace t = platform::testing;
  TCalendarTransfer buffer{10, 1, 2027, 0};
  // Set inside the handler and read after Run; it stays false when the window cannot take the
  // focus, and the test is then skipped instead of failed.
  bool shown = false;
  ModalScript script;
  script.OnDialog("Date Entry", [&](HWND d) {
    const HWND month = GetDlgItem(d, kCalendarMonthBar), year = GetDlgItem(d, kCalendarYearBar);
    // Cancel is pressed before leaving, because the modal dialog would otherwise stay open and Run
    // would not return.
    if (!(shown = t::FocusNatively(month) && t::SettleInPlace(d))) return Click(GetDlgItem(d, IDCANCEL));
    // Native input arrives some time after it is sent, so this waits for the caption first. It
    // returns the text actually shown, which lets a failed comparison print it.
    const auto shows = [&](const std::string& caption) {
      t::SettleUntil([&] { return Caption(d) == caption; });
      return Caption(d);
    };
    // The pointer is placed on the bar's thumb before the wheel turns. The ASSERT leaves only this
    // lambda; the step's caption check then still runs and fails.
    const auto wheel = [](HWND bar, int notches) {
      int x = 0, y = 0;
      ASSERT_TRUE(t::ScrollBarPartOnScreen(bar, platform::SB_THUMBTRACK, x, y));
      t::WheelScreenNatively(x, y, notches);
    };
    struct Step {
      HWND bar;
      int part;  // the part clicked; 0 with notches: the wheel
      int notches;
      const char* caption;
    } steps[] = {
        {year, platform::SB_PAGEDOWN, 0, "January 2037"}, {year, platform::SB_PAGEUP, 0, "January 2027"},
        {year, platform::SB_LINEUP, 0, "January 2026"},   {year, platform::SB_LINEDOWN, 0, "January 2027"},
        {month, platform::SB_PAGEDOWN, 0, "April 2027"},  {month, platform::SB_LINEDOWN, 0, "May 2027"},
        {month, platform::SB_LINEUP, 0, "April 2027"},    {month, platform::SB_PAGEUP, 0, "January 2027"},
        {month, 0, -1, "February 2027"},                  {year, 0, 1, "February 2026"},
    };
    // A step with notches turns the wheel, the others click the named part. A negative count moves
    // forward (January to February 2027), a positive one back (2027 to 2026).
    for (const Step& s : steps) {
      if (s.notches) wheel(s.bar, s.notches);
      else ASSERT_TRUE(t::ClickScrollBarNatively(s.bar, s.part)) << s.caption;
      EXPECT_EQ(shows(s.caption), s.caption);
      EXPECT_EQ(SelectedText(d), "10");
    }
    int fromX = 0, fromY = 0, toX = 0, toY = 0;
    ASSERT_TRUE(t::ScrollBarPartOnScreen(month, platform::SB_THUMBTRACK, fromX, fromY));
    ASSERT_TRUE(t::ScrollBarPartOnScreen(month, platform::SB_LINEDOWN, toX, toY));
    // The drag starts on the thumb and ends on the arrow at the far end, which takes the month to
    // its maximum, 12; the year stays at the 2026 left by the last wheel step.
    t::DragScreenNatively(fromX, fromY, toX, toY);
    EXPECT_EQ(shows("December 2026"), "December 2026");
    t::RenderToPng(d, t::OutputDir() + "/calendar-6080-december-2026.png");
    Click(GetDlgItem(d, IDOK));
  });
  const int result = Run(buffer, false);
  // Must come before the check for IDOK, since the run without focus ended with Cancel.
  if (!shown) GTEST_SKIP() << "the X server gives this window no focus";
  ASSERT_EQ(result, IDOK);
  EXPECT_EQ(buffer.Month, 12);
  EXPECT_EQ(buffer.Year, 2026);
  EXPECT_EQ(buffer.Day, 10);
}

TEST_F(CalendarDialogTest, TabReachesTheBarsAndTheirKeysChangeMonthAndYear) {
  TCalendarTransfer buffer{10, 5, 1990, 0};
  ModalScript script;
  script.OnDialog("Date Entry", [&](HWND d) {
    const HWND list = GetDlgItem(d, kCalendarDayList);
    const HWND month = GetDlgItem(d, kCalendarMonthBar), year = GetDlgItem(d, kCalendarYearBar);
    // Starts from the day list, so that two Tabs prove the order list, month bar, year bar.
    platform::SetFocus(list);
    platform::testing::PressKey(list, platform::VK_TAB);
    ASSERT_EQ(platform::GetFocus(), month);
    struct Step {
      int key;
      const char* caption;
    } monthKeys[] = {
        {platform::VK_RIGHT, "June 1990"},    {platform::VK_DOWN, "July 1990"},
        {platform::VK_LEFT, "June 1990"},     {platform::VK_UP, "May 1990"},
        {platform::VK_NEXT, "August 1990"},   {platform::VK_PRIOR, "May 1990"},
        {platform::VK_END, "December 1990"},  {platform::VK_HOME, "January 1990"},
    },
      yearKeys[] = {
          {platform::VK_UP, "January 1989"},   {platform::VK_DOWN, "January 1990"},
          {platform::VK_NEXT, "January 2000"}, {platform::VK_PRIOR, "January 1990"},
          {platform::VK_HOME, "January 1900"}, {platform::VK_END, "January 2100"},
      };
    // Left and Up go back, Right and Down forward, Prior and Next page by three months, Home and
    // End go to January and December.
    for (const Step& s : monthKeys) {
      platform::testing::PressKey(month, s.key);
      EXPECT_EQ(Caption(d), s.caption) << "key " << s.key;
    }
    platform::testing::PressKey(month, platform::VK_TAB);
    ASSERT_EQ(platform::GetFocus(), year);
    // Carries on from the January 1990 reached by the last month key; Prior and Next now move by
    // ten years, Home and End to 1900 and 2100.
    for (const Step& s : yearKeys) {
      platform::testing::PressKey(year, s.key);
      EXPECT_EQ(Caption(d), s.caption) << "key " << s.key;
    }
    Click(GetDlgItem(d, IDOK));
  });
  ASSERT_EQ(Run(buffer, false), IDOK);
  EXPECT_EQ(buffer.Month, 1);
  EXPECT_EQ(buffer.Year, 2100);
}

TEST_F(CalendarDialogTest, ADayTheNewMonthLacksLeavesNothingSelected) {
  TCalendarTransfer buffer{31, 5, 1990, 0};
  ModalScript script;
  script.OnDialog("Date Entry", [&](HWND d) {
    EXPECT_EQ(SelectedText(d), "31");
    Scroll(GetDlgItem(d, kCalendarMonthBar), platform::SB_LINEDOWN);
    EXPECT_EQ(Caption(d), "June 1990");
    // June has no 31st, so no cell matches; the selection is dropped instead of moving to the
    // 30th.
    EXPECT_EQ(Selection(d), -1);
    Click(GetDlgItem(d, IDOK));
  });
  // Unknown dates allowed: OK without a day is accepted and transfers 0.
  ASSERT_EQ(Run(buffer, true), IDOK);
  EXPECT_EQ(buffer.Day, 0);
  EXPECT_EQ(buffer.Month, 6);
  EXPECT_EQ(buffer.Year, 1990);
  // Day 0 comes back together with Unknown 0, so a caller that allows unknown dates must check the
  // day as well as the mark.
  EXPECT_EQ(buffer.Unknown, 0);
}

TEST_F(CalendarDialogTest, WithoutUnknownDatesOkNeedsADay) {
  TCalendarTransfer buffer{0, 0, 0, 1};
  ModalScript script;
  script.OnDialog("Date Entry", [&](HWND d) {
    EXPECT_TRUE(Checked(d));
    // The box shows the mark but cannot be changed by the user, since unknown dates are not
    // allowed here; choosing a day through a button clears it.
    EXPECT_FALSE(platform::IsWindowEnabled(GetDlgItem(d, kCalendarUnknownBox)));
    EXPECT_TRUE(Items(d).empty());
    // Scrolling while marked unknown keeps the grid empty.
    Scroll(GetDlgItem(d, kCalendarMonthBar), platform::SB_LINEDOWN);
    EXPECT_TRUE(Items(d).empty());
    EXPECT_EQ(Caption(d), " ");
    Click(GetDlgItem(d, IDOK));  // refused: the box below, and the dialog stays
    EXPECT_TRUE(platform::IsWindow(d));
    EXPECT_TRUE(Checked(d));
    Click(GetDlgItem(d, kCalendarTomorrow));
    EXPECT_EQ(SelectedText(d), " 6");
    Click(GetDlgItem(d, IDOK));
  });
  // Registered before Run although the box appears in the middle of the dialog's script; without
  // this answer the modal message box would have nobody to close it.
  script.OnMessageBox("A date has not been selected.", IDOK);
  ASSERT_EQ(Run(buffer, false), IDOK);
  ASSERT_EQ(script.Boxes().size(), 1u);
  EXPECT_EQ(script.Boxes()[0].Text, "A date has not been selected.");
  EXPECT_EQ(script.Boxes()[0].Caption, "Dialvex");
  EXPECT_EQ(script.Boxes()[0].Flags, platform::MB_ICONHAND | platform::MB_OK);
  EXPECT_EQ(script.Beeps(), std::vector<unsigned>{platform::MB_ICONHAND});
  EXPECT_EQ(buffer.Day, 6);
  EXPECT_EQ(buffer.Month, 1);
  EXPECT_EQ(buffer.Year, 1995);
  EXPECT_EQ(buffer.Unknown, 0);
}

TEST_F(CalendarDialogTest, ABlankCellIsNoDay) {
  TCalendarTransfer buffer{5, 1, 1995, 0};
  ModalScript script;
  script.OnDialog("Date Entry", [&](HWND d) {
    // A blank cell can be selected like any other, but its text reads as day 0, so OK refuses it
    // just as it refuses an empty selection.
    ClickListItem(GetDlgItem(d, kCalendarDayList), 5);  // Sunday of week 6: blank in January 1995
    EXPECT_EQ(SelectedText(d), "  ");
    Click(GetDlgItem(d, IDOK));
    EXPECT_TRUE(platform::IsWindow(d));
    Click(GetDlgItem(d, IDCANCEL));
  });
  script.OnMessageBox("A date has not been selected.", IDOK);
  EXPECT_EQ(Run(buffer, false), IDCANCEL);
  EXPECT_EQ(buffer.Day, 5);  // Cancel collects nothing
}

TEST_F(CalendarDialogTest, MarkingTheDateUnknownChangesNothingUntilTheNextRebuild) {
  TCalendarTransfer buffer{17, 5, 1990, 0};
  ModalScript script;
  script.OnDialog("Date Entry", [&](HWND d) {
    Click(GetDlgItem(d, kCalendarUnknownBox));
    EXPECT_TRUE(Checked(d));
    EXPECT_EQ(Caption(d), "May 1990");
    EXPECT_EQ(SelectedText(d), "17");
    Click(GetDlgItem(d, IDOK));
  });
  // Ticking the box leaves month and day in place, and OK returns them next to the mark: Day 17
  // with Unknown 1. Whoever reads the buffer has to look at Unknown first.
  ASSERT_EQ(Run(buffer, true), IDOK);
  EXPECT_EQ(buffer.Unknown, 1);
  EXPECT_EQ(buffer.Day, 17);
}

TEST_F(CalendarDialogTest, AYearOutsideTheBarsRangeOpensAtTheNearerEnd) {
  struct Case {
    std::uint16_t year, shown;
  } cases[] = {{1850, 1900}, {2500, 2100}, {40000, 2100}, {1, 1900}};
  // 40000 does not fit a signed 16-bit number, where it would turn negative and land at 1900;
  // expecting 2100 holds the dialog to reading the year as unsigned.
  for (const Case& c : cases) {
    TCalendarTransfer buffer{3, 4, c.year, 0};
    ModalScript script;
    script.OnDialog("Date Entry", [&](HWND d) {
      EXPECT_EQ(Caption(d), "April " + std::to_string(c.shown));
      Click(GetDlgItem(d, IDOK));
    });
    ASSERT_EQ(Run(buffer, true), IDOK);
    // OK stores the year shown, not the one passed in: 1850 comes back as 1900 even though nothing
    // was touched.
    EXPECT_EQ(buffer.Year, c.shown);
    EXPECT_EQ(buffer.Day, 3);
  }
}

TEST_F(CalendarDialogTest, HelpShowsTheDialogsTopicAndF1TheTopicsOfTheListAndTheBox) {
  std::vector<std::uintptr_t> topics;
  // The hook keeps a reference to the local vector, so it has to be removed before the test ends;
  // TearDown resets only the clock.
  platform::WinHelpProc = [&](platform::HWND, std::string_view, unsigned, std::uintptr_t data) {
    topics.push_back(data);
    return true;
  };
  TCalendarTransfer buffer{5, 1, 1995, 0};
  ModalScript script;
  script.OnDialog("Date Entry", [&](HWND d) {
    Click(GetDlgItem(d, kHelpButtonId));
    for (int id : {kCalendarDayList, kCalendarUnknownBox}) {
      platform::testing::PressKey(GetDlgItem(d, id), platform::VK_F1);
      // The controls post their help request to the dialog, so the queue must be emptied before
      // the topic is recorded; doing it per control keeps the order predictable.
      platform::testing::PumpMessages();
    }
    Click(GetDlgItem(d, IDCANCEL));
  });
  EXPECT_EQ(Run(buffer, true), IDCANCEL);
  platform::WinHelpProc = nullptr;
  EXPECT_EQ(topics, (std::vector<std::uintptr_t>{kCalendarHelp, kCalendarDayListHelp, kCalendarUnknownHelp}));
}

}  // namespace
