// Where the envelope printout puts the return address, the bitmap, the bar
// code and the delivery address for each kind and orientation, on a
// recording device.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScratchFifo.h"
#include "ScratchSettings.h"
#include "support/BmpFile.h"
#include "appframe/FontDescription.h"
#include "foundation/Settings.h"
#include "platform/Gdi.h"
#include "platform/MessageBoxRecorder.h"
#include "platform/RecordingDC.h"
#include "printing/EnvelopePrintout.h"

namespace {

using platform::DrawCall;

// At 600 dots per inch a Letter page is 5100 by 6600 pixels, the size Print passes on. Expected
// positions are in twips, 1440 to the inch, so 300 pixels are 720 twips.
constexpr int kDpi = 600;
// Three lines here and four in the address below make the seven texts that the business envelope
// tests expect, the return address at indexes 0 to 2 and the delivery address from index 3.
const char* const kReturn = "Ann Sender\r\n1 Home Road\r\nHometown, ST 12345";
const char* const kAddress = "Jane Doe\r\nAcme Inc\r\n123 Main Street\r\nSpringfield, IL 62701-1234";

// One drawn text line. The position is in twips with y negative down the page, and the escapement
// is in tenths of a degree counterclockwise, so -900 reads turned to the right.
struct Text {
  std::string text;
  platform::POINT at;
  int escapement;
};

// A Width x Height BMP file of grey pixels.
void WriteBmp(const std::string& path, int width, int height) {
  // The three colour bytes are equal, so their order in the file makes no difference.
  WriteBmp24(path, width, height, [](int, int) -> std::uint32_t { return 0x808080; });
}

// A test writes its settings with Options, prints with Print, then reads the recorded calls back
// through Texts, BarStarts and Blits. LineHeight and MaxWidth measure the same font on a device of
// their own, so expected positions follow the font in use instead of fixed numbers.
class EnvelopePrintoutTest : public ::testing::Test {
 protected:
  // The device is made anew for each test and owned by the fixture, which deletes it in TearDown.
  void SetUp() override {
    dc = platform::CreateRecordingDC(platform::PageGeometry::Letter(kDpi));
  }
  void TearDown() override { platform::DeleteDC(dc); }

  // Settings lines of [Options] besides the envelope font.
  void Options(const std::string& lines) {
    // The font is written with every set of options, so a line height measured once stays right
    // when a test changes its options midway.
    settings.SetContents("[EnvelopeFont]\nFontName=Liberation Serif\nFontPoints=12\n[Options]\n" + lines);
  }

  void Print(std::int16_t kind, bool barCode, const char* address = kAddress,
             const char* returnAddress = kReturn) {
    // The font is declared before the printout because the printout is given its address and must
    // not outlive it.
    TFontSpec font;
    TEnvelopePrintout printout(address, returnAddress, kind, &font, barCode);
    printout.SetPrintParams(dc, platform::SIZE{5100, 6600});
    platform::RECT rect{0, 0, 5100, 6600};
    // Cleared just before the page is drawn, so that a second Print in one test does not leave the
    // first one's calls in the lists, and nothing recorded during the set-up is counted.
    platform::ClearRecordedCalls(dc);
    printout.PrintPage(1, rect, 0);
    // Copied out because the printout ends with this method, while a test may want to see the
    // address as the printout holds it after printing.
    printedAddress = printout.Address;
  }

