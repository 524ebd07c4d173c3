// libFuzzer target: any bytes as a BMP file, read by TBitmapStream and, when
// they give a bitmap, copied onto a small raster page.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "foundation/BitmapStream.h"
#include "platform/Gdi.h"
#include "platform/RasterPage.h"

namespace {

// The process id keeps fuzzers running side by side out of each other's file. Within one process
// each input overwrites the last.
const std::string& ScratchPath() {
  static const std::string path = "/tmp/dialvex-bitmap-fuzz-" + std::to_string(::getpid()) + ".bmp";
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Both contexts are static, so they are made on the first input and reused by later ones.
  static platform::HDC memory = platform::CreateCompatibleDC(nullptr);
  static platform::HDC page = [] {
    platform::PageGeometry g;
    g.dpiX = g.dpiY = 96;
    g.paperWidth = g.paperHeight = 64;
    g.printable = platform::RECT{0, 0, 64, 64};
    return platform::CreateRasterPageDC(g);
  }();

  std::FILE* f = std::fopen(ScratchPath().c_str(), "wb");
  if (f == nullptr) return 0;
  if (size > 0) std::fwrite(data, 1, size, f);
  // Closing flushes the bytes, which must be in the file before the stream opens it.
  std::fclose(f);

  TBitmapStream stream(ScratchPath(), platform::stOpenRead);
  platform::HBITMAP bitmap = stream.LoadBitmap(memory);
  if (bitmap != nullptr) {
    platform::BITMAP info;
    platform::GetObject(bitmap, info);
    platform::HBITMAP old = platform::SelectObject(memory, bitmap);
    // The size comes from the bitmap and may exceed the 64 x 64 page.
    platform::BitBlt(page, 0, 0, info.bmWidth, info.bmHeight, memory, 0, 0, platform::SRCCOPY);
    // GDI does not delete a bitmap that is still selected, so the old one goes back first.
    platform::SelectObject(memory, old);
    platform::DeleteObject(bitmap);
  }
  return 0;
}
