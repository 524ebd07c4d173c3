// A business envelope with a logo and the bar code printed to PDF and PNG,
// upright and turned, as a person looks at it; the logo's pixels and the
// bars' sizes are checked on a page printed into memory.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScratchSettings.h"
#include "support/BmpFile.h"
#include "appframe/FontDescription.h"
#include "platform/Gdi.h"
#include "platform/GuiHarness.h"
#include "platform/PrintToFile.h"
#include "platform/RasterPage.h"
#include "platform/RecordingDC.h"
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
  // The page printed into memory (a raster page, or a recording one).
  platform::HDC PrintInMemory(int dpi = kDpi, bool recording = false) {
    const platform::PageGeometry page = platform::PageGeometry::Letter(dpi);
    platform::HDC dc = recording ? platform::CreateRecordingDC(page) : platform::CreateRasterPageDC(page);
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

// How much ink a pixel holds: 0 for white paper, 1 for black.
double Ink(platform::HDC page, int x, int y) {
  return 1.0 - platform::GetRValue(platform::GetPaperPixel(page, x, y)) / 255.0;
}

TEST_F(EnvelopePage, BarsPrintAtThePostalSizesAt600Dpi) {
  // The postal rules: full bars 0.125 +- 0.010 in, half bars 0.050 +- 0.010,
  // bars 0.015 to 0.025 in wide, 20 to 24 bars an inch.
  constexpr int dpi = 600;
  const platform::PageGeometry g = platform::PageGeometry::Letter(dpi);
  const struct {
    const char* name;
    const char* options;
  } orientations[] = {{"upright", ""},
                      {"right", "RotateNone=F\nRotateRight=T\n"},
                      {"left", "RotateNone=F\nRotateLeft=T\n"}};
  for (const auto& o : orientations) {
    SCOPED_TRACE(o.name);
    settings.SetContents(std::string("[EnvelopeFont]\nFontName=Liberation Serif\nFontPoints=12\n[Options]\n") +
                         o.options);
    {
      TFontSpec font;
      TEnvelopePrintout printout(kAddress, kReturn, kBusinessEnvelope, &font, true);
      const std::string png = (fs::path(out) / (std::string("envelope-bars-600dpi-") + o.name)).string();
      EXPECT_EQ(platform::PrintToPngPages(printout, png, g), platform::PrintOutcome::Printed);
    }
    // Where each bar is meant to be, from the same page recorded: its foot
    // and the way to its top, in paper pixels.
    struct Bar {
      int x, y;    // a pixel at the middle of the bar's foot
      int ux, uy;  // one pixel along the bar, towards its top
      bool full;
    };
    std::vector<Bar> wanted;
    platform::HDC recording = PrintInMemory(dpi, true);
    platform::POINT at{};
    for (const platform::DrawCall& call : platform::RecordedCalls(recording)) {
      if (call.kind == platform::DrawCall::Kind::MoveTo) at = call.at;
      if (call.kind != platform::DrawCall::Kind::LineTo) continue;
      const int dx = call.at.x - at.x, dy = at.y - call.at.y;  // down the page positive
      wanted.push_back({g.printable.left + at.x * dpi / 1440, g.printable.top - at.y * dpi / 1440,
                        (dx > 0) - (dx < 0), (dy > 0) - (dy < 0), std::abs(dx + dy) == 180});
    }
    platform::DeleteDC(recording);
    ASSERT_EQ(wanted.size(), 62u);

    // Each bar's ink along its middle, and across it near its foot, where
    // every bar has ink; bars per inch from the first and last centres.
    platform::HDC page = PrintInMemory(dpi);
    double full[2] = {1, 0}, half[2] = {1, 0}, width[2] = {1, 0}, first = 0, last = 0;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
      const Bar& b = wanted[i];
      double length = 0;
      for (int t = -20; t < 100; ++t) length += Ink(page, b.x + t * b.ux, b.y + t * b.uy);
      double across = 0, moment = 0;
      for (int s = -14; s <= 14; ++s) {
        const double ink = Ink(page, b.x + 12 * b.ux - s * b.uy, b.y + 12 * b.uy + s * b.ux);
        across += ink;
        moment += ink * s;
      }
      double* range = b.full ? full : half;
      range[0] = std::min(range[0], length / dpi);
      range[1] = std::max(range[1], length / dpi);
      width[0] = std::min(width[0], across / dpi);
      width[1] = std::max(width[1], across / dpi);
      // The centre's place along the code: across the bar from its middle.
      const double centre = (b.uy != 0 ? b.x : b.y) + moment / across;
      (i == 0 ? first : last) = centre;
    }
    platform::DeleteDC(page);
    const double perInch = (wanted.size() - 1) / std::abs(last - first) * dpi;
    std::printf("bars %s at %d dpi: full %.4f-%.4f in, half %.4f-%.4f in, width %.4f-%.4f in, %.2f an inch\n",
                o.name, dpi, full[0], full[1], half[0], half[1], width[0], width[1], perInch);
    EXPECT_NEAR(full[0], 0.125, 0.003);
    EXPECT_NEAR(full[1], 0.125, 0.003);
    EXPECT_NEAR(half[0], 0.050, 0.003);
    EXPECT_NEAR(half[1], 0.050, 0.003);
    EXPECT_GE(width[0], 0.015);
    EXPECT_LE(width[1], 0.025);
    EXPECT_GE(perInch, 20.0);
    EXPECT_LE(perInch, 24.0);
  }
}

}  // namespace
