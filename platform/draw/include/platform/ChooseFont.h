// The common font dialog: the user picks a face, size, style, effects and
// colour, starting from a logical font.
#pragma once

#include <cstdint>

#include "platform/GdiTypes.h"
#include "platform/Handles.h"

namespace platform {

inline constexpr std::uint32_t CF_SCREENFONTS = 0x00000001;
inline constexpr std::uint32_t CF_PRINTERFONTS = 0x00000002;
inline constexpr std::uint32_t CF_INITTOLOGFONTSTRUCT = 0x00000040;
inline constexpr std::uint32_t CF_EFFECTS = 0x00000100;     // underline, strike-out, colour
inline constexpr std::uint32_t CF_ANSIONLY = 0x00000400;
inline constexpr std::uint32_t CF_TTONLY = 0x00040000;      // scalable fonts only

struct CHOOSEFONT {
  HWND hwndOwner = nullptr;
  HDC hDC = nullptr;             // its LOGPIXELSY turns points into the font's height
  LOGFONT* lpLogFont = nullptr;  // the start (CF_INITTOLOGFONTSTRUCT) and the choice
  int iPointSize = 0;            // tenths of a point, in and out
  std::uint32_t Flags = 0;
  COLORREF rgbColors = 0;        // with CF_EFFECTS, in and out
};

// Runs the toolkit's font dialog. True on OK: the logical font holds the
// chosen face, height (for hDC, or the screen without one), weight, italic
// and, with CF_EFFECTS, underline and strike-out; iPointSize and rgbColors
// the size and colour. False on Cancel, with nothing changed. The toolkit's
// dialog offers only scalable fonts, so CF_TTONLY always holds.
bool ChooseFont(CHOOSEFONT& cf);

}  // namespace platform
