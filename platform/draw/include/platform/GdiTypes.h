// The drawing interface's values and records, in the old platform's terms:
// handles, colours, points, the logical font, text metrics and the
// device-independent bitmap header. Layouts and numbers follow the old
// platform's documented ones, so stored values (a BMP file's header, a
// LOGFONT's fields in the settings file) keep their meaning.
#pragma once

#include <cstdint>

namespace platform {

// Handles. Each is an opaque pointer to an object the drawing layer keeps;
// nullptr means none. A handle that was deleted is refused by every call.
class DeviceContext;
class FontObject;
class PenObject;
class BitmapObject;
using HDC = DeviceContext*;
using HFONT = FontObject*;
using HPEN = PenObject*;
using HBITMAP = BitmapObject*;

using COLORREF = std::uint32_t;  // 0x00BBGGRR
constexpr COLORREF RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) |
         (static_cast<COLORREF>(b) << 16);
}
constexpr std::uint8_t GetRValue(COLORREF c) { return c & 0xFF; }
constexpr std::uint8_t GetGValue(COLORREF c) { return (c >> 8) & 0xFF; }
constexpr std::uint8_t GetBValue(COLORREF c) { return (c >> 16) & 0xFF; }

struct POINT {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const POINT&, const POINT&) = default;
};

struct SIZE {
  std::int32_t cx = 0;
  std::int32_t cy = 0;
  friend bool operator==(const SIZE&, const SIZE&) = default;
};

struct RECT {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  friend bool operator==(const RECT&, const RECT&) = default;
};

// Mapping modes.
inline constexpr int MM_TEXT = 1;   // one unit per device pixel, y down
inline constexpr int MM_TWIPS = 6;  // 1440 units per inch, y up

// GetDeviceCaps indexes.
inline constexpr int TECHNOLOGY = 2;
inline constexpr int HORZSIZE = 4;   // printable width, millimetres
inline constexpr int VERTSIZE = 6;   // printable height, millimetres
inline constexpr int HORZRES = 8;    // printable width, pixels
inline constexpr int VERTRES = 10;   // printable height, pixels
inline constexpr int BITSPIXEL = 12;
inline constexpr int PLANES = 14;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
// TECHNOLOGY values.
inline constexpr int DT_RASDISPLAY = 1;
inline constexpr int DT_RASPRINTER = 2;

// Logical font.
inline constexpr int LF_FACESIZE = 32;
inline constexpr int FW_DONTCARE = 0;
inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;

struct LOGFONT {
  std::int16_t lfHeight = 0;       // < 0: character (em) height; > 0: cell height
  std::int16_t lfWidth = 0;        // average character width; 0: the face's own
  std::int16_t lfEscapement = 0;   // tenths of a degree, counter-clockwise
  std::int16_t lfOrientation = 0;
  std::int16_t lfWeight = 0;       // 0 or 100 to 900
  std::uint8_t lfItalic = 0;
  std::uint8_t lfUnderline = 0;
  std::uint8_t lfStrikeOut = 0;
  std::uint8_t lfCharSet = 0;
  std::uint8_t lfOutPrecision = 0;
  std::uint8_t lfClipPrecision = 0;
  std::uint8_t lfQuality = 0;
  std::uint8_t lfPitchAndFamily = 0;
  char lfFaceName[LF_FACESIZE] = {};  // Windows-1252, NUL-terminated
};

struct TEXTMETRIC {
  std::int32_t tmHeight = 0;  // cell height: ascent + descent
  std::int32_t tmAscent = 0;
  std::int32_t tmDescent = 0;
  std::int32_t tmInternalLeading = 0;  // cell height less the em height
  std::int32_t tmExternalLeading = 0;
  std::int32_t tmAveCharWidth = 0;
  std::int32_t tmMaxCharWidth = 0;
  std::int32_t tmWeight = 0;
};

// Pens.
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_NULL = 5;
// An extended pen's style word: one of the styles above, an end cap and a
// type, or-ed together.
inline constexpr std::uint32_t PS_STYLE_MASK = 0x0000000F;
inline constexpr std::uint32_t PS_ENDCAP_ROUND = 0x00000000;
inline constexpr std::uint32_t PS_ENDCAP_SQUARE = 0x00000100;
inline constexpr std::uint32_t PS_ENDCAP_FLAT = 0x00000200;
inline constexpr std::uint32_t PS_ENDCAP_MASK = 0x00000F00;
inline constexpr std::uint32_t PS_COSMETIC = 0x00000000;   // one device pixel wide
inline constexpr std::uint32_t PS_GEOMETRIC = 0x00010000;  // as wide as its width, with its end cap
inline constexpr std::uint32_t PS_TYPE_MASK = 0x000F0000;

// Device-independent bitmaps.
inline constexpr std::uint32_t BI_RGB = 0;
inline constexpr std::uint32_t CBM_INIT = 4;
inline constexpr unsigned DIB_RGB_COLORS = 0;
inline constexpr unsigned DIB_PAL_COLORS = 1;
inline constexpr std::uint32_t SRCCOPY = 0x00CC0020;

// The 40-byte header at the start of a bitmap info block, as a BMP file
// stores it (little-endian). Use ReadBitmapInfoHeader to take one out of a
// byte block; the struct itself is never overlaid on file bytes.
struct BITMAPINFOHEADER {
  std::uint32_t biSize = 40;
  std::int32_t biWidth = 0;
  std::int32_t biHeight = 0;  // > 0: rows bottom-up; < 0: top-down
  std::uint16_t biPlanes = 1;
  std::uint16_t biBitCount = 0;
  std::uint32_t biCompression = BI_RGB;
  std::uint32_t biSizeImage = 0;
  std::int32_t biXPelsPerMeter = 0;
  std::int32_t biYPelsPerMeter = 0;
  std::uint32_t biClrUsed = 0;
  std::uint32_t biClrImportant = 0;
};
inline constexpr std::uint32_t kBitmapInfoHeaderSize = 40;

struct RGBQUAD {
  std::uint8_t rgbBlue = 0;
  std::uint8_t rgbGreen = 0;
  std::uint8_t rgbRed = 0;
  std::uint8_t rgbReserved = 0;
};

// What GetObject tells of a device-dependent bitmap.
struct BITMAP {
  std::int32_t bmWidth = 0;
  std::int32_t bmHeight = 0;
  std::int32_t bmWidthBytes = 0;
  std::uint16_t bmPlanes = 1;
  std::uint16_t bmBitsPixel = 0;
};

}  // namespace platform
