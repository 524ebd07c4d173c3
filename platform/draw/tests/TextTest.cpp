#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/Gdi.h"
#include "platform/RasterPage.h"
#include "platform/RecordingDC.h"

namespace {

using namespace platform;

LOGFONT Font(const char* face, int height, int weight = FW_NORMAL, int escapement = 0) {
  LOGFONT lf;
  lf.lfHeight = static_cast<std::int16_t>(height);
  lf.lfWeight = static_cast<std::int16_t>(weight);
  lf.lfEscapement = static_cast<std::int16_t>(escapement);
  std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return lf;
}

struct Box { int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1; };
Box InkBox(HDC page, const PageGeometry& g) {
  Box b;
  for (int y = 0; y < g.paperHeight; ++y)
    for (int x = 0; x < g.paperWidth; ++x) {
      const COLORREF c = GetPaperPixel(page, x, y);
      if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 384) {
        b.left = std::min(b.left, x); b.right = std::max(b.right, x);
        b.top = std::min(b.top, y); b.bottom = std::max(b.bottom, y);
      }
    }
  return b;
}

TEST(TextExtent, TwelvePointsIsTwelvePointsInTwipsOnEveryResolution) {
  // The em is 240 twips; Liberation Sans (Arial's metric twin) has a cell
  // of 2288 / 2048 em, and "Hello, World" is 11153 / 2048 em wide.
  for (int dpi : {72, 96, 300, 600}) {
    SCOPED_TRACE(dpi);
    HDC dc = CreateRecordingDC(PageGeometry::Letter(dpi));
    SetMapMode(dc, MM_TWIPS);
    HFONT font = CreateFontIndirect(Font("Arial", -240));
    HFONT old = SelectObject(dc, font);
    const SIZE s = GetTextExtent(dc, "Hello, World");
    EXPECT_NEAR(s.cy, 268, 1);
    EXPECT_NEAR(s.cx, 1307, 2);
    TEXTMETRIC tm;
    ASSERT_TRUE(GetTextMetrics(dc, tm));
    EXPECT_EQ(tm.tmHeight, s.cy);
    EXPECT_NEAR(tm.tmInternalLeading, 28, 1);
    EXPECT_GT(tm.tmAscent, tm.tmDescent);
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
  }
}

TEST(TextExtent, RasterAndRecordingBackEndsAgree) {
  const char* texts[] = {"Phone Book", "Smith, John A. ..........", "W", "iiiii", "Stra\xDF" "e"};
  for (const char* face : {"Arial", "Times New Roman"}) {
    for (int height : {-160, -240, -280}) {
      HDC raster = CreateRasterPageDC(PageGeometry::Letter(150));
      HDC recording = CreateRecordingDC(PageGeometry::Letter(600));
      HFONT font = CreateFontIndirect(Font(face, height));
      for (HDC dc : {raster, recording}) {
        SetMapMode(dc, MM_TWIPS);
        SelectObject(dc, font);
      }
      for (const char* text : texts) {
        SCOPED_TRACE(std::string(face) + " " + text);
        const SIZE a = GetTextExtent(raster, text);
        const SIZE b = GetTextExtent(recording, text);
        EXPECT_NEAR(a.cx, b.cx, b.cx * 0.03 + 2);
        EXPECT_NEAR(a.cy, b.cy, b.cy * 0.03 + 2);
      }
      DeleteDC(raster);
      DeleteDC(recording);
      DeleteObject(font);
    }
  }
}

TEST(TextExtent, MmTextHeightsArePixels) {
  HDC dc = CreateRecordingDC(PageGeometry::Letter(96));
  HFONT font = CreateFontIndirect(Font("Arial", -16));
  SelectObject(dc, font);
  const SIZE s = GetTextExtent(dc, "Hello, World");
  EXPECT_NEAR(s.cy, 18, 1);  // 16 * 1.117
  EXPECT_NEAR(s.cx, 87, 1);
  // A positive height is the cell: the em is the cell less the leading.
  HFONT cell = CreateFontIndirect(Font("Arial", 18));
  SelectObject(dc, cell);
  EXPECT_NEAR(GetTextExtent(dc, "Hello, World").cy, 18, 1);
  SelectObject(dc, font);
  DeleteObject(cell);
  DeleteDC(dc);
  DeleteObject(font);
}

