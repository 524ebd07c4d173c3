/*
 * Builds an uncompressed BMP file in memory, headers, colour table and pixels, and writes byte
 * vectors to scratch files. Because the two steps are separate, a test can alter the bytes in
 * between.
 */
#include "BmpFixture.h"

#include <cstdio>
#include <string>

namespace bmptest {

std::vector<std::uint8_t> MakeBmp(int width, int height, int depth, bool writeSizeImage) {
  const int colors = depth <= 8 ? 1 << depth : 0;
  // Rows are padded to whole groups of 4 bytes: 3 pixels of 24 bits are 72 bits, which take 12
  // bytes.
  const std::size_t stride = ((static_cast<std::size_t>(width) * depth + 31) / 32) * 4;
  const std::size_t offBits = 14 + 40 + colors * 4;
  std::vector<std::uint8_t> f(offBits + stride * height, 0);
  f[0] = 'B';
  f[1] = 'M';
  PutDword(f, 2, static_cast<std::uint32_t>(f.size()));
  PutDword(f, kOffBits, static_cast<std::uint32_t>(offBits));
  PutDword(f, kInfoSize, 40);
  PutDword(f, kWidth, width);
  PutDword(f, kHeight, height);
  PutWord(f, 26, 1);
  PutWord(f, kBitCount, static_cast<std::uint16_t>(depth));
  if (writeSizeImage) PutDword(f, kSizeImage, static_cast<std::uint32_t>(stride * height));
  for (int i = 0; i < colors; ++i) {  // a grey ramp, distinct per index
    // 16 colours give steps of 16 from 0 to 240; two colours give 0 and 255.
    const std::uint8_t v = static_cast<std::uint8_t>(colors == 2 ? i * 255 : i * (256 / colors));
    f[54 + i * 4] = v;
    f[54 + i * 4 + 1] = v;
    f[54 + i * 4 + 2] = v;
  }
  for (int y = 0; y < height; ++y) {
    // Rows are stored from the bottom up, so y = 0 is the last one.
    std::uint8_t* row = f.data() + offBits + (height - 1 - y) * stride;
    for (int x = 0; x < width; ++x) {
      const unsigned index = colors ? (x + y) % colors : 0;
      switch (depth) {
        // The leftmost pixel takes the highest bits. Or-ing works because the buffer starts as
        // zeros.
        case 1: row[x / 8] |= index << (7 - x % 8); break;
        case 4: row[x / 2] |= index << (x % 2 ? 0 : 4); break;
        case 8: row[x] = static_cast<std::uint8_t>(index); break;
        default:
          row[x * 3] = 0x80;
          row[x * 3 + 1] = static_cast<std::uint8_t>(y);
          row[x * 3 + 2] = static_cast<std::uint8_t>(x);
      }
    }
  }
  return f;
}

std::string WriteScratchFile(const ScratchDir& dir, const std::string& name,
                             const std::vector<std::uint8_t>& bytes) {
  const std::string path = dir.File(name);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f != nullptr) {
    // Opening has already created the file, so no bytes leave an empty one.
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  return path;
}

}  // namespace bmptest
