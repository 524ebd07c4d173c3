#include "printing/EnvelopePrintout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "appframe/FileApp.h"
#include "foundation/BitmapStream.h"
#include "foundation/ResText.h"
#include "foundation/Settings.h"
#include "foundation/StreamCheck.h"
#include "foundation/TextUtil.h"
#include "platform/Gdi.h"
#include "platform/TextBuffer.h"
#include "printing/BitmapFileMenu.h"
#include "printing/EnvelopeLayout.h"
#include "printing/Postnet.h"

namespace {

constexpr std::int32_t kInch = 1440;
// The layout of a kind the printout does not know: 6 by 4 inches.
constexpr std::int32_t kOtherWidth = 8640, kOtherHeight = 5760;

constexpr std::uint16_t sBusinessTitle = 833;  // Business Envelope
constexpr std::uint16_t sSmallTitle = 834;     // Small Envelope
constexpr std::uint16_t sCardTitle = 835;      // Greeting Card
constexpr std::uint16_t sOtherTitle = 836;     // Envelope

std::string KindTitle(std::int16_t kind) {
  const std::uint16_t id = kind == kBusinessEnvelope ? sBusinessTitle
                           : kind == kSmallEnvelope  ? sSmallTitle
                           : kind == kGreetingCard   ? sCardTitle
                                                     : sOtherTitle;
  return std::string(LoadResStr(id).view());
}

// Inches to whole twips, halves to even, held as the 16-bit value the
// layout has always used.
std::int32_t Twips(double inches) {
  const double t = std::nearbyint(inches * kInch);
  return static_cast<std::int32_t>(std::clamp(t, -32768.0, 32767.0));
}

// Line K (from 1) of a text, whole.
std::string TextLine(const char* text, int k) {
  char line[kEnvelopeTextSize];
  GetTextLine(line, sizeof line, text, k);
  return line;
}

}  // namespace

TEnvelopePrintout::TEnvelopePrintout(const char* address, const char* returnAddress,
                                     std::int16_t kind, TFontSpec* font, bool barCode)
    : platform::TPrintout(KindTitle(kind)), Kind(kind), Font(font), BarCode(barCode) {
  platform::CopyToBuffer(address, Address, sizeof Address);
  platform::CopyToBuffer(returnAddress, ReturnAddress, sizeof ReturnAddress);
}

bool TEnvelopePrintout::GetDialogInfo(int& pages) {
  pages = 1;
  return false;
}

void TEnvelopePrintout::SetPrintParams(platform::HDC dc, platform::SIZE pageSize) {
  platform::TPrintout::SetPrintParams(dc, pageSize);
  if (dc != nullptr) platform::SetMapMode(dc, platform::MM_TWIPS);
}

std::int32_t TEnvelopePrintout::PrintBitmap(std::int32_t indent) {
  const std::string file = BitmapFileSetting();
  if (file.empty()) return 0;
  const platform::HWND owner = MainWindowHandle();
  platform::HDC screen = platform::GetDC(owner);
  platform::HDC memory = platform::CreateCompatibleDC(screen);
  platform::ReleaseDC(owner, screen);
  std::int32_t moved = 0;
  platform::HBITMAP bitmap = nullptr;
  {
    TBitmapStream stream(file, platform::stOpenRead);
    bitmap = stream.LoadBitmap(memory);
    CheckStream(owner, stream, file);
  }
  if (bitmap != nullptr) {
    platform::BITMAP info;
    platform::GetObject(bitmap, info);
    const int dpi = platform::GetDeviceCaps(DC(), platform::LOGPIXELSX);
    platform::HBITMAP old = platform::SelectObject(memory, bitmap);
    platform::BitBlt(DC(), platform::MulDiv(indent, dpi, kInch), 0, info.bmWidth, info.bmHeight,
                     memory, 0, 0, platform::SRCCOPY);
    platform::SelectObject(memory, old);
    platform::DeleteObject(bitmap);
    moved = static_cast<std::int32_t>(
        std::nearbyint((static_cast<double>(info.bmWidth) / dpi + 0.1) * kInch));
  }
  platform::DeleteDC(memory);
  return moved;
}

