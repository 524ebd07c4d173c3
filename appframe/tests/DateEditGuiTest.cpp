// The date field in a dialog: its transfer record, the text it shows, and
// the calendar it opens on a typed character or a click.
#include "appframe/DateEdit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "appframe/CalendarDialog.h"
#include "foundation/Date.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/ControlMessages.h"
#include "platform/Dialog.h"
#include "platform/GuiHarness.h"
#include "platform/MessageBox.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowApi.h"

namespace {

using platform::GetDlgItem;
using platform::HWND;
using platform::IDCANCEL;
using platform::IDOK;
using platform::testing::Click;
using platform::testing::ModalScript;

constexpr int kHostDialog = 9080;
constexpr int kField = 101;
// The control that follows the date field in the host's Tab order; the Tab test expects the focus
// to land here.
constexpr int kOtherField = 102;
constexpr std::uint32_t kBirthdayHelp = 20027;

// Compares the four members one by one, Empty included, so a record with the right date but the
// wrong mark does not pass.
bool SameRec(const TDateRec& a, const TDateRec& b) {
  return a.Year == b.Year && a.Month == b.Month && a.Day == b.Day && a.Empty == b.Empty;
}

// Text for failure messages: May 1995 without a day, marked empty, reads "1995-5-0 empty 1".
std::string Describe(const TDateRec& r) {
  return std::to_string(r.Year) + "-" + std::to_string(r.Month) + "-" + std::to_string(r.Day) + " empty " +
         std::to_string(r.Empty);
}

// A dialog with one date field and its TDateRec, shown modelessly so that
// the test can type into it and click it.
class DateEditTest : public ::testing::Test {
 protected:
  // ClockProc and DateFormat are both global to the process. They are set here and put back in
  // TearDown, since several tests change the format.
  void SetUp() override {
    platform::ClockProc = [] { return platform::LocalTime{1995, 1, 5, 4, 9, 30, 0, 0}; };
    DateFormat = DefaultDateFormat;
  }
  void TearDown() override {
    platform::ClockProc = nullptr;
    DateFormat = DefaultDateFormat;
    platform::testing::PumpMessages();
  }
  // Makes the host with the field filled from rec.
  TDateEdit* Open(TDateRec rec, bool allowUnknown = true, const char* title = "Birthday") {
    // The host transfers through the address of this member, so the record is copied here first;
    // it is both the source of the fill and the target of Collect.
    rec_ = rec;
    field_ = host_.MakeChild<TDateEdit>(kField, allowUnknown, kBirthdayHelp, title);
    host_.TransferBuffer = &rec_;
    // The child and the buffer have to be in place before Create, because creating the dialog
    // binds its controls and fills them from the buffer.
    EXPECT_TRUE(host_.Create());
    return field_;
  }
  std::string Text() const { return platform::GetWindowText(field_->HWindow()); }
  // Runs the whole dialog's transfer and not just the field's, then returns a copy; rec_ holds the
  // old values until this is called.
  TDateRec Collect() {
    host_.TransferData(platform::TransferFlag::Get);
    return rec_;
  }

