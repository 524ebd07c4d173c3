// The POSTNET bar code: the digits found in an address, the bars, and where
// they are drawn upright and turned.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Gdi.h"
#include "platform/RecordingDC.h"
#include "printing/Postnet.h"

namespace {

using platform::ShortString;

// The postal service's rules, written out here on their own: each digit is
// five bars of weights 7, 4, 2, 1, 0 of which exactly two are full and add
// up to the digit (0 is 7 + 4); the check digit brings the sum of all digits
// to a multiple of ten; a full frame bar stands at each end.
std::string ReferenceCheckDigit(const std::string& digits) {
  int sum = 0;
  for (char c : digits) sum += c - '0';
  return std::string(1, static_cast<char>('0' + (10 - sum % 10) % 10));
}

std::string ReferenceBars(const std::string& digitsWithCheck) {
  const int weights[5] = {7, 4, 2, 1, 0};
  std::string bars = "1";
  for (char c : digitsWithCheck) {
    const int value = c == '0' ? 11 : c - '0';
    std::string code;
    for (int i = 0; i < 5 && code.empty(); ++i)
      for (int j = i + 1; j < 5 && code.empty(); ++j)
        if (weights[i] + weights[j] == value) {
          code = "00000";
          code[i] = code[j] = '1';
        }
    bars += code;
  }
  return bars + "1";
}

std::string Digits(std::string address) {
  return std::string(ZipBarDigits(address.data()).view());
}

TEST(Postnet, FindsZipPlusFourAndDeliveryPointAsThePostalRulesEncodeThem) {
  const struct {
    const char* address;
    const char* digits;  // before the check digit; empty: no bar code
  } cases[] = {
      {"Jane Doe\r\n123 Main Street\r\nSpringfield, IL 62701-1234", "62701123423"},
      {"Jane Doe\r\n5 Main Street\r\nSpringfield, IL 62701-1234", "627011234"},  // one-digit house
      {"Springfield, IL 62701-1234", "627011234"},                               // one line
      {"Jane Doe\r\nSpringfield, IL 62701", "62701"},
      {"A. Person\r\nSomewhere, XX 11134", "11134"},
      {"Jane Doe\r\n98 Elm\r\nAnytown, NY 10001", "10001"},  // ZIP alone: no delivery point
      {"John Roe\r\n4401 Oak Avenue\r\nSeattle, WA 98101-0042", "98101004201"},
      {"John Roe\r\n99999 Route 9\r\nNowhere, ZZ 00000-0000", "00000000099"},
      {"John Roe\r\n12B Oak Avenue\r\nSeattle, WA 98101-0042", "981010042"},  // house not a number
      {"John Roe\r\n1e3 Oak Avenue\r\nSeattle, WA 98101-0042", "981010042"},
      {"John Roe\r\n-12 Oak Avenue\r\nSeattle, WA 98101-0042", "981010042"},
      {"John Roe\r\nOak Avenue\r\nSeattle, WA 98101-0042", "981010042"},  // no house number
      {"Seattle, WA 98101-12a4", ""},   // only digits make a ZIP+4 or a ZIP code
      {"Seattle, WA 9810A", ""},
      {"Seattle, WA  1234", ""},        // a space and four digits
      {"Seattle, WA -1234", ""},        // a minus sign and four digits
      {"Seattle, WA 1.234", ""},
      {"Box 1, WA 98101", ""},          // 15 characters
      {"Box 12, WA 98101", ""},         // 16
      {"Box 123, WA 98101", "98101"},   // 17
  };
  for (const auto& c : cases) {
    const std::string want = *c.digits ? c.digits + ReferenceCheckDigit(c.digits) : "";
    const std::string got = Digits(c.address);
    EXPECT_EQ(got, want) << c.address;
    EXPECT_EQ(std::string(BarCodePattern(ShortString(got)).view()),
              *c.digits ? ReferenceBars(want) : "11")
        << c.address;
  }
}

TEST(Postnet, ExamplesGiveTheirCheckDigitsAndBarCounts) {
  const std::string dp = Digits("Jane Doe\r\n123 Main Street\r\nSpringfield, IL 62701-1234");
  EXPECT_EQ(dp, "627011234239");
  EXPECT_EQ(BarCodePattern(ShortString(dp)).size(), 62u);
  const std::string plus4 = Digits("Jane Doe\r\n5 Main Street\r\nSpringfield, IL 62701-1234");
  EXPECT_EQ(plus4, "6270112344");
  EXPECT_EQ(BarCodePattern(ShortString(plus4)).size(), 52u);
  EXPECT_EQ(Digits("Jane Doe\r\nSpringfield, IL 62701 "), "627014");
  EXPECT_EQ(BarCodePattern(ShortString("627014")).size(), 32u);
  ShortString sum10("11134");
  AddCheckDigit(sum10);
  EXPECT_EQ(sum10.view(), "111340");
  EXPECT_EQ(BarCodePattern(ShortString("1a2")).view(), "1" "00011" "00101" "1");  // no bars for "a"
}

TEST(Postnet, TrimsTheCallersTextOfTrailingBlanksAndLineBreaks) {
  char address[] = "Jane Doe\r\n123 Main\r\nCity, ST 62701-1234\r\n\r\n  ";
  EXPECT_EQ(std::string(ZipBarDigits(address).view()), "627011234239");
  EXPECT_STREQ(address, "Jane Doe\r\n123 Main\r\nCity, ST 62701-1234");
  char shortOne[] = "62701\r\n";  // trimmed, but too short for a bar code
  EXPECT_EQ(ZipBarDigits(shortOne).size(), 0u);
  EXPECT_STREQ(shortOne, "62701");
  char tiny[] = "12 \r";  // under five characters: left alone
  EXPECT_EQ(ZipBarDigits(tiny).size(), 0u);
  EXPECT_STREQ(tiny, "12 \r");
}

struct Bar {
  platform::POINT from, to;
  int penWidth;
  platform::COLORREF color;
  std::uint32_t penStyle;
  bool operator==(const Bar&) const = default;
};

// Solid and flat-ended, so that each bar's ink is exactly its length.
constexpr std::uint32_t kBarPen = platform::PS_GEOMETRIC | platform::PS_SOLID | platform::PS_ENDCAP_FLAT;

std::vector<Bar> Bars(platform::HDC dc) {
  std::vector<Bar> bars;
  platform::POINT at{};
  for (const platform::DrawCall& call : platform::RecordedCalls(dc)) {
    if (call.kind == platform::DrawCall::Kind::MoveTo) at = call.at;
    if (call.kind == platform::DrawCall::Kind::LineTo) bars.push_back({at, call.at, call.penWidth, call.color, call.penStyle});
  }
  return bars;
}

class BarDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    dc = platform::CreateRecordingDC(platform::PageGeometry::Letter(600));
    platform::SetMapMode(dc, platform::MM_TWIPS);
  }
  void TearDown() override { platform::DeleteDC(dc); }
  platform::HDC dc = nullptr;
  const ShortString digits{"627011234239"};
  const std::string pattern = ReferenceBars("627011234239");
};

