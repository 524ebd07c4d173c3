// Device bitmaps made from device-independent ones, and the raster copy.
//
// The bitmap's info block and pixel block come from files; every size in
// them is checked against the blocks before a byte is read.
#include <cmath>
#include <cstring>
#include <limits>

#include "DeviceContext.h"
#include "platform/Gdi.h"

namespace platform {
namespace {

// Reads low byte first whatever the machine's own order. The caller must have checked that the
// bytes exist, as the span doesn't.
std::uint16_t Word(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
std::uint32_t Dword(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// Bitmaps beyond this many pixels are refused as absurd: 8192 x 8192 (a
// fuzzing build takes 1024 x 1024, so that each input stays quick).
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 20;
#else
constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 26;
#endif

// Cairo's RGB24 layout: a native 32-bit value with red in the upper colour byte and the top byte
// unused.
std::uint32_t Pixel(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | b;
}

}  // namespace

// Fills out only on success. A biSize above the basic header is accepted, since longer headers
// begin with the same fields; whether it fits the block is left to the caller.
bool ReadBitmapInfoHeader(std::span<const std::uint8_t> info, BITMAPINFOHEADER& out) {
  if (info.size() < kBitmapInfoHeaderSize) return false;
  BITMAPINFOHEADER h;
  h.biSize = Dword(info, 0);
  if (h.biSize < kBitmapInfoHeaderSize) return false;
  h.biWidth = static_cast<std::int32_t>(Dword(info, 4));
  h.biHeight = static_cast<std::int32_t>(Dword(info, 8));
  h.biPlanes = Word(info, 12);
  h.biBitCount = Word(info, 14);
  h.biCompression = Dword(info, 16);
  h.biSizeImage = Dword(info, 20);
  h.biXPelsPerMeter = static_cast<std::int32_t>(Dword(info, 24));
  h.biYPelsPerMeter = static_cast<std::int32_t>(Dword(info, 28));
  h.biClrUsed = Dword(info, 32);
  h.biClrImportant = Dword(info, 36);
  out = h;
  return true;
}

HBITMAP CreateDIBitmap(HDC dc, std::span<const std::uint8_t> info, std::uint32_t init,
                       std::span<const std::uint8_t> bits, unsigned usage) {
  if (LiveDC(dc) == nullptr || usage != DIB_RGB_COLORS) return nullptr;
  BITMAPINFOHEADER h;
  if (!ReadBitmapInfoHeader(info, h) || h.biCompression != BI_RGB) return nullptr;
  const unsigned depth = h.biBitCount;
  if (depth != 1 && depth != 4 && depth != 8 && depth != 24) return nullptr;
  // A negative height marks rows stored top down. The smallest 32-bit value is refused because its
  // magnitude doesn't fit the type.
  if (h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == std::numeric_limits<std::int32_t>::min())
    return nullptr;
  const std::int64_t width = h.biWidth;
  const std::int64_t height = h.biHeight < 0 ? -static_cast<std::int64_t>(h.biHeight) : h.biHeight;
  const bool topDown = h.biHeight < 0;
  // The sides are limited first, so the product stays small and the later int casts lose nothing.
  if (width > 32767 || height > 32767 || static_cast<std::uint64_t>(width * height) > kMaxPixels)
    return nullptr;

  // The colour table follows the header inside the info block.
  std::uint32_t colors[256] = {};
  if (depth <= 8) {
    const std::uint64_t full = std::uint64_t{1} << depth;
    // 0 used colours means a full table, 2 to the power of depth: 16 at depth 4. Larger counts are
    // cut to that, which also keeps i inside colors.
    std::uint64_t used = h.biClrUsed == 0 ? full : h.biClrUsed;
    if (used > full) used = full;
    // The first test must come first: with a biSize beyond the block the unsigned subtraction
    // would wrap to a huge number.
    if (h.biSize > info.size() || (info.size() - h.biSize) / 4 < used) return nullptr;
    for (std::uint64_t i = 0; i < used; ++i) {
      const std::size_t at = h.biSize + i * 4;
      // Table entries are stored as blue, green, red and an unused byte. Indexes past the used
      // entries find the zeros set above and come out black.
      colors[i] = Pixel(info[at + 2], info[at + 1], info[at]);
    }
  }

  // File rows are padded to four bytes: 3 pixels at depth 24 are 72 bits, (72 + 31) / 32 = 3
  // words, so 12 bytes for 9 of colour.
  const std::uint64_t stride = ((static_cast<std::uint64_t>(width) * depth + 31) / 32) * 4;
  const bool fill = (init & CBM_INIT) != 0;
  // Dividing counts the whole rows present without a product that could overflow. The stride is at
  // least 4, as width and depth are positive.
  if (fill && bits.size() / stride < static_cast<std::uint64_t>(height)) return nullptr;

  auto bitmap = std::make_unique<BitmapObject>(static_cast<int>(width), static_cast<int>(height));
  if (cairo_surface_status(bitmap->surface) != CAIRO_STATUS_SUCCESS) return nullptr;
  if (fill) {
    // Cairo wants a flush before its pixels are touched directly and mark_dirty afterwards, or it
    // may work with outdated contents.
    cairo_surface_flush(bitmap->surface);
    unsigned char* data = cairo_image_surface_get_data(bitmap->surface);
    const int surfaceStride = cairo_image_surface_get_stride(bitmap->surface);
    for (std::int64_t r = 0; r < height; ++r) {
      // Bottom-up files store the last row first: with height 3, row 0 of the surface comes from
      // file row 2.
      const std::int64_t fileRow = topDown ? r : height - 1 - r;
      const std::uint8_t* src = bits.data() + fileRow * stride;
      auto* dst = reinterpret_cast<std::uint32_t*>(data + r * surfaceStride);
      for (std::int64_t x = 0; x < width; ++x) {
        switch (depth) {
          // The leftmost pixel is the highest bit: x = 10 lies in byte 1, shifted right by 5. At
          // depth 4 the high half of the byte comes first in the same way.
          case 1: dst[x] = colors[(src[x / 8] >> (7 - x % 8)) & 1]; break;
          case 4: dst[x] = colors[(src[x / 2] >> (x % 2 ? 0 : 4)) & 0xF]; break;
          case 8: dst[x] = colors[src[x]]; break;
          default: dst[x] = Pixel(src[x * 3 + 2], src[x * 3 + 1], src[x * 3]); break;
        }
      }
    }
    cairo_surface_mark_dirty(bitmap->surface);
  }
  return GdiObjectTable::Instance().Adopt(std::move(bitmap));
}

bool BitBlt(HDC dest, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
            HDC source, std::int32_t sourceX, std::int32_t sourceY, std::uint32_t rop) {
  DeviceContext* to = LiveDC(dest);
  DeviceContext* from = LiveDC(source);
  if (to == nullptr || from == nullptr || rop != SRCCOPY) return false;
  DrawCall call;
  call.kind = DrawCall::Kind::BitBlt;
  call.at = POINT{x, y};
  call.size = SIZE{width, height};
  call.mapMode = to->mapMode;
  // Recorded before the source's pixels are looked at, so a recording context keeps the call even
  // when false is returned below.
  to->Record(call);
  cairo_surface_t* pixels = from->Pixels();
  if (pixels == nullptr) return false;
  cairo_t* cr = to->Target();
  // A destination without a target is no failure; there is just nothing to paint.
  if (cr == nullptr) return true;
  // Corners and sizes are rounded to whole pixels, so that source and destination pixels line up.
  // The sign of a size is dropped: the area extends right and down from the corner.
  const double dx = std::round(to->DeviceX(x));
  const double dy = std::round(to->DeviceY(y));
  const double w = std::round(std::fabs(to->DeviceWidth(width)));
  const double h = std::round(std::fabs(to->DeviceHeight(height)));
  const double sx = std::round(from->DeviceX(sourceX)) + from->pixelOriginX;
  const double sy = std::round(from->DeviceY(sourceY)) + from->pixelOriginY;
  cairo_surface_flush(pixels);
  cairo_save(cr);
  cairo_rectangle(cr, dx, dy, w, h);
  cairo_clip(cr);
  // The offset places the whole surface so that its pixel (sx, sy) lands on (dx, dy): with dx =
  // 100 and sx = 10 its left edge lies at 90. The clip keeps the rest out.
  cairo_set_source_surface(cr, pixels, dx - sx, dy - sy);
  // The filter belongs to the pattern made by the line above, so it must be set after it. Nearest
  // copies pixel values without blending neighbours.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
  return true;
}

}  // namespace platform