  // Declared before the host, so the application object exists before the dialog is built and is
  // destroyed after it.
  platform::TApplication app{"Dialvex"};
  platform::TDialog host_{nullptr, kHostDialog};
  // Null until Open has run; it points to the child made for host_, so it must not be used beyond
  // the host.
  TDateEdit* field_ = nullptr;
  TDateRec rec_{};
};

TEST_F(DateEditTest, TheTransferRecordIsSixBytesAndTheFieldShowsItsDate) {
  TDateEdit* field = Open({1995, 1, 5, 0});
  EXPECT_EQ(Text(), "01-05-1995 (Thu)");
  TDateRec r{};
  EXPECT_EQ(field->Transfer(&r, platform::TransferFlag::Size), 6);
  EXPECT_EQ(field->Transfer(&r, platform::TransferFlag::Get), 6);
  EXPECT_TRUE(SameRec(r, {1995, 1, 5, 0})) << Describe(r);

  struct Case {
    TDateRec in;
    int format;
    const char* shown;
    TDateRec out;
  } cases[] = {
      {{0, 0, 0, 1}, 13, "", {0, 0, 0, 1}},
      // A partial date is no date; collecting it clears it.
      {{1995, 5, 0, 1}, 13, "", {0, 0, 0, 1}},
      // The fill does not consult Empty: the setters decide.
      {{1995, 5, 17, 1}, 13, "05-17-1995 (Wed)", {1995, 5, 17, 0}},
      // An invalid day is refused, and no day of an earlier fill stays.
      {{1995, 2, 30, 0}, 13, "", {0, 0, 0, 1}},
      // The longest text of any format shows whole.
      {{1995, 9, 27, 0}, 39, "September 27, 1995 (Wednesday)", {1995, 9, 27, 0}},
      {{2000, 1, 1, 0}, 4, "01/01/2000 (Saturday)", {2000, 1, 1, 0}},
  };
  // One field goes through all the cases, so each fill meets what the last one left. February 30
  // follows May 17, 1995, which is how a day left over from that fill would be noticed.
  for (const Case& c : cases) {
    // The format is set before the fill because the field turns its date into text at that moment.
    DateFormat = static_cast<std::int16_t>(c.format);
    TDateRec in = c.in;
    EXPECT_EQ(field->Transfer(&in, platform::TransferFlag::Set), 6);
    EXPECT_EQ(Text(), c.shown) << Describe(c.in);
    // Filled with nines first, so a member that Get fails to write is caught by the comparison.
    TDateRec out{9, 9, 9, 9};
    field->Transfer(&out, platform::TransferFlag::Get);
    EXPECT_TRUE(SameRec(out, c.out)) << Describe(c.in) << " gave " << Describe(out);
  }
  EXPECT_EQ(std::string("September 27, 1995 (Wednesday)").size(), 30u);
}

TEST_F(DateEditTest, TypingOpensTheCalendarAndTypesNothing) {
  Open({1995, 1, 5, 0});
  const HWND field = field_->HWindow();
  ModalScript script;
  // One handler for each of the four keys below; Backspace and the space bar open the calendar
  // just as a digit or a letter does.
  for (int i = 0; i < 4; ++i) {
    script.OnDialog("Birthday", [&](HWND d) {
      EXPECT_EQ(platform::GetDlgItemText(d, kCalendarMonthCaption), "January 1995");
      Click(GetDlgItem(d, IDCANCEL));
    });
  }
  platform::testing::TypeText(field, "7");
  platform::testing::TypeText(field, "a");
  platform::testing::PressKey(field, platform::VK_BACK);
  platform::testing::PressKey(field, platform::VK_SPACE);
  // Proves that each key opened a calendar of its own; the text checks alone would also pass if
  // nothing had opened.
  EXPECT_TRUE(script.AllMet());
  EXPECT_EQ(Text(), "01-05-1995 (Thu)");
  EXPECT_TRUE(SameRec(Collect(), {1995, 1, 5, 0}));
}

TEST_F(DateEditTest, TheDialogsOwnKeysPassTheFieldWithoutTheCalendar) {
  Open({1995, 1, 5, 0});
  ModalScript script;  // no calendar may open
  // Keys that move the focus or the caret must not count as typing; the script has no handler for
  // a calendar here.
  platform::testing::PressKey(field_->HWindow(), platform::VK_TAB);
  EXPECT_EQ(platform::GetFocus(), GetDlgItem(host_.HWindow(), kOtherField));
  platform::testing::PressKey(field_->HWindow(), platform::VK_TAB, platform::testing::kShift);
  platform::testing::PressKey(field_->HWindow(), platform::VK_LEFT);
  platform::testing::PressKey(field_->HWindow(), platform::VK_END);
  EXPECT_EQ(Text(), "01-05-1995 (Thu)");
}

TEST_F(DateEditTest, AClickOpensTheCalendarOnTheFieldsDate) {
  Open({1995, 1, 5, 0});
  ModalScript script;
  script.OnDialog("Birthday", [&](HWND d) {
    const int sel = static_cast<int>(platform::SendDlgItemMessage(d, kCalendarDayList, platform::LB_GETCURSEL, 0, 0));
    EXPECT_EQ(sel, 4 * 6 + 0);  // Thursday January 5, 1995
    Click(GetDlgItem(d, kCalendarTomorrow));
    Click(GetDlgItem(d, IDOK));
  });
  // The call returns only after the calendar it opens has closed, so the script has to be complete
  // before the click is sent.
  platform::SendMessage(field_->HWindow(), platform::WM_LBUTTONDOWN, 0, platform::MakeLong(5, 5));
  EXPECT_TRUE(script.AllMet());
  EXPECT_EQ(Text(), "01-06-1995 (Fri)");
  EXPECT_TRUE(SameRec(Collect(), {1995, 1, 6, 0}));
}

TEST_F(DateEditTest, OkGivesTheFieldTheChosenDate) {
  struct Case {
    TDateRec start;
    std::function<void(HWND)> act;
    const char* shown;
    TDateRec collected;
  } cases[] = {
      // No birthday: the calendar opens marked unknown; Today then OK.
      {{0, 0, 0, 1},
       [](HWND d) {
         EXPECT_NE(platform::IsDlgButtonChecked(d, kCalendarUnknownBox), 0u);
         EXPECT_EQ(platform::GetDlgItemText(d, kCalendarMonthCaption), " ");
         Click(GetDlgItem(d, kCalendarToday));
       },
       "01-05-1995 (Thu)", {1995, 1, 5, 0}},
      // No birthday, OK at once: still none.
      {{0, 0, 0, 1}, [](HWND) {}, "", {0, 0, 0, 1}},
      // May 31 to June without a day: the old day stays with the new month.
      {{1990, 5, 31, 0},
       [](HWND d) { platform::testing::Scroll(GetDlgItem(d, kCalendarMonthBar), platform::SB_LINEDOWN); },
       "06-31-1990 (Sun)", {1990, 6, 31, 0}},
      // Marked unknown: the field empties.
      {{1990, 5, 17, 0}, [](HWND d) { Click(GetDlgItem(d, kCalendarUnknownBox)); }, "", {0, 0, 0, 1}},
      // A day clicked in another month.
      {{1990, 5, 17, 0},
       [](HWND d) {
         platform::testing::Scroll(GetDlgItem(d, kCalendarYearBar), platform::SB_PAGEDOWN);
         // Ten years on from May 1990 is May 2000, whose 1st is a Monday: column 1, row 0, item 6.
         platform::testing::ClickListItem(GetDlgItem(d, kCalendarDayList), 1 * 6 + 0);  // Monday May 1, 2000
       },
       "05-01-2000 (Mon)", {2000, 5, 1, 0}},
  };
  // Each case gets its own host, field and record, so no date is carried over from the case
  // before.
  for (const Case& c : cases) {
    platform::TDialog host(nullptr, kHostDialog);
    TDateEdit* field = host.MakeChild<TDateEdit>(kField, true, kBirthdayHelp, "Birthday");
    // A copy, because collecting writes into the record while the cases are const.
    TDateRec rec = c.start;
    host.TransferBuffer = &rec;
    ASSERT_TRUE(host.Create());
    ModalScript script;
    script.OnDialog("Birthday", [&](HWND d) {
      c.act(d);
      Click(GetDlgItem(d, IDOK));
    });
    // Called directly, so these cases test what the field does with the calendar's answer,
    // whatever opened it.
    field->ChooseDate();
    EXPECT_EQ(platform::GetWindowText(field->HWindow()), c.shown) << Describe(c.start);
    // OK changes only the field; the record follows when the dialog is collected.
    host.TransferData(platform::TransferFlag::Get);
    EXPECT_TRUE(SameRec(rec, c.collected)) << Describe(c.start) << " gave " << Describe(rec);
  }
}

TEST_F(DateEditTest, CancelChangesNothing) {
  Open({1990, 5, 17, 0});
  ModalScript script;
  script.OnDialog("Birthday", [&](HWND d) {
    // Changes the date inside the calendar first, so that Cancel has something to discard.
    Click(GetDlgItem(d, kCalendarToday));
    Click(GetDlgItem(d, IDCANCEL));
  });
  field_->ChooseDate();
  EXPECT_EQ(Text(), "05-17-1990 (Thu)");
  EXPECT_TRUE(SameRec(Collect(), {1990, 5, 17, 0}));
}

TEST_F(DateEditTest, WithoutUnknownDatesTheCalendarInsistsOnADay) {
  Open({0, 0, 0, 1}, false, "");
  ModalScript script;
  script.OnDialog("Date Entry", [&](HWND d) {
    EXPECT_FALSE(platform::IsWindowEnabled(GetDlgItem(d, kCalendarUnknownBox)));
    // Refused with the message box registered below, after which the same calendar goes on and
    // Yesterday supplies the day: January 4, from the clock's January 5.
    Click(GetDlgItem(d, IDOK));
    EXPECT_TRUE(platform::IsWindow(d));
    Click(GetDlgItem(d, kCalendarYesterday));
    Click(GetDlgItem(d, IDOK));
  });
  script.OnMessageBox("A date has not been selected.", IDOK);
  field_->ChooseDate();
  EXPECT_EQ(Text(), "01-04-1995 (Wed)");
  EXPECT_TRUE(SameRec(Collect(), {1995, 1, 4, 0}));
}

TEST_F(DateEditTest, TheFieldShowsItsDateInTheFormatOfTheMomentItIsShown) {
  Open({1995, 1, 5, 0});
  DateFormat = 39;
  // What is on the screen keeps its text until the field shows it again.
  EXPECT_EQ(Text(), "01-05-1995 (Thu)");
  ModalScript script;
  // OK without any change is enough to make the field show its date again, now in the new format.
  script.OnDialog("Birthday", [&](HWND d) { Click(GetDlgItem(d, IDOK)); });
  field_->ChooseDate();
  EXPECT_EQ(Text(), "January 05, 1995 (Thursday)");
}

}  // namespace
