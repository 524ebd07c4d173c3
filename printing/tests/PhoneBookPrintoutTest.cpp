// The printed phone book through the printer's run: its page count is made
// on the device that prints, and a sample book prints to PDF and PNG pages
// (left in phone-book-sample/ of the test's working folder for looking at).
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/Gdi.h"
#include "platform/PrintToFile.h"
#include "platform/RasterPage.h"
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

TEST(PhoneBookPage, AStreetWithControlCharactersKeepsItsEntrysLine) {
  // Pasted or read from an old file, a street may hold a tab, a line feed
  // or a carriage return without its partner, or another control
  // character. Its entry's address line is drawn on its own line, each
  // control character a space wide: its dot leader is as long as that of
  // the same street with spaces, and ends where a plain entry's does,
  // before the telephone column (9072).
  PhoneBookFixture f;
  const TZipCode& boston = f.AddZip(2134, "Boston", "MA");
  f.AddPerson("Ann", "Adams", &f.AddAddress("12\tElm Street\nBack Door", &boston));
  f.AddPerson("Bob", "Adams", &f.AddAddress("1 Oak Road", &boston));
  f.AddPerson("Cy", "Adams", &f.AddAddress("3 Pine\x01Lane\x07\rRear\x0B\x1B" "Door", &boston));
  f.AddPerson("Dee", "Adams", &f.AddAddress("3 Pine Lane  Rear  Door", &boston));
  TPhoneBookList list;
  AddToPhoneBook(f.book, list);
  const platform::PageGeometry letter = platform::PageGeometry::Letter(300);
  TPhoneBookPrintout printout(list);
  EXPECT_EQ(platform::PrintToPngPages(printout, (fs::current_path() / "phone-book-control-characters").string(),
                                      letter),
            platform::PrintOutcome::Printed);

  // Where the address lines are, and a dot's width, from the recording.
  platform::HDC recording = platform::CreateRecordingDC(letter);
  platform::SetMapMode(recording, platform::MM_TWIPS);
  list.Render(1, recording);
  std::vector<platform::DrawCall> lines;
  for (const platform::DrawCall& c : platform::RecordedCalls(recording))
    if (c.kind == platform::DrawCall::Kind::TextOut && c.at.x == 3024) lines.push_back(c);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_TRUE(lines[0].text.starts_with("12\tElm Street\nBack Door, Boston, MA 02134."));
  ASSERT_TRUE(lines[2].text.starts_with("3 Pine\x01Lane\x07\rRear\x0B\x1B" "Door, Boston, MA 02134."));
  EXPECT_EQ(lines[2].text.size(), lines[3].text.size());  // as many dots
  EXPECT_EQ(lines[2].size, lines[3].size);
  platform::HFONT font = platform::CreateFontIndirect(lines[0].font);
  platform::HFONT old = platform::SelectObject(recording, font);
  const int dot = platform::GetTextExtent(recording, ".").cx;
  platform::SelectObject(recording, old);
  platform::DeleteObject(font);
  platform::DeleteDC(recording);

  platform::HDC page = platform::CreateRasterPageDC(letter);
  platform::SetMapMode(page, platform::MM_TWIPS);
  list.Render(1, page);
  const auto px = [](std::int32_t twips) { return twips * 300 / 1440; };
  const int left = letter.printable.left + px(3024), right = letter.printable.left + px(9072);
  const auto inked = [&](int x, int y) { return platform::GetRValue(platform::GetPaperPixel(page, x, y)) < 128; };
  // The rightmost ink of the address column within each line's cell, in
  // twips; and no ink of that column outside the lines' cells, so no line
  // runs into another.
  std::vector<bool> inCell(static_cast<std::size_t>(letter.paperHeight), false);
  for (const platform::DrawCall& line : lines) {
    const int top = letter.printable.top + px(-line.at.y);
    const int bottom = top + px(line.size.cy);
    int end = -1;
    for (int y = top; y < bottom; ++y) {
      inCell[static_cast<std::size_t>(y)] = true;
      for (int x = left; x < right; ++x)
        if (inked(x, y)) end = std::max(end, x);
    }
    const int endTwips = (end + 1 - letter.printable.left) * 1440 / 300;
    EXPECT_GE(endTwips, 8992 - dot) << line.text;
    EXPECT_LE(endTwips, 9072) << line.text;
  }
  // From the first line down (the letter heading stands above).
  int stray = 0;
  for (int y = letter.printable.top + px(-lines.front().at.y); y < letter.paperHeight; ++y)
    for (int x = left; x < right && !inCell[static_cast<std::size_t>(y)]; ++x) stray += inked(x, y) ? 1 : 0;
  EXPECT_EQ(stray, 0);
  platform::DeleteDC(page);
}

}  // namespace