  std::vector<Text> Texts() const {
    std::vector<Text> out;
    for (const DrawCall& c : platform::RecordedCalls(dc))
      if (c.kind == DrawCall::Kind::TextOut) out.push_back({c.text, c.at, c.font.lfEscapement});
    return out;
  }
  // A bar is a move to its foot followed by a line, so the moves give one point per bar. The foot
  // of the first bar lies 180 twips below the top of the address block.
  std::vector<platform::POINT> BarStarts() const {
    std::vector<platform::POINT> out;
    for (const DrawCall& c : platform::RecordedCalls(dc))
      if (c.kind == DrawCall::Kind::MoveTo) out.push_back(c.at);
    return out;
  }
  std::vector<DrawCall> Blits() const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : platform::RecordedCalls(dc))
      if (c.kind == DrawCall::Kind::BitBlt) out.push_back(c);
    return out;
  }

  // The font's cell height and a line's width in twips, measured apart.
  int LineHeight() {
    Measure();
    return lineHeight_;
  }
  int Width(const std::string& line) {
    Measure();
    platform::HDC m = platform::CreateRecordingDC(platform::PageGeometry::Letter(kDpi));
    platform::SetMapMode(m, platform::MM_TWIPS);
    TFontSpec font;
    // Twips must be set before the font is loaded and selected, as in Measure, so that widths and
    // heights come out in the unit of the recorded positions.
    font.LoadFromIni(m, sEnvelopeFont, 0);
    font.Select(m);
    const int w = platform::GetTextExtent(m, line).cx;
    // The font is taken out of the device before the device is deleted.
    font.Restore(m);
    platform::DeleteDC(m);
    return w;
  }
  int MaxWidth(const char* text) {
    int w = 0;
    // Cuts the text at each CR LF and keeps the widest piece. "Jane Doe\r\nAcme Inc" gives "Jane
    // Doe", then "Acme Inc", where no break is found and the rest becomes empty, which ends the
    // loop. An empty text gives 0.
    for (std::string rest = text; !rest.empty();) {
      const std::size_t brk = rest.find("\r\n");
      w = std::max(w, Width(rest.substr(0, brk)));
      rest = brk == std::string::npos ? "" : rest.substr(brk + 2);
    }
    return w;
  }

  ScratchSettings settings{"envelope-printout"};
  // Null until SetUp, and valid from there to TearDown.
  platform::HDC dc = nullptr;
  std::string printedAddress;

 private:
  void Measure() {
    // Zero stands for "not measured yet". Later calls return the first result and do not read the
    // settings again.
    if (lineHeight_ != 0) return;
    platform::HDC m = platform::CreateRecordingDC(platform::PageGeometry::Letter(kDpi));
    platform::SetMapMode(m, platform::MM_TWIPS);
    TFontSpec font;
    font.LoadFromIni(m, sEnvelopeFont, 0);
    font.Select(m);
    platform::TEXTMETRIC tm;
    platform::GetTextMetrics(m, tm);
    lineHeight_ = tm.tmHeight;
    font.Restore(m);
    platform::DeleteDC(m);
  }
  int lineHeight_ = 0;
};

// Kinds 1 to 3 have titles of their own, while 0, 4 and -1 stand for numbers outside that range
// and share the general one. The page count starts at 0, so the 1 has to come from GetDialogInfo,
// which returns false for no dialog.
TEST_F(EnvelopePrintoutTest, TitlesAndOnePageWithoutDialog) {
  const struct {
    std::int16_t kind;
    const char* title;
  } cases[] = {{1, "Business Envelope"}, {2, "Small Envelope"}, {3, "Greeting Card"},
               {0, "Envelope"}, {4, "Envelope"}, {-1, "Envelope"}};
  for (const auto& c : cases) {
    TFontSpec font;
    TEnvelopePrintout printout("", "", c.kind, &font, true);
    EXPECT_EQ(printout.Title(), c.title);
    int pages = 0;
    EXPECT_FALSE(printout.GetDialogInfo(pages));
    EXPECT_EQ(pages, 1);
  }
}

