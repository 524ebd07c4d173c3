// A page printed into memory: a white bitmap of the paper's size at a chosen
// resolution, for looking at printouts and for tests that read pixels.
#pragma once

#include <cstdint>
#include <string>

#include "platform/GdiTypes.h"
#include "platform/PageGeometry.h"

namespace platform {

HDC CreateRasterPageDC(const PageGeometry& page);
// Writes the whole paper as a PNG file (path in Windows-1252).
bool SaveRasterPage(HDC page, const std::string& pngPath);
// Makes the paper white again, for the next page.
bool ClearRasterPage(HDC page);
// The colour of one pixel of the paper (not of the printable area), or
// 0xFFFFFFFF outside the paper or for a context that is not a raster page.
COLORREF GetPaperPixel(HDC page, int x, int y);

}  // namespace platform
