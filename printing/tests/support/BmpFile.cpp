/*
 * Builds a complete uncompressed 24-bit BMP in memory, headers first and pixels after, then writes
 * it to disk in one call.
 */
#include "BmpFile.h"

#include <fstream>
#include <vector>

void WriteBmp24(const std::string& path, int width, int height,
                const std::function<std::uint32_t(int x, int y)>& pixel) {
  // BMP rows are padded to a multiple of four bytes: width 3 needs 9 bytes of pixels, and (9 + 3)
  // / 4 * 4 gives 12.
  const int row = (width * 3 + 3) / 4 * 4;
  // The zero fill supplies the row padding and the header fields not set below.
  std::vector<unsigned char> f(54 + static_cast<std::size_t>(row) * height, 0);
  // Stores the low bytes of v, lowest first, the byte order BMP headers need on any host.
  auto put = [&](std::size_t at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) f[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  f[0] = 'B';
  f[1] = 'M';
  put(2, static_cast<std::uint32_t>(f.size()), 4);
  put(10, 54, 4);                     // pixels after the two headers
  put(14, 40, 4);                     // the info header's size
  put(18, static_cast<std::uint32_t>(width), 4);
  put(22, static_cast<std::uint32_t>(height), 4);
  put(26, 1, 2);                      // planes
  put(28, 24, 2);                     // bits per pixel
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint32_t rgb = pixel(x, y);
      // Rows run bottom-up, each pixel blue, green, red.
      unsigned char* p = &f[54 + static_cast<std::size_t>(height - 1 - y) * row + x * 3];
      p[0] = static_cast<unsigned char>(rgb);
      p[1] = static_cast<unsigned char>(rgb >> 8);
      p[2] = static_cast<unsigned char>(rgb >> 16);
    }
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(f.data()),
                                              static_cast<std::streamsize>(f.size()));
}