TEST_F(EnvelopePrintoutTest, BusinessUprightWithBarCodeFromTheDefaults) {
  Options("");
  Print(1, true);
  const int lh = LineHeight();
  // The address starts at the middle, 12960 / 2 = 6480, and may run to an inch before the right
  // edge, 11520. That leaves 5040 twips; a wider address would start elsewhere and the positions
  // below would not hold.
  ASSERT_LE(MaxWidth(kAddress), 5040);
  // Four lines of text under 315 twips that belong to the bar code.
  const int blockHeight = 4 * lh + 315;
  // The block's lower edge stands an inch above the envelope's, which is 4860 twips high; the
  // result is the block's top.
  const int addrY = 4860 - 1440 - blockHeight;
  const std::vector<Text> texts = Texts();
  ASSERT_EQ(texts.size(), 7u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(texts[k].at.x, 0);
    EXPECT_EQ(texts[k].at.y, -k * lh);
    EXPECT_EQ(texts[k].escapement, 0);
  }
  EXPECT_EQ(texts[0].text, "Ann Sender");
  const std::vector<platform::POINT> bars = BarStarts();
  ASSERT_EQ(bars.size(), 62u);
  EXPECT_EQ(bars[0].x, 6480);
  EXPECT_EQ(bars[0].y, -(addrY + 180));
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(texts[3 + k].at.x, 6480);
    EXPECT_EQ(texts[3 + k].at.y, -(addrY + 315 + k * lh));
  }
  EXPECT_EQ(texts[6].text, "Springfield, IL 62701-1234");
  EXPECT_TRUE(Blits().empty());  // no bitmap file set
}

TEST_F(EnvelopePrintoutTest, AWideAddressEndsAnInchBeforeTheEdgeAndTheBarCodeMayPullItFurther) {
  Options("");
  const char* wide = "Jane Doe\r\nThe Very Long Company Name Incorporated Of America\r\nSpringfield, IL 62701";
  Print(1, false, wide);
  const int mw = MaxWidth(wide);
  ASSERT_GT(mw, 5040);
  // The line ends at 11520, an inch before the edge, so its start moves left of the middle by as
  // much as it is too wide.
  EXPECT_EQ(Texts().back().at.x, 12960 - 1440 - mw);
  EXPECT_TRUE(BarStarts().empty());
  // No bars drawn, yet the block keeps room for them.
  const int lh = LineHeight();
  // Without bars the text starts at the block's top, so the 315 twips stay empty below it and the
  // address stands higher than its own lines would need.
  EXPECT_EQ(Texts()[3].at.y, -(4860 - 1440 - (3 * lh + 315)));

  // A small envelope leaves the bar code too close to its edge: the
  // address block moves left with it.
  Print(2, true);
  // The bar code is 12 * 340 = 4080 twips wide and keeps 1080 from the right edge of an envelope
  // 8280 wide, so it starts at 3120 instead of the middle, 4140.
  const int pulled = 8280 - 1080 - 12 * 340;
  // Makes sure that the bar code sets the start here, and not the middle or the width of the
  // address.
  ASSERT_LT(pulled, std::min(4140, 8280 - 1440 - MaxWidth(kAddress)));
  EXPECT_EQ(BarStarts().front().x, pulled);
  for (std::size_t k = 3; k < Texts().size(); ++k) EXPECT_EQ(Texts()[k].at.x, pulled);
}