TEST_F(BarDrawing, UprightBarsShareTheirFootAndTheBlockMovesDown) {
  std::int32_t x = 6480, y = 2000;
  DrawBarCode(dc, digits, x, y, 12960);
  EXPECT_EQ(x, 6480);
  EXPECT_EQ(y, 2315);
  const std::vector<Bar> bars = Bars(dc);
  ASSERT_EQ(bars.size(), 62u);
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const int bx = 6480 + static_cast<int>(i) * 68;
    const int top = pattern[i] == '1' ? -2000 : -2108;
    EXPECT_EQ(bars[i], (Bar{{bx, -2180}, {bx, top}, 22, 0, kBarPen})) << i;
  }
}

TEST_F(BarDrawing, TurnedLeftBarsRunUpThePageAndTheBlockMovesRight) {
  std::int32_t x = 3000, y = 9000;
  DrawBarCodeLeft(dc, digits, x, y);
  EXPECT_EQ(y, 9000);
  EXPECT_EQ(x, 3315);
  const std::vector<Bar> bars = Bars(dc);
  ASSERT_EQ(bars.size(), 62u);
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const int at = -(9000 - static_cast<int>(i) * 68);
    const int top = pattern[i] == '1' ? 3000 : 3108;
    EXPECT_EQ(bars[i], (Bar{{3180, at}, {top, at}, 22, 0, kBarPen})) << i;
  }
}

