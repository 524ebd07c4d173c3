#include "printing/Postnet.h"

#include <cstring>
#include <string_view>

#include "foundation/TextUtil.h"
#include "platform/Gdi.h"

namespace {

constexpr std::int32_t kBarPitch = 68;
constexpr std::int32_t kFullBar = 180;
constexpr std::int32_t kHalfBarGap = 108;  // a half bar stops this short of a full bar's top
constexpr int kBarWidth = 22;
constexpr std::int32_t kWidthPerDigit = 340;
constexpr std::int32_t kEdgeMargin = 1080;

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

bool IsLineEndOrSpace(char c) { return c == ' ' || c == '\r' || c == '\n'; }

std::int32_t CountedWidth(const platform::ShortString& digits) {
  return static_cast<std::int32_t>(digits.size()) * kWidthPerDigit;
}

bool CanDraw(platform::HDC dc, const platform::ShortString& digits) {
  const std::size_t n = digits.size();
  return (n == 6 || n == 10 || n == 12) && platform::GetMapMode(dc) == platform::MM_TWIPS;
}

// Draws each bar through DrawBar(its offset along the code, whether it is
// full) with a black pen of the bars' width selected.
template <class DrawBar>
void DrawBars(platform::HDC dc, const platform::ShortString& digits, DrawBar drawBar) {
  // Flat ends: a round-ended pen would add half its width at each end, and
  // the bars' lengths are what the postal rules measure.
  platform::HPEN pen = platform::ExtCreatePen(
      platform::PS_GEOMETRIC | platform::PS_SOLID | platform::PS_ENDCAP_FLAT, kBarWidth,
      platform::RGB(0, 0, 0));
  platform::HPEN old = platform::SelectObject(dc, pen);
  const platform::ShortString bars = BarCodePattern(digits);
  for (std::size_t i = 0; i < bars.size(); ++i)
    drawBar(static_cast<std::int32_t>(i) * kBarPitch, bars[i] == '1');
  platform::SelectObject(dc, old);
  platform::DeleteObject(pen);
}

// The bar code turned with the text: Down is +1 when the text reads
// downward (the bars run down the page from Y, their tops at X facing
// right), -1 when it reads upward. X moves past the bars, away from the
// tops, when they are drawn.
void DrawTurned(platform::HDC dc, const platform::ShortString& digits, std::int32_t& x,
                std::int32_t y, int down) {
  if (!CanDraw(dc, digits)) return;
  const std::int32_t side = x;
  DrawBars(dc, digits, [&](std::int32_t offset, bool full) {
    const std::int32_t at = -(y + down * offset);
    platform::MoveTo(dc, side - down * kFullBar, at);
    platform::LineTo(dc, full ? side : side - down * kHalfBarGap, at);
  });
  x -= down * kBarCodeHeight;
}

}  // namespace

std::int32_t BarCodeHeight() { return kBarCodeHeight; }

platform::ShortString ZipBarDigits(char* address) {
  platform::ShortString digits;
  std::size_t len = std::strlen(address);
  if (len < 5) return digits;
  while (len > 0 && IsLineEndOrSpace(address[len - 1])) address[--len] = '\0';
  if (len < 17) return digits;
  const std::string_view text(address, len);
  const std::string_view tail5 = text.substr(len - 5);
  const std::string_view tail10 = text.substr(len - 10);
  if (tail10[5] == '-' && AllDigits(tail10.substr(0, 5)) && AllDigits(tail10.substr(6))) {
    digits = tail10.substr(0, 5);
    digits += tail10.substr(6);
    const int lines = CountTextLines(address);
    if (lines >= 2) {
      char line[256];
      GetTextLine(line, sizeof line, address, lines - 1);
      const std::string_view l(line);
      const std::size_t space = l.find(' ');
      if (space != std::string_view::npos && space > 1 && AllDigits(l.substr(0, space)))
        digits += l.substr(space - 2, 2);
    }
  } else if (AllDigits(tail5)) {
    digits = tail5;
  } else {
    return digits;
  }
  AddCheckDigit(digits);
  return digits;
}

void AddCheckDigit(platform::ShortString& digits) {
  int sum = 0;
  for (char c : digits.view()) sum += DigitValue(c);
  digits += static_cast<char>('0' + (10 - sum % 10) % 10);
}

platform::ShortString BarCodePattern(const platform::ShortString& digits) {
  // Weights 7, 4, 2, 1, 0 from the left: two full bars per digit, and 0 is
  // written as 7 + 4.
  static constexpr const char* kCodes[10] = {"11000", "00011", "00101", "00110", "01001",
                                             "01010", "01100", "10001", "10010", "10100"};
  platform::ShortString bars("1");
  for (char c : digits.view())
    if (c >= '0' && c <= '9') bars += kCodes[c - '0'];
  bars += '1';
  return bars;
}

void DrawBarCode(platform::HDC dc, const platform::ShortString& digits, std::int32_t& x,
                 std::int32_t& y, std::int32_t envWidth) {
  const std::int32_t w = CountedWidth(digits);
  if ((envWidth - kEdgeMargin) - x < w) x = envWidth - kEdgeMargin - w;
  if (!CanDraw(dc, digits)) return;
  const std::int32_t left = x, top = y;
  DrawBars(dc, digits, [&](std::int32_t offset, bool full) {
    platform::MoveTo(dc, left + offset, -(top + kFullBar));
    platform::LineTo(dc, left + offset, full ? -top : -(top + kHalfBarGap));
  });
  y += kBarCodeHeight;
}

void DrawBarCodeLeft(platform::HDC dc, const platform::ShortString& digits, std::int32_t& x,
                     std::int32_t& y) {
  const std::int32_t w = CountedWidth(digits);
  if (y - kEdgeMargin < w) y = kEdgeMargin + w;
  DrawTurned(dc, digits, x, y, -1);
}

void DrawBarCodeRight(platform::HDC dc, const platform::ShortString& digits, std::int32_t& x,
                      std::int32_t& y, std::int32_t envWidth) {
  const std::int32_t w = CountedWidth(digits);
  if ((envWidth - kEdgeMargin) - y < w) y = envWidth - kEdgeMargin - w;
  DrawTurned(dc, digits, x, y, +1);
}