TEST_F(EnvelopePrintoutTest, AnAddressWiderThanTheEnvelopeStartsNoFurtherLeftThanTheReturnAddress) {
  // Centred or kept an inch from the far edge, a line this wide would start
  // left of the paper, taking the name, the city line and the bar code
  // with it: the block starts at the return address's indent instead, in
  // every orientation (turned, along the page's height).
  const std::string wide = "Jane Doe\r\n" + std::string(60, 'W') + " Company\r\nSpringfield, IL 62701";
  // A quarter inch indent is 360 twips. Upright it shifts the start along the width; turned, it
  // shifts x across the page instead, so the start stays at 0 turned right and at the far end,
  // 12960, turned left.
  const struct {
    const char* options;
    int along;  // the block's start along the envelope's width: x upright, -y turned
    bool upright;
  } cases[] = {{"BusinessIndent=0.25\n", 360, true},
               {"BusinessIndent=0.25\nRotateNone=F\nRotateRight=T\n", 0, false},
               {"BusinessIndent=0.25\nRotateNone=F\nRotateLeft=T\n", 12960, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    Options(c.options);
    // Wider than 11520 twips, the line would get a negative start if it were kept an inch from the
    // far edge, which is the case under test.
    ASSERT_GT(MaxWidth(wide.c_str()), 12960 - 1440);
    Print(1, true, wide.c_str());
    const std::vector<Text> texts = Texts();
    ASSERT_EQ(texts.size(), 6u);
    const auto along = [&](const platform::POINT& p) { return c.upright ? p.x : -p.y; };
    EXPECT_EQ(along(texts[0].at), c.along);  // the return address
    for (std::size_t k = 3; k < texts.size(); ++k) EXPECT_EQ(along(texts[k].at), c.along) << k;
    // This address has a five-digit ZIP code, which gives 32 bars, against 62 for the nine-digit
    // one in kAddress.
    ASSERT_EQ(BarStarts().size(), 32u);
    EXPECT_EQ(along(BarStarts().front()), c.along);
  }
}

TEST_F(EnvelopePrintoutTest, SizesComeFromTheSettingsRoundedHalvesToEven) {
  // 0.015625 inch is 22.5 twips, 0.046875 is 67.5.
  Options("CardSizeX=8\nCardSizeY=6\nCardIndent=0.015625\nSmallIndent=0.046875\n");
  Print(3, false, "Jane Doe\r\nSpringfield, IL 62701");
  const int lh = LineHeight();
  std::vector<Text> texts = Texts();
  // Rounding halves upwards would give 23 here. The 67.5 below goes to 68 either way, so the two
  // values together tell rounding to even from cutting off and from rounding up.
  EXPECT_EQ(texts[0].at.x, 22);
  // The card is 8 inches or 11520 twips wide, and its address starts at half of that plus the
  // indent. Its height of 6 inches is 8640 in the next check.
  EXPECT_EQ(texts[3].at.x, 5760 + 22);
  EXPECT_EQ(texts[3].at.y, -(8640 - 1440 - (2 * lh + 315)));
  Print(2, false, "Jane Doe\r\nSpringfield, IL 62701");
  EXPECT_EQ(Texts()[0].at.x, 68);
}

TEST_F(EnvelopePrintoutTest, AnUnknownKindPrintsAtTheTopLeftWithoutReturnAddressOrBitmap) {
  Options("BitmapFile=" + settings.Dir() + "/logo.bmp\n");
  // The bitmap exists and can be read, so its absence from the page comes from the kind alone.
  WriteBmp(settings.Dir() + "/logo.bmp", 40, 20);
  for (std::int16_t kind : {0, 7}) {
    Print(kind, true);
    const std::vector<Text> texts = Texts();
    // The four lines of the delivery address; the return address is not drawn. The block's top is
    // at 0, hence the bars' foot at 180 and the text at 315.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "Jane Doe");
    EXPECT_EQ(BarStarts().front().x, 0);
    EXPECT_EQ(BarStarts().front().y, -180);
    EXPECT_EQ(texts[0].at.x, 0);
    EXPECT_EQ(texts[0].at.y, -315);
    EXPECT_TRUE(Blits().empty());
  }
}

// Upright is turned off and no other orientation is turned on, so there is no layout left to draw.
TEST_F(EnvelopePrintoutTest, NoOrientationOnLeavesThePageEmpty) {
  Options("RotateNone=F\n");
  Print(1, true);
  EXPECT_TRUE(Texts().empty());
  EXPECT_TRUE(BarStarts().empty());
}

TEST_F(EnvelopePrintoutTest, TurnedRightAndLeftLayOutAlongThePagesHeight) {
  const int lh = LineHeight();
  // The block's place on an upright envelope. The turned layouts are worked out from this point.
  const int addrX0 = 6480, addrY0 = 4860 - 1440 - (4 * lh + 315);
  {
    Options("RotateNone=F\nRotateRight=T\nBusinessIndent=0.5\n");
    Print(1, true);
    const std::vector<Text> texts = Texts();
    ASSERT_EQ(texts.size(), 7u);
    for (int k = 0; k < 3; ++k) {
      // Turned right, an envelope point (x0, y0) lands at x = indent + 4860 - y0 and y = x0 down
      // the page. The return address starts at (0, 0), so its first line is at 720 + 4860 = 5580
      // and the following lines step to the left.
      EXPECT_EQ(texts[k].at.x, 720 + 4860 - k * lh);
      EXPECT_EQ(texts[k].at.y, 0);
      EXPECT_EQ(texts[k].escapement, -900);
    }
    const int x = 4860 - addrY0 + 720, y = addrX0;  // the bar code is far from the edge
    EXPECT_EQ(BarStarts().front().x, x - 180);
    EXPECT_EQ(BarStarts().front().y, -y);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(texts[3 + k].at.x, x - 315 - k * lh);
      EXPECT_EQ(texts[3 + k].at.y, -y);
    }
  }
  {
    Options("RotateNone=F\nRotateLeft=T\nBusinessIndent=0.5\n");
    Print(1, true);
    const std::vector<Text> texts = Texts();
    ASSERT_EQ(texts.size(), 7u);
    for (int k = 0; k < 3; ++k) {
      // Turned left, (x0, y0) lands at x = indent + y0 and y = 12960 - x0, so the return address
      // starts at the bottom of the envelope's 12960 twips and its lines step to the right.
      EXPECT_EQ(texts[k].at.x, 720 + k * lh);
      EXPECT_EQ(texts[k].at.y, -12960);
      EXPECT_EQ(texts[k].escapement, 900);
    }
    const int x = 720 + addrY0, y = 12960 - addrX0;
    EXPECT_EQ(BarStarts().front().x, x + 180);
    EXPECT_EQ(BarStarts().front().y, -y);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(texts[3 + k].at.x, x + 315 + k * lh);
      EXPECT_EQ(texts[3 + k].at.y, -y);
    }
  }
}

