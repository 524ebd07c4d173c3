// Prints a sample page through the drawing layer's file back-ends, for
// looking at what the layer draws: texts in several fonts, text turned both
// ways, bars drawn as the bar code draws them, and a bitmap copied in device
// pixels between two twips layouts.
//   draw_sample_printout OUTPUT-PREFIX
// writes OUTPUT-PREFIX.pdf and OUTPUT-PREFIX-1.png.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Gdi.h"
#include "platform/PrintToFile.h"
#include "platform/Printout.h"

namespace {

using namespace platform;

LOGFONT Font(const char* face, int points, int weight = FW_NORMAL, bool italic = false,
             int escapement = 0) {
  LOGFONT lf;
  lf.lfHeight = static_cast<std::int16_t>(-points * 20);
  lf.lfWeight = static_cast<std::int16_t>(weight);
  lf.lfItalic = italic;
  lf.lfEscapement = static_cast<std::int16_t>(escapement);
  std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return lf;
}

// A 64 x 48 picture, 24 bits: a colour ramp with a dark frame.
void MakeLogo(std::vector<std::uint8_t>& info, std::vector<std::uint8_t>& bits) {
  const int w = 64, h = 48, stride = w * 3;
  info.assign(40, 0);
  auto put32 = [&](int at, std::uint32_t v) { for (int i = 0; i < 4; ++i) info[at + i] = (v >> (8 * i)) & 0xFF; };
  put32(0, 40);
  put32(4, w);
  put32(8, h);
  info[12] = 1;
  info[14] = 24;
  bits.assign(stride * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &bits[(h - 1 - y) * stride + x * 3];
      const bool frame = x < 3 || y < 3 || x >= w - 3 || y >= h - 3;
      p[0] = frame ? 40 : static_cast<std::uint8_t>(255 - x * 4);  // blue
      p[1] = frame ? 40 : static_cast<std::uint8_t>(y * 5);        // green
      p[2] = frame ? 40 : static_cast<std::uint8_t>(x * 4);        // red
    }
}

class SamplePrintout : public TPrintout {
 public:
  SamplePrintout() : TPrintout("Drawing layer sample") {}
  bool GetDialogInfo(int& pages) override {
    pages = 1;
    return false;
  }
  void PrintPage(int, RECT&, unsigned) override {
    HDC dc = DC();
    // The bitmap first, in device pixels at the top left, as the envelope
    // prints its logo.
    SetMapMode(dc, MM_TEXT);
    std::vector<std::uint8_t> info, bits;
    MakeLogo(info, bits);
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP logo = CreateDIBitmap(memory, info, CBM_INIT, bits, DIB_RGB_COLORS);
    HBITMAP old = SelectObject(memory, logo);
    BitBlt(dc, 0, 0, 64, 48, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteObject(logo);
    DeleteDC(memory);

    SetMapMode(dc, MM_TWIPS);
    struct Line { LOGFONT font; COLORREF color; const char* text; } lines[] = {
        {Font("Arial", 14), RGB(0, 0, 0), "--- A ---  Arial 14 points"},
        {Font("Arial", 12, FW_BOLD), RGB(0, 0, 0), "ADAMS  Arial bold 12 points"},
        {Font("Times New Roman", 12, FW_NORMAL, true), RGB(0, 0, 160), "Times New Roman italic, blue"},
        {Font("Arial", 10), RGB(0, 0, 0), "John and Mary .................. (217) 555-0100"},
        {Font("Arial", 8), RGB(96, 96, 96), "123 Main Street, Springfield, IL 62701-1234  Caf\xE9 \x80 5"},
    };
    std::int32_t y = 1200;
    for (const Line& line : lines) {
      HFONT font = CreateFontIndirect(line.font);
      HFONT previous = SelectObject(dc, font);
      COLORREF previousColor = SetTextColor(dc, line.color);
      TextOut(dc, 288, -y, line.text);
      const SIZE extent = GetTextExtent(dc, line.text);
      // A hairline under each text, as long as its measured extent.
      MoveTo(dc, 288, -(y + extent.cy));
      LineTo(dc, 288 + extent.cx, -(y + extent.cy));
      SetTextColor(dc, previousColor);
      SelectObject(dc, previous);
      DeleteObject(font);
      y += extent.cy + 120;
    }

    // Text turned 90 degrees left and right about the top left of its cell.
    for (int escapement : {900, -900}) {
      HFONT font = CreateFontIndirect(Font("Arial", 12, FW_NORMAL, false, escapement));
      HFONT previous = SelectObject(dc, font);
      const std::int32_t x = escapement > 0 ? 7200 : 10080;
      TextOut(dc, x, escapement > 0 ? -7200 : -4320, escapement > 0 ? "Turned left: reads upward" : "Turned right: reads downward");
      MoveTo(dc, x - 144, escapement > 0 ? -7200 : -4320);  // a tick at the reference point
      LineTo(dc, x + 144, escapement > 0 ? -7200 : -4320);
      SelectObject(dc, previous);
      DeleteObject(font);
    }

    // Bars as the POSTNET code draws them: pitch 68, full 180, half 72, pen 22.
    HPEN pen = CreatePen(PS_SOLID, 22, RGB(0, 0, 0));
    HPEN previousPen = SelectObject(dc, pen);
    const char* pattern = "1001011100001101000110101010011";
    for (int i = 0; pattern[i] != '\0'; ++i) {
      const std::int32_t x = 1440 + i * 68, top = 8640;
      MoveTo(dc, x, -(top + 180));
      LineTo(dc, x, pattern[i] == '1' ? -top : -(top + 108));
    }
    SelectObject(dc, previousPen);
    DeleteObject(pen);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT-PREFIX\n", argv[0]);
    return 2;
  }
  const std::string prefix = argv[1];
  SamplePrintout pdf, png;
  const bool ok = PrintToPdf(pdf, prefix + ".pdf") == PrintOutcome::Printed &&
                  PrintToPngPages(png, prefix) == PrintOutcome::Printed;
  std::printf("%s: %s.pdf, %s-1.png\n", ok ? "printed" : "FAILED", prefix.c_str(), prefix.c_str());
  return ok ? 0 : 1;
}
