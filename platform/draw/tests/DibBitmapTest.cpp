/*
 * Checks device-independent bitmaps, bitmap selection and pens by drawing and then reading back
 * what landed. For bitmaps, a built info block and pixel block become a device bitmap, which is
 * selected into a memory context, copied to a raster page and sampled pixel by pixel. For lines,
 * the ink on a raster page is measured, or the calls kept by a recording context are compared.
 * Drawing counts from the printable area's corner while GetPaperPixel counts from the paper's, so
 * expected positions add the printable offset. Objects are deselected before they are deleted,
 * because deletion is refused while they are in use.
 */
#include <gtest/gtest.h>

#include "platform/Gdi.h"
#include "platform/RasterPage.h"
#include "platform/RecordingDC.h"
#include "support/DibBuilder.h"

namespace {

using namespace platform;
using drawtest::Dib;
using drawtest::MakeDib;

// COLORREF keeps red in the low byte, so kRed is 0x0000FF and kBlue 0xFF0000; a swap of the two
// channels would show in the picture's top and bottom rows.
constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255),
                   kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);

// A picture of Width x 3 whose top row is colour 1, middle row colour 2 in
// its left half, bottom row colour 3 at its last pixel only.
std::vector<std::vector<std::uint32_t>> Picture(int width, std::uint32_t a, std::uint32_t b,
                                                std::uint32_t c, std::uint32_t background) {
  // Row 0 is the top of the picture whatever order the rows are later stored in. The cells are
  // plain numbers: colours for 24 bits, colour table indexes for the other depths.
  std::vector<std::vector<std::uint32_t>> p(3, std::vector<std::uint32_t>(width, background));
  for (int x = 0; x < width; ++x) p[0][x] = a;
  for (int x = 0; x < width / 2; ++x) p[1][x] = b;
  // A single marked pixel at the far end of the last row shows up rows that are shifted, mirrored
  // or upside down.
  p[2][width - 1] = c;
  return p;
}