TEST_F(EnvelopePrintoutTest, CorrectTurnsOnlyTheFontAndTwoOrientationsPrintBothLayouts) {
  Options("RotateNone=F\nRotateLeft=T\nRotateCorrect=T\n");
  Print(1, false);
  std::vector<Text> left = Texts();
  ASSERT_EQ(left.size(), 7u);
  // The angle is that of the right turn while the position below is still that of the left turn.
  EXPECT_EQ(left[0].escapement, -900);
  EXPECT_EQ(left[0].at.y, -12960);  // the left-turned place

  Options("RotateNone=F\nRotateLeft=T\nRotateRight=T\n");
  Print(1, false);
  const std::vector<Text> both = Texts();
  ASSERT_EQ(both.size(), 14u);
  // With both turns on, the left layout's seven texts carry the right turn's angle too.
  for (const Text& t : both) EXPECT_EQ(t.escapement, -900);
  const int lh = LineHeight();
  const int addrX0 = 6480, addrY0 = 4860 - 1440 - (4 * lh + 315);
  // Right first, then left from where right left the block.
  const int rx = 4860 - addrY0, ry = addrX0;
  EXPECT_EQ(both[3].at.x, rx);
  EXPECT_EQ(both[3].at.y, -ry);
  EXPECT_EQ(both[7].at.y, -12960);
  EXPECT_EQ(both[10].at.x, 0 + ry);
  EXPECT_EQ(both[10].at.y, -(12960 - rx));
}

