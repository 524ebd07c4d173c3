// The printed phone book through the printer's run: its page count is made
// on the device that prints, and a sample book prints to PDF and PNG pages
// (left in phone-book-sample/ of the test's working folder for looking at).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Gdi.h"
#include "platform/PrintToFile.h"
#include "platform/RecordingDC.h"
#include "printing/AddToPhoneBook.h"
#include "printing/PhoneBookList.h"
#include "printing/PhoneBookPrintout.h"
#include "support/PhoneBookFixture.h"

namespace {

namespace fs = std::filesystem;

int PagesOn(TPhoneBookPrintout& printout, const platform::PageGeometry& page) {
  const platform::HDC dc = platform::CreateRecordingDC(page);
  printout.SetPrintParams(dc, page.PrintableSize());
  int pages = -1;
  EXPECT_TRUE(printout.GetDialogInfo(pages));
  printout.SetPrintParams(nullptr, {});
  platform::DeleteDC(dc);
  return pages;
}

platform::PageGeometry HalfLetter() {
  platform::PageGeometry g = platform::PageGeometry::Letter(300);
  g.printable.bottom = g.printable.top + g.PrintableHeight() / 2;
  return g;
}

class PhoneBookPrintout : public ::testing::Test {
 protected:
  void SetUp() override {
    FillSampleBook(f);
    AddToPhoneBook(f.book, list);
  }
  PhoneBookFixture f;
  TPhoneBookList list;
};

TEST_F(PhoneBookPrintout, CountsThePagesOfTheDeviceItIsGiven) {
  TPhoneBookPrintout printout(list);
  EXPECT_EQ(printout.Title(), "Phone Book");
  const int half = PagesOn(printout, HalfLetter());
  const int whole = PagesOn(printout, platform::PageGeometry::Letter(300));
  EXPECT_GT(whole, 1);
  EXPECT_GT(half, whole);
  EXPECT_EQ(PagesOn(printout, HalfLetter()), half);
}

TEST_F(PhoneBookPrintout, PrintsEveryPageOfTheDeviceThatPrints) {
  TPhoneBookPrintout printout(list);
  const platform::PageGeometry letter = platform::PageGeometry::Letter(150);
  const int pages = PagesOn(printout, letter);
  const fs::path dir = fs::current_path() / "phone-book-sample";
  fs::remove_all(dir);
  fs::create_directories(dir);
  EXPECT_EQ(platform::PrintToPdf(printout, (dir / "phone-book.pdf").string(), letter),
            platform::PrintOutcome::Printed);
  EXPECT_GT(fs::file_size(dir / "phone-book.pdf"), 0u);

  PagesOn(printout, HalfLetter());  // a count on other paper, as before a print dialog
  EXPECT_EQ(platform::PrintToPngPages(printout, (dir / "phone-book").string(), letter),
            platform::PrintOutcome::Printed);
  for (int page = 1; page <= pages; ++page)
    EXPECT_TRUE(fs::exists(dir / ("phone-book-" + std::to_string(page) + ".png"))) << page;
  EXPECT_FALSE(fs::exists(dir / ("phone-book-" + std::to_string(pages + 1) + ".png")));
}

TEST_F(PhoneBookPrintout, AnEmptyBookPrintsNothing) {
  TPhoneBookList empty;
  TPhoneBookPrintout printout(empty);
  EXPECT_EQ(platform::PrintToPdf(printout, (fs::temp_directory_path() / "dialvex-empty-book.pdf").string()),
            platform::PrintOutcome::NothingToPrint);
  fs::remove(fs::temp_directory_path() / "dialvex-empty-book.pdf");
}

}  // namespace