struct DepthCase {
  int depth;
  bool topDown;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in DepthCase's namespace; a
// failure then reads "8 bits, top-down" instead of raw bytes.
void PrintTo(const DepthCase& c, std::ostream* os) {
  *os << c.depth << " bits" << (c.topDown ? ", top-down" : "");
}

class DibDepths : public ::testing::TestWithParam<DepthCase> {};

// Both row orders must give the same picture, so the expectations depend on the depth but not on
// topDown.
TEST_P(DibDepths, DrawsAtItsPixelSizeWithItsColours) {
  const auto [depth, topDown] = GetParam();
  const int width = 33;  // rows of 1-bit pictures then take 8 bytes
  // One bit allows two table entries only, so all three marks share index 0 (red) over background
  // 1 (white). The 4- and 8-bit pictures use 1, 2 and 3 over background 0.
  Dib dib = depth == 24 ? MakeDib(24, Picture(width, kRed, kGreen, kBlue, kWhite), {}, topDown)
                        : MakeDib(depth, Picture(width, depth == 1 ? 0 : 1, depth == 1 ? 0 : 2,
                                                 depth == 1 ? 0 : 3, depth == 1 ? 1 : 0),
                                  depth == 1 ? std::vector<COLORREF>{kRed, kWhite}
                                             : std::vector<COLORREF>{kWhite, kRed, kGreen, kBlue},
                                  topDown);
  if (depth == 1) {
    // 33 pixels need 5 bytes, padded to 8 for the 32-bit row boundary, and there are 3 rows.
    EXPECT_EQ(dib.bits.size(), 3u * 8);
  }
  PageGeometry g = PageGeometry::Letter(100);
  HDC page = CreateRasterPageDC(g);
  HDC memory = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBitmap(memory, dib.info, CBM_INIT, dib.bits, DIB_RGB_COLORS);
  ASSERT_NE(bitmap, nullptr);
  BITMAP info;
  ASSERT_TRUE(GetObject(bitmap, info));
  EXPECT_EQ(info.bmWidth, width);
  EXPECT_EQ(info.bmHeight, 3);
  HBITMAP old = SelectObject(memory, bitmap);
  ASSERT_TRUE(BitBlt(page, 10, 20, width, 3, memory, 0, 0, SRCCOPY));
  // At 100 dpi the quarter inch margin is 25 pixels, so the bitmap's corner is at (35, 45) on the
  // paper.
  const int ox = g.printable.left + 10, oy = g.printable.top + 20;
  EXPECT_EQ(GetPaperPixel(page, ox, oy), kRed);
  EXPECT_EQ(GetPaperPixel(page, ox + width - 1, oy), kRed);
  if (depth != 1) {
    EXPECT_EQ(GetPaperPixel(page, ox, oy + 1), kGreen);
    // 33 / 2 is 16, so green covers columns 0 to 15 and column 16 is already background.
    EXPECT_EQ(GetPaperPixel(page, ox + width / 2 - 1, oy + 1), kGreen);
    EXPECT_EQ(GetPaperPixel(page, ox + width / 2, oy + 1), kWhite);
    EXPECT_EQ(GetPaperPixel(page, ox + width - 1, oy + 2), kBlue);
    EXPECT_EQ(GetPaperPixel(page, ox + width - 2, oy + 2), kWhite);
  } else {
    EXPECT_EQ(GetPaperPixel(page, ox + width / 2, oy + 1), kWhite);
    EXPECT_EQ(GetPaperPixel(page, ox + width - 1, oy + 2), kRed);
  }
  // Nothing lands outside the bitmap's own pixels.
  EXPECT_EQ(GetPaperPixel(page, ox + width, oy), kWhite);
  EXPECT_EQ(GetPaperPixel(page, ox, oy + 3), kWhite);
  EXPECT_EQ(GetPaperPixel(page, ox - 1, oy), kWhite);
  SelectObject(memory, old);
  EXPECT_TRUE(DeleteObject(bitmap));
  DeleteDC(memory);
  DeleteDC(page);
}

INSTANTIATE_TEST_SUITE_P(Depths, DibDepths,
                         ::testing::Values(DepthCase{1, false}, DepthCase{4, false},
                                           DepthCase{8, false}, DepthCase{24, false},
                                           DepthCase{1, true}, DepthCase{8, true},
                                           DepthCase{24, true}));

TEST(DibMalformed, GivesNoBitmapAndReadsNothingOutsideItsBlocks) {
  // Rows of 5 one-byte pixels are padded to 8, so the pixel block needs 24 bytes and losing one is
  // enough to fail.
  const Dib good = MakeDib(8, Picture(5, 1, 2, 3, 0), {kWhite, kRed, kGreen, kBlue});
  HDC memory = CreateCompatibleDC(nullptr);
  struct Case {
    const char* name;
    // Each damage works on a fresh copy of the good bitmap. Offsets are those of the 40-byte
    // header: size 0, width 4, height 8, bit count 14, compression 16.
    void (*damage)(Dib&);
  } cases[] = {
      {"info shorter than a header", [](Dib& d) { d.info.resize(39); }},
      {"old 12-byte header", [](Dib& d) { drawtest::PutDword(d.info, 0, 12); }},
      {"colour table cut short", [](Dib& d) { d.info.resize(40 + 3 * 4); }},
      {"header larger than the block", [](Dib& d) { drawtest::PutDword(d.info, 0, 4000); }},
      {"rows do not fit the pixels", [](Dib& d) { d.bits.resize(d.bits.size() - 1); }},
      {"width 0", [](Dib& d) { drawtest::PutDword(d.info, 4, 0); }},
      {"negative width", [](Dib& d) { drawtest::PutDword(d.info, 4, 0xFFFFFFF0); }},
      {"height 0", [](Dib& d) { drawtest::PutDword(d.info, 8, 0); }},
      {"height of most negative", [](Dib& d) { drawtest::PutDword(d.info, 8, 0x80000000); }},
      {"absurd width", [](Dib& d) { drawtest::PutDword(d.info, 4, 0x7FFFFFFF); }},
      {"absurd area", [](Dib& d) {
         // Each side is within the 32767 limit, so the refusal has to come from the area:
         // 900,000,000 bytes of rows against the few supplied.
         drawtest::PutDword(d.info, 4, 30000);
         drawtest::PutDword(d.info, 8, 30000);
       }},
      {"run-length compressed", [](Dib& d) { drawtest::PutDword(d.info, 16, 1); }},
      {"16 bits per pixel", [](Dib& d) { drawtest::PutWord(d.info, 14, 16); }},
      {"0 bits per pixel", [](Dib& d) { drawtest::PutWord(d.info, 14, 0); }},
  };
  for (const Case& c : cases) {
    Dib d = good;
    c.damage(d);
    // Exact-size copies, so that a read past either block is caught by the
    // address sanitizer.
    std::vector<std::uint8_t> info(d.info), bits(d.bits);
    EXPECT_EQ(CreateDIBitmap(memory, info, CBM_INIT, bits, DIB_RGB_COLORS), nullptr) << c.name;
  }
  EXPECT_EQ(CreateDIBitmap(memory, good.info, CBM_INIT, good.bits, DIB_PAL_COLORS), nullptr);
  EXPECT_EQ(CreateDIBitmap(nullptr, good.info, CBM_INIT, good.bits, DIB_RGB_COLORS), nullptr);
  // Without CBM_INIT the pixels are not read at all.
  HBITMAP blank = CreateDIBitmap(memory, good.info, 0, {}, DIB_RGB_COLORS);
  // Success here also shows that the undamaged info block is acceptable, so the refusals above are
  // due to the damage.
  EXPECT_NE(blank, nullptr);
  DeleteObject(blank);
  DeleteDC(memory);
}

TEST(DibSelection, ABitmapLivesInOneMemoryContextAtATime) {
  HDC a = CreateCompatibleDC(nullptr);
  HDC b = CreateCompatibleDC(a);
  HBITMAP bitmap = CreateCompatibleBitmap(a, 4, 4);
  HBITMAP stock = SelectObject(a, bitmap);
  // A new memory context already holds a 1 x 1 bitmap, so even the first selection has one to hand
  // back.
  ASSERT_NE(stock, nullptr);
  EXPECT_EQ(SelectObject(b, bitmap), nullptr);
  EXPECT_FALSE(DeleteObject(bitmap));
  // Putting the first bitmap back releases the other, which is why the same DeleteObject now
  // succeeds.
  EXPECT_EQ(SelectObject(a, stock), bitmap);
  EXPECT_TRUE(DeleteObject(bitmap));
  DeleteDC(a);
  DeleteDC(b);
}

TEST(Lines, BarsLandWhereTwipsPutThem) {
  PageGeometry g = PageGeometry::Letter(144);  // 10 twips a pixel
  HDC page = CreateRasterPageDC(g);
  SetMapMode(page, MM_TWIPS);
  HPEN pen = CreatePen(PS_SOLID, 20, kBlack);
  HPEN old = SelectObject(page, pen);
  // Twips run upwards, so going down the page takes negative y: the bar runs from 1 to 2 inches
  // below the printable top.
  MoveTo(page, 1440, -1440);
  ASSERT_TRUE(LineTo(page, 1440, -2880));
  const int x = g.printable.left + 144, top = g.printable.top + 144;
  EXPECT_EQ(GetPaperPixel(page, x, top + 72), kBlack);
  EXPECT_EQ(GetPaperPixel(page, x - 3, top + 72), kWhite);  // 2 pixels wide
  EXPECT_EQ(GetPaperPixel(page, x + 3, top + 72), kWhite);
  EXPECT_EQ(GetPaperPixel(page, x, top + 146), kWhite);  // round end reaches 1 pixel on
  SelectObject(page, old);
  DeleteObject(pen);
  DeleteDC(page);
}

TEST(Lines, AnExtendedPensEndCapDecidesWhereTheInkEnds) {
  // A vertical bar from 1 to 2 inches down at 144 dpi (10 twips a pixel),
  // 40 twips (4 pixels) wide: its ink ends at the end points when flat, and
  // 2 pixels beyond them when round or square. The recording keeps the pen.
  const struct {
    std::uint32_t style;
    int beyond;  // pixels of ink past each end
  } caps[] = {{PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT, 0},
              {PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_SQUARE, 2},
              {PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND, 2}};
  const PageGeometry g = PageGeometry::Letter(144);
  for (const auto& cap : caps) {
    SCOPED_TRACE(cap.style);
    HDC page = CreateRasterPageDC(g);
    HDC recording = CreateRecordingDC(g);
    HPEN pen = ExtCreatePen(cap.style, 40, kBlack);
    ASSERT_NE(pen, nullptr);
    // The pen is selected into one context at a time and taken out again, leaving it free for
    // DeleteObject at the end of the pass.
    for (HDC dc : {page, recording}) {
      SetMapMode(dc, MM_TWIPS);
      HPEN old = SelectObject(dc, pen);
      MoveTo(dc, 1440, -1440);
      LineTo(dc, 1440, -2880);
      SelectObject(dc, old);
    }
    const int x = g.printable.left + 144, top = g.printable.top + 144, foot = top + 144;
    int first = -1, last = -1;
    // Scans down the bar's centre from 10 pixels above to 10 below, well past the longest cap. A
    // pixel counts as ink when its red is under 128, so a partly covered edge falls to the nearer
    // side.
    for (int y = top - 10; y < foot + 10; ++y)
      if (GetRValue(GetPaperPixel(page, x, y)) < 128) {
        if (first < 0) first = y;
        last = y;
      }
    EXPECT_EQ(first, top - cap.beyond);
    // The foot itself is exclusive: with top 180 and foot 324, flat ink covers rows 180 to 323 and
    // square or round ink 178 to 325.
    EXPECT_EQ(last, foot - 1 + cap.beyond);
    EXPECT_EQ(GetPaperPixel(page, x + 2, top + 72), kWhite);  // 4 pixels wide, about x
    EXPECT_EQ(GetPaperPixel(page, x + 1, top + 72), kBlack);
    EXPECT_EQ(GetPaperPixel(page, x - 2, top + 72), kBlack);
    const DrawCall& line = RecordedCalls(recording).back();
    EXPECT_EQ(line.kind, DrawCall::Kind::LineTo);
    EXPECT_EQ(line.penStyle, cap.style);
    // The recording keeps logical units, so the width is 40 twips and not the 4 pixels drawn.
    EXPECT_EQ(line.penWidth, 40);
    DeleteDC(page);
    DeleteDC(recording);
    DeleteObject(pen);
  }
}

TEST(Lines, PensTellTheirKindAndRefuseStylesNotOffered) {
  HDC recording = CreateRecordingDC(PageGeometry::Letter(144));
  // CreatePen's pens are round-ended; a cosmetic one is a device pixel wide.
  HPEN round = CreatePen(PS_DASH, 30, kBlack);
  HPEN cosmetic = ExtCreatePen(PS_COSMETIC | PS_SOLID, 30, kBlack);
  for (HPEN pen : {round, cosmetic}) {
    HPEN old = SelectObject(recording, pen);
    LineTo(recording, 10, 10);
    SelectObject(recording, old);
  }
  const auto& calls = RecordedCalls(recording);
  // Selecting a pen is not a recorded kind of call, so only the two LineTo calls appear.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].penStyle, PS_GEOMETRIC | PS_DASH | PS_ENDCAP_ROUND);
  EXPECT_EQ(calls[1].penStyle, PS_COSMETIC | PS_SOLID);
  // The 30 passed in is dropped: a cosmetic pen records width 0, the value that means one device
  // pixel.
  EXPECT_EQ(calls[1].penWidth, 0);
  EXPECT_EQ(ExtCreatePen(PS_GEOMETRIC | 7, 20, kBlack), nullptr);               // no such style
  // 0x300 sets the square and flat bits together, which lies inside the cap mask but is neither
  // cap.
  EXPECT_EQ(ExtCreatePen(PS_GEOMETRIC | 0x300, 20, kBlack), nullptr);           // no such cap
  EXPECT_EQ(ExtCreatePen(0x00020000, 20, kBlack), nullptr);                     // no such type
  // 0x1000 falls outside the style, cap and type masks, so it is refused although the rest of the
  // word is valid.
  EXPECT_EQ(ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | 0x1000, 20, kBlack), nullptr);  // joins
  DeleteObject(round);
  DeleteObject(cosmetic);
  DeleteDC(recording);
}

}  // namespace