TEST_F(EnvelopePrintoutTest, TheBitmapPrintsAtTheIndentInPixelsAndPushesTheReturnAddress) {
  const std::string file = settings.Dir() + "/logo.bmp";
  WriteBmp(file, 60, 30);
  Options("BitmapFile=" + file + "\nBusinessIndent=0.5\n");
  Print(1, true);
  const std::vector<DrawCall> blits = Blits();
  ASSERT_EQ(blits.size(), 1u);
  EXPECT_EQ(blits[0].mapMode, platform::MM_TEXT);
  EXPECT_EQ(blits[0].at.x, 300);  // half an inch at 600 dots per inch
  EXPECT_EQ(blits[0].at.y, 0);
  EXPECT_EQ(blits[0].size.cx, 60);
  EXPECT_EQ(blits[0].size.cy, 30);
  // (60 / 600 + 0.1) inch = 288 twips beyond the indent.
  EXPECT_EQ(Texts()[0].at.x, 720 + 288);

  // Turned, the bitmap is left out.
  Options("BitmapFile=" + file + "\nRotateNone=F\nRotateRight=T\n");
  Print(1, true);
  EXPECT_TRUE(Blits().empty());
}

TEST_F(EnvelopePrintoutTest, ABitmapThatCannotBeOpenedIsReportedAndTheReturnAddressStaysAtTheIndent) {
  // A FIFO or a device is refused as it is opened, without waiting or
  // reading, as a missing file is.
  ScratchFifo fifo(settings.Dir() + "/fifo.bmp");
  const std::string zero = settings.Dir() + "/zero.bmp";
  // A symbolic link gives the device a name ending in .bmp inside the scratch directory.
  std::filesystem::create_symlink("/dev/zero", zero);
  const std::pair<std::string, const char*> files[] = {
      {settings.Dir() + "/gone.bmp", "because the file was not found."},
      {fifo.Path(), "because file access was denied.  The file may be marked read-only."},
      {zero, "because file access was denied.  The file may be marked read-only."},
  };
  for (const auto& [file, reason] : files) {
    Options("BitmapFile=" + file + "\nBusinessIndent=0.25\n");
    // A recorder for each file, in place before printing, so the count of one box belongs to that
    // file alone.
    platform::MessageBoxRecorder boxes;
    Print(1, true);
    ASSERT_EQ(boxes.Boxes().size(), 1u) << file;
    EXPECT_EQ(boxes.Boxes()[0].text, "Error opening file \"" + file + "\" " + reason);
    EXPECT_TRUE(Blits().empty()) << file;
    // The quarter inch indent alone, 360 twips: a bitmap that was not opened does not push the
    // text.
    EXPECT_EQ(Texts()[0].at.x, 360) << file;
  }

  // A file that is no bitmap: nothing shown, nothing copied.
  std::ofstream(settings.Dir() + "/text.bmp") << "this is not a picture at all, only some words";
  // This file opens without trouble and fails later, on its contents, so there is no message box,
  // unlike the cases above.
  Options("BitmapFile=" + settings.Dir() + "/text.bmp\n");
  platform::MessageBoxRecorder boxes;
  Print(1, true);
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_TRUE(Blits().empty());
  EXPECT_EQ(Texts()[0].at.x, 0);
}

TEST_F(EnvelopePrintoutTest, TrailingLineBreaksAreCutBeforeTheLinesAreCounted) {
  Options("");
  const std::string address = std::string(kAddress) + "\r\n\r\n ";
  Print(1, true, address.c_str());
  // The two line breaks and the space are gone. Had they been counted as lines, the block would be
  // taller and would start higher on the envelope.
  EXPECT_EQ(printedAddress, kAddress);
  EXPECT_EQ(Texts().size(), 7u);
  EXPECT_EQ(BarStarts().size(), 62u);
}

TEST_F(EnvelopePrintoutTest, LinesLongerThan255CharactersPrintWhole) {
  Options("");
  const std::string longLine(300, 'x');
  const std::string address = "Jane Doe\r\n" + longLine;
  // Kind 0 draws no return address, so the two texts are the two lines of the address and index 1
  // is the long one.
  Print(0, false, address.c_str(), "");
  ASSERT_EQ(Texts().size(), 2u);
  EXPECT_EQ(Texts()[1].text, longLine);
}

}  // namespace
