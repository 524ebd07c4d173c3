// Print Book from the main window: the open book, from its shortcut,
// through the printer's print dialog into a PDF file, a failed job reported
// without harm to the book, nothing at all without a book, and the keyboard
// focus where it was once the job is done; on the print system's own file
// printer, a page range of a book of many pages and Cancel while it prints.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "FullPhoneBook.h"
#include "appframe/FileApp.h"
#include "platform/ControlMessages.h"
#include "platform/GuiHarness.h"
#include "platform/MessageBox.h"
#include "platform/PrintService.h"
#include "platform/Keyboard.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowApi.h"
#include "support/FixtureBook.h"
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

// A book of the full book's shape with this many persons, open in the
// program, printed on the print system's own file printer.
class BookOnThePrintSystem : public BookPrint {
 protected:
  void StartWithBookOf(int persons) {
    const std::string book = dir.File("many.vdb");
    SaveBook(*FullPhoneBook(persons), book);
    Start({book});
    ASSERT_NE(Main().PhoneFile(), nullptr);
    platform::testing::UseOnlyTheFilePrinter();
  }
  // Print Book, its dialog answered with the file and range.
  void PrintBook(const std::string& pdf, const std::string& pages = {}) {
    platform::testing::AnswerNextPrintDialogToFile(pdf, pages);
    ChooseMenuItem(Window(), cmPrintBook);
    PumpMessages();
  }
  // Page Page of the PDF as pdftoppm draws it in grey; empty when it cannot.
  std::string PageImage(const std::string& pdf, int page) {
    const std::string prefix = dir.File("page");
    const std::string command = "pdftoppm -gray -r 60 -singlefile -f " + std::to_string(page) + " -l " +
                                std::to_string(page) + " '" + pdf + "' '" + prefix + "'";
    if (std::system(command.c_str()) != 0) return {};
    std::string image = FileContents(prefix + ".pgm");
    std::filesystem::remove(prefix + ".pgm");
    return image;
  }
};

TEST_F(BookOnThePrintSystem, ARangeOfTheDialogPrintsThosePagesAsTheWholeBookPrintsThem) {
  StartWithBookOf(60);
  const std::string whole = dir.File("whole.pdf"), range = dir.File("range.pdf");
  PrintBook(whole);
  EXPECT_EQ(Printer->LastOutcome(), platform::PrintOutcome::Printed);
  ASSERT_GE(platform::testing::PdfPageCount(whole), 5);
  PrintBook(range, "3-4");
  EXPECT_EQ(Printer->LastOutcome(), platform::PrintOutcome::Printed);
  ASSERT_EQ(platform::testing::PdfPageCount(range), 2);
  for (int page : {1, 2}) {
    const std::string ranged = PageImage(range, page);
    EXPECT_FALSE(ranged.empty());
    EXPECT_TRUE(ranged == PageImage(whole, page + 2)) << "page " << page + 2;
  }
}

TEST_F(BookOnThePrintSystem, CancelWhileTheBookPrintsStopsItAndSaysSo) {
  StartWithBookOf(2000);  // about 200 pages
  const std::string pdf = dir.File("cancelled.pdf");
  std::vector<std::string> boxes;
  platform::testing::RealMessageBoxes real([&](const platform::testing::ShownBox& box) {
    boxes.push_back(box.Caption + ": " + box.Text);
    platform::testing::ShownBoxPress("OK");
  });
  platform::testing::CancelNextAbortDialogNatively();
  PrintBook(pdf);
  EXPECT_EQ(Printer->LastOutcome(), platform::PrintOutcome::Aborted);
  EXPECT_EQ(boxes, (std::vector<std::string>{"Print Error: 'Phone Book' not printed. Printing was cancelled."}));
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_FALSE(Main().DataFile->Modified());
}

}  // namespace