TEST(TextExtent, WidthAndBoldChangeTheWidthOnly) {
  HDC dc = CreateRecordingDC(PageGeometry::Letter(300));
  SetMapMode(dc, MM_TWIPS);
  HFONT normal = CreateFontIndirect(Font("Arial", -240));
  HFONT bold = CreateFontIndirect(Font("Arial", -240, FW_BOLD));
  LOGFONT narrowFont = Font("Arial", -240);
  TEXTMETRIC tm;
  HFONT stock = SelectObject(dc, normal);
  GetTextMetrics(dc, tm);
  narrowFont.lfWidth = static_cast<std::int16_t>(tm.tmAveCharWidth / 2);
  HFONT narrow = CreateFontIndirect(narrowFont);
  const SIZE n = GetTextExtent(dc, "Telephone");
  SelectObject(dc, bold);
  const SIZE b = GetTextExtent(dc, "Telephone");
  SelectObject(dc, narrow);
  const SIZE h = GetTextExtent(dc, "Telephone");
  EXPECT_GT(b.cx, n.cx);
  EXPECT_EQ(b.cy, n.cy);
  EXPECT_NEAR(h.cx, n.cx / 2, n.cx * 0.03);
  SelectObject(dc, stock);
  for (HFONT f : {normal, bold, narrow}) DeleteObject(f);
  DeleteDC(dc);
}

TEST(TextOut, DrawsWithTheTopLeftAtThePoint) {
  PageGeometry g = PageGeometry::Letter(100);
  HDC page = CreateRasterPageDC(g);
  SetMapMode(page, MM_TWIPS);
  HFONT font = CreateFontIndirect(Font("Arial", -720));  // half an inch
  HFONT old = SelectObject(page, font);
  ASSERT_TRUE(TextOut(page, 1440, -1440, "HH"));
  const Box b = InkBox(page, g);
  // One inch in, one inch down, plus the quarter-inch margin: pixel 125.
  // The capital's top lies below the cell's top by the ascent less the cap
  // height (0.905 - 0.716 em = 0.19 * 50 px).
  EXPECT_NEAR(b.left, 125 + 4, 3);
  EXPECT_NEAR(b.top, 125 + 9, 2);
  EXPECT_NEAR(b.bottom, 125 + 45, 2);  // baseline at 0.905 em
  SelectObject(page, old);
  DeleteObject(font);
  DeleteDC(page);
}

TEST(TextOut, EscapementTurnsAboutTheCellsTopLeft) {
  // Turned left the text reads upward from the point and its cell lies to
  // the right of it (the letters' tops face left); turned right it reads
  // downward and the cell lies to the left.
  for (int escapement : {900, -900}) {
    SCOPED_TRACE(escapement);
    PageGeometry g = PageGeometry::Letter(100);
    HDC page = CreateRasterPageDC(g);
    SetMapMode(page, MM_TWIPS);
    HFONT turned = CreateFontIndirect(Font("Arial", -720, FW_NORMAL, escapement));
    HFONT old = SelectObject(page, turned);
    const SIZE extent = GetTextExtent(page, "HHHH");  // along the text, and its cell
    ASSERT_TRUE(TextOut(page, 2880, -4320, "HHHH"));
    const Box b = InkBox(page, g);
    const int px = 25 + 200, py = 25 + 300;  // the point in paper pixels
    const int length = extent.cx * 100 / 1440, cell = extent.cy * 100 / 1440;
    if (escapement > 0) {
      EXPECT_NEAR(b.bottom, py - 4, 4);  // the first H's left side is at the point
      EXPECT_NEAR(py - b.top, length, 6);
      EXPECT_GE(b.left, px);
      EXPECT_LE(b.right, px + cell);
    } else {
      EXPECT_NEAR(b.top, py + 4, 4);
      EXPECT_NEAR(b.bottom - py, length, 6);
      EXPECT_LE(b.right, px);
      EXPECT_GE(b.left, px - cell);
    }
    SelectObject(page, old);
    DeleteObject(turned);
    DeleteDC(page);
  }
}

TEST(TextOut, APageMaySwitchToDevicePixelsAndBack) {
  // As the envelope prints its logo: a raster copy in MM_TEXT at the top
  // left, then text in twips beside it.
  PageGeometry g = PageGeometry::Letter(100);
  HDC page = CreateRasterPageDC(g);
  HDC memory = CreateCompatibleDC(page);
  HBITMAP logo = CreateCompatibleBitmap(page, 40, 30);  // black
  HBITMAP oldBitmap = SelectObject(memory, logo);
  SetMapMode(page, MM_TEXT);
  ASSERT_TRUE(BitBlt(page, 0, 0, 40, 30, memory, 0, 0, SRCCOPY));
  SetMapMode(page, MM_TWIPS);
  HFONT font = CreateFontIndirect(Font("Arial", -240));
  HFONT old = SelectObject(page, font);
  const std::int32_t x = (40 * 1440 / 100) + 144;  // the logo's width and 0.1 inch
  ASSERT_TRUE(TextOut(page, x, 0, "HH"));
  const int left = g.printable.left, top = g.printable.top;
  EXPECT_EQ(GetPaperPixel(page, left, top), RGB(0, 0, 0));
  EXPECT_EQ(GetPaperPixel(page, left + 39, top + 29), RGB(0, 0, 0));
  EXPECT_EQ(GetPaperPixel(page, left + 40, top + 10), RGB(255, 255, 255));
  int firstInk = -1;
  for (int px = left + 41; px < left + 120 && firstInk < 0; ++px)
    for (int py = top; py < top + 20; ++py)
      if (GetRValue(GetPaperPixel(page, px, py)) < 128) { firstInk = px; break; }
  EXPECT_NEAR(firstInk, left + 50 + 1, 2);  // the H's stem just right of x
  SelectObject(page, old);
  SelectObject(memory, oldBitmap);
  DeleteObject(font);
  DeleteObject(logo);
  DeleteDC(memory);
  DeleteDC(page);
}

