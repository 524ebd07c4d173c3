#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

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
  PageGeometry g = PageGeometry::Letter(100);
  HDC page = CreateRasterPageDC(g);
  SetMapMode(page, MM_TWIPS);
  HFONT up = CreateFontIndirect(Font("Arial", -720, FW_NORMAL, 900));
  HFONT old = SelectObject(page, up);
  const SIZE extent = GetTextExtent(page, "HHHH");
  ASSERT_TRUE(TextOut(page, 2880, -4320, "HHHH"));
  // Turned 90 degrees left the text runs up the page from the point, and
  // its cell lies to the right of the point... no: the cell's top edge is
  // on the left, so the letters lie to the right of x 2880 and above y.
  const Box b = InkBox(page, g);
  const int px = 25 + 200, py = 25 + 300;  // the point in paper pixels
  EXPECT_NEAR(b.bottom, py - 4, 4);  // the first H's left side is at the point
  EXPECT_NEAR(py - b.top, extent.cx * 100 / 1440, 6);
  EXPECT_GE(b.left, px);
  EXPECT_LE(b.right, px + extent.cy * 100 / 1440);
  SelectObject(page, old);
  DeleteObject(up);
  DeleteDC(page);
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
