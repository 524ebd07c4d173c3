// The size and resolution of a page device: the paper in device pixels
// and the printable area on it. A page device's logical origin is the top
// left corner of its printable area.
#pragma once

#include "platform/GdiTypes.h"

namespace platform {

struct PageGeometry {
  int dpiX = 300;
  int dpiY = 300;
  int paperWidth = 2550;   // pixels
  int paperHeight = 3300;  // pixels
  RECT printable{75, 75, 2475, 3225};  // pixels on the paper

  int PrintableWidth() const { return printable.right - printable.left; }
  int PrintableHeight() const { return printable.bottom - printable.top; }
  SIZE PrintableSize() const { return SIZE{PrintableWidth(), PrintableHeight()}; }

  // US Letter (8.5 x 11 inches) at Dpi with a quarter inch margin all round.
  static PageGeometry Letter(int dpi);
};

}  // namespace platform