TEST_F(BarDrawing, TurnedRightBarsRunDownThePageAndTheBlockMovesLeft) {
  std::int32_t x = 5000, y = 2000;
  DrawBarCodeRight(dc, digits, x, y, 12960);
  EXPECT_EQ(y, 2000);
  EXPECT_EQ(x, 4685);
  const std::vector<Bar> bars = Bars(dc);
  ASSERT_EQ(bars.size(), 62u);
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const int at = -(2000 + static_cast<int>(i) * 68);
    const int top = pattern[i] == '1' ? 5000 : 4892;
    EXPECT_EQ(bars[i], (Bar{{4820, at}, {top, at}, 22, 0, kBarPen})) << i;
  }
}

TEST_F(BarDrawing, TheEdgeTestMovesThePositionInEachOrientationEvenWithoutBars) {
  // 12 digits count 4080; the far edge keeps 1080.
  std::int32_t x = 10000, y = 0;
  DrawBarCode(dc, digits, x, y, 12960);
  EXPECT_EQ(x, 12960 - 1080 - 4080);
  EXPECT_EQ(Bars(dc).front().from.x, x);
  x = 100, y = 5000;
  DrawBarCodeLeft(dc, digits, x, y);
  EXPECT_EQ(y, 1080 + 4080);
  x = 100, y = 9000;
  DrawBarCodeRight(dc, digits, x, y, 12960);
  EXPECT_EQ(y, 12960 - 1080 - 4080);
  // Exactly at the margin nothing moves.
  x = 12960 - 1080 - 4080, y = 0;
  DrawBarCode(dc, digits, x, y, 12960);
  EXPECT_EQ(x, 12960 - 1080 - 4080);

  platform::ClearRecordedCalls(dc);
  const ShortString none;
  x = 12500, y = 700;
  DrawBarCode(dc, none, x, y, 12960);
  EXPECT_EQ(x, 11880);
  EXPECT_EQ(y, 700);  // nothing drawn: the block stays
  x = 700, y = 500;
  DrawBarCodeLeft(dc, none, x, y);
  EXPECT_EQ(y, 1080);
  EXPECT_EQ(x, 700);
  x = 700, y = 12500;
  DrawBarCodeRight(dc, none, x, y, 12960);
  EXPECT_EQ(y, 11880);
  EXPECT_EQ(x, 700);
  EXPECT_TRUE(Bars(dc).empty());
}

TEST_F(BarDrawing, OnlyFullLengthsInTwipsAreDrawn) {
  std::int32_t x = 0, y = 0;
  DrawBarCode(dc, ShortString("62701"), x, y, 12960);  // no check digit: 5 characters
  EXPECT_EQ(y, 0);
  platform::SetMapMode(dc, platform::MM_TEXT);
  for (auto draw : {0, 1, 2}) {
    x = 3000, y = 3000;
    if (draw == 0) DrawBarCode(dc, digits, x, y, 12960);
    if (draw == 1) DrawBarCodeLeft(dc, digits, x, y);
    if (draw == 2) DrawBarCodeRight(dc, digits, x, y, 12960);
    EXPECT_EQ(x, 3000);
  }
  EXPECT_TRUE(Bars(dc).empty());
}

}  // namespace
