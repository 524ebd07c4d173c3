// A business envelope with a logo and the bar code printed to PDF and PNG,
// upright and turned, as a person looks at it; the logo's pixels are
// checked on a page printed into memory.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "ScratchSettings.h"
#include "support/BmpFile.h"
#include "appframe/FontDescription.h"
#include "platform/Gdi.h"
#include "platform/GuiHarness.h"
#include "platform/PrintToFile.h"
#include "platform/RasterPage.h"
#include "printing/EnvelopePrintout.h"

namespace {

namespace fs = std::filesystem;

constexpr int kDpi = 100;
const char* const kReturn = "Ann Sender\r\n1 Home Road\r\nHometown, ST 12345";
const char* const kAddress = "Jane Doe\r\nAcme Inc\r\n123 Main Street\r\nSpringfield, IL 62701-1234";

class EnvelopePage : public ::testing::Test {
 protected:
  void Settings(const std::string& orientation) {
    const std::string logo = settings.Dir() + "/logo.bmp";
    // A red square with a blue band across its lower half.
    WriteBmp24(logo, 60, 60, [](int, int y) -> std::uint32_t { return y < 30 ? 0xD00000 : 0x0000C0; });
    settings.SetContents("[EnvelopeFont]\nFontName=Liberation Serif\nFontPoints=12\n[Options]\nBitmapFile=" +
                         logo + "\nBusinessIndent=0.25\n" + orientation);
  }
  void PrintFiles(const std::string& name) {
    TFontSpec font;
    TEnvelopePrintout printout(kAddress, kReturn, kBusinessEnvelope, &font, true);
    const std::string base = (fs::path(out) / name).string();
    EXPECT_EQ(platform::PrintToPdf(printout, base + ".pdf", platform::PageGeometry::Letter(kDpi)),
              platform::PrintOutcome::Printed);
    EXPECT_EQ(platform::PrintToPngPages(printout, base, platform::PageGeometry::Letter(kDpi)),
              platform::PrintOutcome::Printed);
    EXPECT_GT(fs::file_size(base + ".pdf"), 1000u);
    EXPECT_TRUE(fs::exists(base + "-1.png"));
  }
  // The page printed into memory, for its pixels.
  platform::HDC PrintInMemory() {
    const platform::PageGeometry page = platform::PageGeometry::Letter(kDpi);
    platform::HDC dc = platform::CreateRasterPageDC(page);
    TFontSpec font;
    TEnvelopePrintout printout(kAddress, kReturn, kBusinessEnvelope, &font, true);
    printout.SetPrintParams(dc, page.PrintableSize());
    platform::RECT rect{0, 0, page.PrintableWidth(), page.PrintableHeight()};
    printout.PrintPage(1, rect, 0);
    return dc;
  }
  // Taken before the scratch settings move the configuration directory.
  const std::string out = platform::testing::OutputDir();
  ScratchSettings settings{"envelope-page"};
};

TEST_F(EnvelopePage, BusinessUprightWithLogoAndBarCode) {
  Settings("");
  PrintFiles("envelope-business-upright");
  platform::HDC dc = PrintInMemory();
  // The logo sits at the indent (25 pixels) on the printable area's top,
  // the printable area a quarter inch (25 pixels) into the paper.
  EXPECT_EQ(platform::GetPaperPixel(dc, 50 + 30, 25 + 10), platform::RGB(0xD0, 0, 0));
  EXPECT_EQ(platform::GetPaperPixel(dc, 50 + 30, 25 + 50), platform::RGB(0, 0, 0xC0));
  EXPECT_EQ(platform::GetPaperPixel(dc, 50 - 2, 25 + 10), platform::RGB(255, 255, 255));
  platform::DeleteDC(dc);
}

TEST_F(EnvelopePage, BusinessTurnedRightWithBarCode) {
  Settings("RotateNone=F\nRotateRight=T\n");
  PrintFiles("envelope-business-right");
  platform::HDC dc = PrintInMemory();
  // Turned, the logo is left out.
  EXPECT_EQ(platform::GetPaperPixel(dc, 50 + 30, 25 + 10), platform::RGB(255, 255, 255));
  platform::DeleteDC(dc);
}

}  // namespace