void TEnvelopePrintout::PrintPage(int, platform::RECT&, unsigned) {
  platform::HDC dc = DC();
  const platform::ShortString digits = ZipBarDigits(Address);
  const EnvelopeLayout layout = ReadEnvelopeLayout();

  std::int16_t angle = 0;
  if (layout.rotateLeft) angle = 90;
  if (layout.rotateRight) angle = -90;
  if (layout.rotateCorrect) angle = static_cast<std::int16_t>(-angle);

  platform::SetMapMode(dc, platform::MM_TWIPS);
  Font->LoadFromIni(dc, sEnvelopeFont, angle);
  Font->Select(dc);

  platform::TEXTMETRIC metrics;
  platform::GetTextMetrics(dc, metrics);
  const std::int32_t lineHeight = metrics.tmHeight;
  const int addressLines = CountTextLines(Address);
  const int returnLines = CountTextLines(ReturnAddress);
  const std::int32_t blockHeight =
      lineHeight * addressLines + (layout.printBarCode ? BarCodeHeight() : 0);
  std::int32_t maxWidth = 0;
  for (int k = 1; k <= addressLines; ++k)
    maxWidth = std::max(maxWidth, platform::GetTextExtent(dc, TextLine(Address, k)).cx);

  std::int32_t envWidth = kOtherWidth, envHeight = kOtherHeight, indent = 0;
  std::int32_t addrX = 0, addrY = 0;
  const EnvelopeSize* size = Kind == kBusinessEnvelope ? &layout.business
                             : Kind == kSmallEnvelope  ? &layout.small
                             : Kind == kGreetingCard   ? &layout.card
                                                       : nullptr;
  const bool knownKind = size != nullptr;
  if (knownKind) {
    envWidth = Twips(size->across);
    envHeight = Twips(size->down);
    indent = Twips(size->indent);
    // The address starts in the middle, or further left so that its widest
    // line ends an inch before the right edge, but never left of where the
    // return address starts: a line wider than the envelope runs off its
    // right edge rather than taking the name, the city line and the bar
    // code off the left of the paper. The block ends an inch above the
    // bottom edge.
    addrX = std::max(0, std::min(envWidth / 2, envWidth - kInch - maxWidth));
    addrY = envHeight - kInch - blockHeight;
  }
  std::int32_t retX = 0;

  if (layout.rotateNone) {
    retX = indent;
    addrX += indent;
    if (knownKind) {
      platform::SetMapMode(dc, platform::MM_TEXT);
      retX += PrintBitmap(indent);
      platform::SetMapMode(dc, platform::MM_TWIPS);
      for (int k = 1; k <= returnLines; ++k)
        platform::TextOut(dc, retX, -(k - 1) * lineHeight, TextLine(ReturnAddress, k));
    }
    if (BarCode) DrawBarCode(dc, digits, addrX, addrY, envWidth);
    for (int k = 1; k <= addressLines; ++k)
      platform::TextOut(dc, addrX, -(addrY + (k - 1) * lineHeight), TextLine(Address, k));
  }
  if (layout.rotateRight) {
    // The envelope's width runs down the page, its top edge to the right.
    retX = indent + envHeight;
    const std::int32_t x = envHeight - addrY + indent, y = addrX;
    addrX = x;
    addrY = y;
    if (knownKind)
      for (int k = 1; k <= returnLines; ++k)
        platform::TextOut(dc, retX - (k - 1) * lineHeight, 0, TextLine(ReturnAddress, k));
    if (BarCode) DrawBarCodeRight(dc, digits, addrX, addrY, envWidth);
    for (int k = 1; k <= addressLines; ++k)
      platform::TextOut(dc, addrX - (k - 1) * lineHeight, -addrY, TextLine(Address, k));
  }
  if (layout.rotateLeft) {
    // The envelope's width runs up the page, its top edge to the left.
    retX = indent;
    const std::int32_t x = indent + addrY, y = envWidth - addrX;
    addrX = x;
    addrY = y;
    if (knownKind)
      for (int k = 1; k <= returnLines; ++k)
        platform::TextOut(dc, retX + (k - 1) * lineHeight, -envWidth, TextLine(ReturnAddress, k));
    if (BarCode) DrawBarCodeLeft(dc, digits, addrX, addrY);
    for (int k = 1; k <= addressLines; ++k)
      platform::TextOut(dc, addrX + (k - 1) * lineHeight, -addrY, TextLine(Address, k));
  }
  Font->Restore(dc);
}
