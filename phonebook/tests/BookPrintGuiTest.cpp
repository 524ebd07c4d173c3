// Print Book from the main window: the open book, from its shortcut,
// through the printer's print dialog into a PDF file, a failed job reported
// without harm to the book, nothing at all without a book, and the keyboard
// focus where it was once the job is done.
#include <gtest/gtest.h>

#include <filesystem>

#include "appframe/FileApp.h"
#include "platform/ControlMessages.h"
#include "platform/GuiHarness.h"
#include "platform/MessageBox.h"
#include "platform/Keyboard.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowApi.h"
#include "support/MainWindowFixture.h"

namespace {

using platform::internal::NativeDialogRequest;
using platform::testing::ChooseMenuItem;
using platform::testing::ModalScript;
using platform::testing::PumpMessages;

class BookPrint : public MainWindowFixture {
 protected:
  void StartWithBook() {
    StartOnSmallBook();
    ASSERT_NE(Main().PhoneFile(), nullptr);
  }
  void PrintTo(const std::string& pdf) {
    Printer->SetDestination(platform::PrintDestination::PdfFile, pdf);
  }

  ScratchDir dir{"book-print"};
};

TEST_F(BookPrint, PrintsTheOpenBookThroughThePrintDialog) {
  StartWithBook();
  const std::string pdf = dir.File("book.pdf");
  PrintTo(pdf);
  ModalScript script;
  script.OnNative("print", [](NativeDialogRequest& r) {
    EXPECT_EQ(r.Title, "Phone Book");
    EXPECT_EQ(r.Fields["pages"], "1");  // the couple's household, once
    return platform::IDOK;
  });
  platform::testing::PressKey(Control(idItemList), 'P', platform::testing::kControl);
  PumpMessages();
  EXPECT_TRUE(script.AllMet());
  EXPECT_EQ(Printer->LastOutcome(), platform::PrintOutcome::Printed);
  EXPECT_EQ(FileContents(pdf).substr(0, 5), "%PDF-");
  EXPECT_FALSE(Main().DataFile->Modified());
}

TEST_F(BookPrint, AJobThatFailsIsReportedAndTheBookStaysAsItWas) {
  StartWithBook();
  PrintTo(dir.File("no such folder/book.pdf"));
  ModalScript script;
  script.OnNative("print", [](NativeDialogRequest&) { return platform::IDOK; });
  script.OnMessageBox("'Phone Book' not printed.", platform::IDOK);
  ChooseMenuItem(Window(), cmPrintBook);
  PumpMessages();
  EXPECT_TRUE(script.AllMet());
  ASSERT_EQ(script.Boxes().size(), 1u);
  EXPECT_EQ(script.Boxes()[0].Caption, "Print Error");
  ASSERT_NE(Main().PhoneFile(), nullptr);
  EXPECT_EQ(Main().PhoneFile()->GetPersons().Count(), 2);
  EXPECT_FALSE(Main().DataFile->Modified());
}

TEST_F(BookPrint, WithoutABookNeitherTheShortcutNorTheCommandDoesAnything) {
  Start();
  const std::string pdf = dir.File("book.pdf");
  PrintTo(pdf);
  ModalScript script;  // expects nothing: a print dialog would fail the test
  platform::testing::PressKey(Control(idItemList), 'P', platform::testing::kControl);
  platform::PostMessage(Window(), platform::WM_COMMAND, cmPrintBook, 0);
  PumpMessages();
  EXPECT_TRUE(script.AllMet());
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

// After Print Book, cancelled in the print system's own dialog or printed,
// the keys go on to the list that had the focus before: Down moves its
// selection.
class BookPrintFocus : public BookPrint {
 protected:
  // False when the X server gives the window no focus.
  bool FocusTheList() {
    StartWithBook();
    if (!platform::testing::FocusNatively(list())) return false;
    platform::SendMessage(list(), platform::LB_SETCURSEL, 0, 0);
    return true;
  }
  void ExpectTheKeysGoToTheList() {
    PumpMessages();
    EXPECT_EQ(platform::GetFocus(), list());
    platform::testing::PressKeyNatively(platform::VK_DOWN);
    EXPECT_EQ(platform::SendMessage(list(), platform::LB_GETCURSEL, 0, 0), 1);
  }
  platform::HWND list() const { return Control(idItemList); }
};

TEST_F(BookPrintFocus, ThePrintSystemsDialogCancelledWithEscape) {
  if (!FocusTheList()) GTEST_SKIP() << "the X server gives this window no focus";
  platform::testing::UseOnlyTheFilePrinter();
  platform::testing::WhenToolkitDialogShows cancel([] { platform::testing::PressKeyNatively(platform::VK_ESCAPE); });
  platform::testing::PressKeyNatively('P', platform::testing::kControl);
  ASSERT_TRUE(cancel.Ran());
  EXPECT_EQ(Printer->LastOutcome(), platform::PrintOutcome::DialogCancelled);
  ExpectTheKeysGoToTheList();
}

TEST_F(BookPrintFocus, PrintedUnderTheAbortDialog) {
  if (!FocusTheList()) GTEST_SKIP() << "the X server gives this window no focus";
  PrintTo(dir.File("book.pdf"));
  ModalScript script;
  script.OnNative("print", [](NativeDialogRequest&) { return platform::IDOK; });
  platform::testing::PressKeyNatively('P', platform::testing::kControl);
  EXPECT_TRUE(script.AllMet());
  EXPECT_EQ(Printer->LastOutcome(), platform::PrintOutcome::Printed);
  ExpectTheKeysGoToTheList();
}

}  // namespace