TEST(TextOut, ControlCharactersKeepTheLineAndTheWidthTheyAreMeasuredWith) {
  // A tab, a line feed, a carriage return, a NUL or another control
  // character between two H's: the text stays on one line, and the second
  // H lands where the measured widths put it, as far right of where it
  // lands in "HH" as the control character is measured wide. On the
  // recording the call keeps the text whole with that extent.
  const PageGeometry g = PageGeometry::Letter(300);
  HFONT font = CreateFontIndirect(Font("Arial", -480));  // a third of an inch
  const auto draw = [&](std::string_view text, SIZE& extent) {
    HDC page = CreateRasterPageDC(g);
    SetMapMode(page, MM_TWIPS);
    HFONT old = SelectObject(page, font);
    extent = GetTextExtent(page, text);
    EXPECT_TRUE(TextOut(page, 1440, -1440, text));
    const Box b = InkBox(page, g);
    SelectObject(page, old);
    DeleteDC(page);
    return b;
  };
  SIZE plainExtent;
  const Box plain = draw("HH", plainExtent);
  for (const char control : {'\t', '\n', '\r', '\0', '\x01', '\x07', '\x0B', '\x0C', '\x1F', '\x7F', '\x81'}) {
    SCOPED_TRACE(static_cast<int>(control));
    const std::string text = std::string("H") + control + "H";
    SIZE extent;
    const Box b = draw(text, extent);
    EXPECT_EQ(extent.cy, plainExtent.cy);
    const double controlPixels = (extent.cx - plainExtent.cx) * 300 / 1440.0;
    EXPECT_NEAR(b.right - plain.right, controlPixels, 1.5);
    EXPECT_EQ(b.left, plain.left);
    // All ink inside the one line's cell: nothing on a second line.
    const int cellTop = g.printable.top + 300;
    EXPECT_GE(b.top, cellTop);
    EXPECT_LT(b.bottom, cellTop + extent.cy * 300 / 1440);

    HDC recording = CreateRecordingDC(g);
    SetMapMode(recording, MM_TWIPS);
    HFONT old = SelectObject(recording, font);
    TextOut(recording, 1440, -1440, text);
    SelectObject(recording, old);
    const DrawCall& call = RecordedCalls(recording).back();
    EXPECT_EQ(call.text, text);
    EXPECT_EQ(call.size, extent);
    DeleteDC(recording);
  }
  // Every control code but NUL parts words as a space does (the toolkit's
  // boxes for them are none of the font's); a NUL has no width.
  HDC dc = CreateRecordingDC(g);
  SetMapMode(dc, MM_TWIPS);
  HFONT old = SelectObject(dc, font);
  const int space = GetTextExtent(dc, " ").cx;
  EXPECT_GT(space, 0);
  for (const char control : {'\t', '\n', '\r', '\x01', '\x07', '\x0B', '\x1B', '\x1F', '\x7F', '\x81', '\x9D'}) {
    const std::string parted = std::string("Elm") + control + "Street";
    EXPECT_EQ(GetTextExtent(dc, parted).cx, GetTextExtent(dc, "Elm Street").cx) << static_cast<int>(control);
  }
  EXPECT_EQ(GetTextExtent(dc, std::string_view("\0", 1)).cx, 0);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(font);
}

TEST(TextOut, RecordsCallsInLogicalUnits) {
  HDC dc = CreateRecordingDC(PageGeometry::Letter(300));
  SetMapMode(dc, MM_TWIPS);
  HFONT font = CreateFontIndirect(Font("Arial", -200));
  HFONT old = SelectObject(dc, font);
  SetTextColor(dc, RGB(0, 0, 255));
  TextOut(dc, 288, -432, "Page 1");
  SelectObject(dc, old);
  const auto& calls = RecordedCalls(dc);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].kind, DrawCall::Kind::SetMapMode);
  EXPECT_EQ(calls[1].kind, DrawCall::Kind::TextOut);
  EXPECT_EQ(calls[1].at, (POINT{288, -432}));
  EXPECT_EQ(calls[1].text, "Page 1");
  EXPECT_EQ(calls[1].font.lfHeight, -200);
  EXPECT_STREQ(calls[1].font.lfFaceName, "Arial");
  EXPECT_EQ(calls[1].color, RGB(0, 0, 255));
  EXPECT_EQ(calls[1].mapMode, MM_TWIPS);
  DeleteObject(font);
  DeleteDC(dc);
}

}  // namespace
