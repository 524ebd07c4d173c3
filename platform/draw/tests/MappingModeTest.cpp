/*
 * Checks the arithmetic and state rules of the device contexts on recording pages, where no window
 * or printer is needed. MulDiv is tested first, then a fixture with a 300-dpi Letter page covers
 * device capabilities, map modes and point conversion. The last tests follow handles through their
 * life: deleted ones are refused, and a selected object cannot be deleted until another takes its
 * place.
 */
#include <gtest/gtest.h>

#include "platform/Gdi.h"
#include "platform/RecordingDC.h"

namespace {

using namespace platform;

TEST(MulDiv, RoundsHalfAwayFromZeroAndRefusesZeroDivisor) {
  // The product needs more than 32 bits: 0x40000000 * 4 / 4 must come back whole. A quotient that
  // does not fit, or a zero divisor, gives -1, while 5 / 2 rounds to 3 and -5 / 2 to -3.
  struct Case { std::int32_t a, b, c, want; } cases[] = {
      {12, 96, 72, 16}, {12, 300, 72, 50}, {5, 1, 2, 3}, {-5, 1, 2, -3}, {7, 1, 3, 2},
      {1, 1, 0, -1}, {0x7FFFFFFF, 2, 1, -1}, {0x40000000, 4, 4, 0x40000000}, {-6, 1, -4, 2}};
  for (const Case& c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.want) << c.a << "*" << c.b << "/" << c.c;
}

class MappingModes : public ::testing::Test {
 protected:
  void SetUp() override {
    page_ = PageGeometry::Letter(300);
    dc_ = CreateRecordingDC(page_);
  }
  void TearDown() override { DeleteDC(dc_); }
  PageGeometry page_;
  HDC dc_ = nullptr;
};

TEST_F(MappingModes, DeviceCapsComeFromThePage) {
  EXPECT_EQ(GetDeviceCaps(dc_, LOGPIXELSX), 300);
  EXPECT_EQ(GetDeviceCaps(dc_, LOGPIXELSY), 300);
  EXPECT_EQ(GetDeviceCaps(dc_, HORZRES), 2400);
  EXPECT_EQ(GetDeviceCaps(dc_, VERTRES), 3150);
  // In whole millimetres: 8 * 25.4 = 203.2 gives 203, and 10.5 * 25.4 = 266.7 gives 267.
  EXPECT_EQ(GetDeviceCaps(dc_, HORZSIZE), 203);  // 8 inches
  EXPECT_EQ(GetDeviceCaps(dc_, VERTSIZE), 267);  // 10.5 inches
  EXPECT_EQ(GetDeviceCaps(dc_, 9999), 0);
}

TEST_F(MappingModes, SetMapModeAnswersThePreviousAndRefusesOthers) {
  EXPECT_EQ(GetMapMode(dc_), MM_TEXT);
  EXPECT_EQ(SetMapMode(dc_, MM_TWIPS), MM_TEXT);
  // Zero reports the refusal, and the mode set before stays in force.
  EXPECT_EQ(SetMapMode(dc_, 3), 0);  // MM_LOMETRIC: not offered
  EXPECT_EQ(GetMapMode(dc_), MM_TWIPS);
  EXPECT_EQ(SetMapMode(dc_, MM_TEXT), MM_TWIPS);
}

TEST_F(MappingModes, TwipsCountUpwardFromTheTopLeft) {
  SetMapMode(dc_, MM_TWIPS);
  POINT p[] = {{1440, -1440}, {0, 0}, {720, -2880}, {-144, 144}};
  // Points are converted in place. An inch is 1440 twips or 300 pixels, and y changes sign: (720,
  // -2880) becomes (150, 600).
  ASSERT_TRUE(LPtoDP(dc_, p, 4));
  EXPECT_EQ(p[0], (POINT{300, 300}));
  EXPECT_EQ(p[1], (POINT{0, 0}));
  EXPECT_EQ(p[2], (POINT{150, 600}));
  EXPECT_EQ(p[3], (POINT{-30, -30}));
  ASSERT_TRUE(DPtoLP(dc_, p, 1));
  EXPECT_EQ(p[0], (POINT{1440, -1440}));
}

TEST(DeadHandles, AreRefused) {
  HDC dc = CreateRecordingDC(PageGeometry::Letter(300));
  ASSERT_TRUE(DeleteDC(dc));
  EXPECT_FALSE(DeleteDC(dc));
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 0);
  EXPECT_EQ(SetMapMode(dc, MM_TWIPS), 0);
  LOGFONT lf;
  HFONT font = CreateFontIndirect(lf);
  EXPECT_EQ(SelectObject(dc, font), nullptr);
  ASSERT_TRUE(DeleteObject(font));
  EXPECT_FALSE(DeleteObject(font));
}

TEST(Selection, AnswersWhatItReplacedAndKeepsSelectedObjectsAlive) {
  HDC dc = CreateRecordingDC(PageGeometry::Letter(300));
  LOGFONT lf;
  lf.lfHeight = -240;
  HFONT font = CreateFontIndirect(lf);
  HPEN pen = CreatePen(PS_SOLID, 22, RGB(0, 0, 0));
  HFONT stockFont = SelectObject(dc, font);
  ASSERT_NE(stockFont, nullptr);
  HPEN stockPen = SelectObject(dc, pen);
  ASSERT_NE(stockPen, nullptr);
  EXPECT_FALSE(DeleteObject(font));  // still selected
  EXPECT_FALSE(DeleteObject(pen));
  // Selecting the stock font back releases the test's own font, which is what lets the later
  // DeleteObject succeed.
  EXPECT_EQ(SelectObject(dc, stockFont), font);
  EXPECT_EQ(SelectObject(dc, stockPen), pen);
  EXPECT_FALSE(DeleteObject(stockFont));  // stock objects stay
  EXPECT_TRUE(DeleteObject(font));
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_EQ(SetTextColor(dc, RGB(1, 2, 3)), RGB(0, 0, 0));
  EXPECT_EQ(SetTextColor(dc, 0), RGB(1, 2, 3));
  DeleteDC(dc);
}

}  // namespace
