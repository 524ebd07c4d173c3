// The number field in a dialog: what it shows, what typing it takes, the
// range message and what it hands back.
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "appframe/Real48.h"
#include "appframe/RealEdit.h"
#include "appframe/HelpDialog.h"
#include "platform/Application.h"
#include "platform/ControlMessages.h"
#include "platform/GuiHarness.h"
#include "platform/MessageBox.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowApi.h"

namespace {

using namespace platform::testing;

#pragma pack(push, 1)
// The transfer record, in the order in which RealHost makes its children: three reals of 6 bytes,
// then the text. The text also shows whether a field moved more than its 6 bytes, because
// everything behind it would shift.
struct Buffer {
  TReal48 a, b, c;
  char text[10];
};
#pragma pack(pop)

class RealHost : public THelpDialog {
 public:
  RealHost(platform::TWindowsObject* parent, Buffer* buffer) : THelpDialog(parent, "REALTEST", 1) {
    // The text size of 6 includes the closing null, so five characters can be typed; 0 and 10 are
    // the limits of the range and are themselves allowed.
    for (int id : {101, 102, 103}) Fields.push_back(MakeChild<TRealEdit>(id, 6, 0.0, 10.0, 16404));
    MakeChild<THelpEdit>(104, 10, 0);
    TransferBuffer = buffer;
  }
  // Kept so that a test can call Transfer on a field directly.
  std::vector<TRealEdit*> Fields;
};

std::string Text(platform::HWND d, int id) { return platform::GetDlgItemText(d, id); }

class RealEditTest : public ::testing::Test {
 protected:
  // The range message takes its caption from this name.
  platform::TApplication app{"Dialvex"};
};

TEST_F(RealEditTest, ShowsTheRealsWithoutTrailingZerosAndHandsThemBack) {
  // All three numbers have short binary fractions, so the real holds them exactly and the
  // comparisons need no tolerance.
  Buffer buffer{ToReal48(5.75), ToReal48(9), ToReal48(3.375), "x"};
  std::string shown[3];
  ModalScript script;
  script.OnDialog("Real Test", [&](platform::HWND d) {
    for (int i = 0; i < 3; ++i) shown[i] = Text(d, 101 + i);
    platform::SetDlgItemText(d, 101, "0.125");
    // A lone point counts as 0, which is in the range, so OK goes through and b becomes 0.
    platform::SetDlgItemText(d, 102, ".");
    Click(platform::GetDlgItem(d, platform::IDOK));
  });
  EXPECT_EQ(app.ExecDialog(std::make_unique<RealHost>(nullptr, &buffer)), platform::IDOK);
  EXPECT_EQ(shown[0], "5.75");
  EXPECT_EQ(shown[1], "9");
  EXPECT_EQ(shown[2], "3.375");
  EXPECT_EQ(FromReal48(buffer.a), 0.125);
  EXPECT_EQ(FromReal48(buffer.b), 0.0);
  EXPECT_EQ(FromReal48(buffer.c), 3.375);
  EXPECT_STREQ(buffer.text, "x");  // the fields took 6 bytes each
}

TEST_F(RealEditTest, TypingTakesOnlyDigitsAndThePointUpToTheLimit) {
  Buffer buffer{};
  std::string typed, limited;
  ModalScript script;
  script.OnDialog("Real Test", [&](platform::HWND d) {
    const platform::HWND field = platform::GetDlgItem(d, 101);
    platform::SetDlgItemText(d, 101, "");
    // The minus, the letter and the blank are dropped as they are typed, and the rest joins up to
    // "5.25".
    TypeText(field, "-e5.2 5");
    typed = Text(d, 101);
    platform::SetDlgItemText(d, 102, "");
    TypeText(platform::GetDlgItem(d, 102), "123456");
    limited = Text(d, 102);
    platform::SetDlgItemText(d, 102, "1");
    Click(platform::GetDlgItem(d, platform::IDCANCEL));
  });
  app.ExecDialog(std::make_unique<RealHost>(nullptr, &buffer));
  EXPECT_EQ(typed, "5.25");
  EXPECT_EQ(limited, "12345");
}

TEST_F(RealEditTest, AnOutOfRangeOrEmptyTextShowsTheRangeOverTheMainWindowAndKeepsTheDialog) {
  // The range message is owned by the main window and not by the dialog, so the test needs a real
  // one. The application takes it over, and the plain pointer stays for the checks below.
  auto owned = std::make_unique<platform::TDlgWindow>(nullptr, "APPMAIN");
  platform::TDlgWindow* main = owned.get();
  app.SetMainWindow(std::move(owned));
  ASSERT_TRUE(app.MakeWindow(main));
  Buffer buffer{};
  platform::HWND second = nullptr, focusAfterTab = nullptr;
  ModalScript script;
  script.OnDialog("Real Test", [&](platform::HWND d) {
    second = platform::GetDlgItem(d, 102);
    platform::SetDlgItemText(d, 101, "10.5");
    Click(platform::GetDlgItem(d, platform::IDOK));  // refused
    PumpMessages();
    platform::SetDlgItemText(d, 101, "10");
    // An empty text is refused although 0 would be in the range, because it is no number at all.
    platform::SetDlgItemText(d, 102, "");
    platform::SetFocus(platform::GetDlgItem(d, 102));
    PressKey(platform::GetDlgItem(d, 102), platform::VK_TAB);
    PumpMessages();
    // Read after the pump, when queued messages have been handled: the refused field must have the
    // focus and not the next one.
    focusAfterTab = platform::GetFocus();
    platform::SetDlgItemText(d, 102, "0");
    Click(platform::GetDlgItem(d, platform::IDOK));
  });
  // One box answers the click on OK with 10.5, the other the Tab out of the empty field.
  script.OnMessageBox("Entry must be a number between 0 and 10.", platform::IDOK);
  script.OnMessageBox("Entry must be a number between 0 and 10.", platform::IDOK);
  EXPECT_EQ(app.ExecDialog(std::make_unique<RealHost>(main, &buffer)), platform::IDOK);
  EXPECT_TRUE(script.AllMet());
  ASSERT_EQ(script.Boxes().size(), 2u);
  for (const RecordedBox& box : script.Boxes()) {
    EXPECT_EQ(box.Owner, main->HWindow());
    EXPECT_EQ(box.Caption, "Dialvex");
    EXPECT_EQ(box.Flags, platform::MB_OK | platform::MB_ICONEXCLAMATION);
  }
  EXPECT_EQ(focusAfterTab, second);
  EXPECT_EQ(FromReal48(buffer.a), 10.0);
  EXPECT_EQ(FromReal48(buffer.b), 0.0);
  app.ReleaseMainWindow();
}

TEST_F(RealEditTest, GetReadsNineCharactersAndTakesZeroForNoNumber) {
  Buffer buffer{};
  TReal48 cut{}, none{};
  ModalScript script;
  script.OnDialog("Real Test", [&](platform::HWND d) {
    // The cast holds because the only dialog this script meets is the RealHost made below.
    auto* host = static_cast<RealHost*>(platform::WindowObjectOf(d));
    // Raises the edit's own limit, so that what cuts the text is the length Get reads and not the
    // control.
    platform::SendDlgItemMessage(d, 101, platform::EM_LIMITTEXT, 20, 0);
    // Its first nine characters, counting the point, are "1.2345678".
    platform::SetDlgItemText(d, 101, "1.2345678901");
    host->Fields[0]->Transfer(&cut, platform::TransferFlag::Get);
    // With two points this is no number, and Get hands back 0 without a message.
    platform::SetDlgItemText(d, 101, "1.2.3");
    host->Fields[0]->Transfer(&none, platform::TransferFlag::Get);
    // Size only reports how many bytes the field takes in the buffer, so it needs no data pointer.
    EXPECT_EQ(host->Fields[0]->Transfer(nullptr, platform::TransferFlag::Size), 6);
    Click(platform::GetDlgItem(d, platform::IDCANCEL));
  });
  app.ExecDialog(std::make_unique<RealHost>(nullptr, &buffer));
  // 1.2345678 has no exact form in 39 fraction bits, so the expected value is rounded the same
  // way.
  EXPECT_EQ(FromReal48(cut), RoundToReal48(1.2345678));
  EXPECT_EQ(FromReal48(none), 0.0);
}

}  // namespace
