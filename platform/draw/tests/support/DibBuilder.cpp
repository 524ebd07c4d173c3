/*
 * Lays out an uncompressed bitmap by hand, byte by byte, so a test can state a picture as rows of
 * numbers. MakeDib fills the 40-byte header and colour table, then packs the pixels; MakeBmpFile
 * puts a file header before those two blocks. The picture needs at least one row, and the first
 * row sets the width.
 */
#include "DibBuilder.h"

namespace drawtest {

Dib MakeDib(int depth, const std::vector<std::vector<std::uint32_t>>& pixels,
            const std::vector<platform::COLORREF>& palette, bool topDown) {
  const int height = static_cast<int>(pixels.size());
  const int width = static_cast<int>(pixels[0].size());
  Dib dib;
  dib.info.assign(40 + palette.size() * 4, 0);
  PutDword(dib.info, 0, 40);
  PutDword(dib.info, 4, width);
  // A negative height marks rows stored from the top down; a positive one means the bottom row
  // comes first.
  PutDword(dib.info, 8, static_cast<std::uint32_t>(topDown ? -height : height));
  PutWord(dib.info, 12, 1);
  PutWord(dib.info, 14, static_cast<std::uint16_t>(depth));
  PutDword(dib.info, 32, static_cast<std::uint32_t>(palette.size()));
  for (std::size_t i = 0; i < palette.size(); ++i) {
    dib.info[40 + i * 4] = platform::GetBValue(palette[i]);
    dib.info[40 + i * 4 + 1] = platform::GetGValue(palette[i]);
    dib.info[40 + i * 4 + 2] = platform::GetRValue(palette[i]);
  }
  // Rounds a row up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
  // units, 16 bytes.
  const std::size_t stride = ((width * depth + 31) / 32) * 4;
  dib.bits.assign(stride * height, 0);
  for (int y = 0; y < height; ++y) {
    const int row = topDown ? y : height - 1 - y;
    std::uint8_t* out = dib.bits.data() + row * stride;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t v = pixels[y][x];
      switch (depth) {
        // The leftmost pixel takes the highest bit: x = 10 goes to bit 5 of byte 1.
        case 1: out[x / 8] |= (v & 1) << (7 - x % 8); break;
        case 4: out[x / 2] |= (v & 0xF) << (x % 2 ? 0 : 4); break;
        case 8: out[x] = v & 0xFF; break;
        default:
          out[x * 3] = platform::GetBValue(v);
          out[x * 3 + 1] = platform::GetGValue(v);
          out[x * 3 + 2] = platform::GetRValue(v);
      }
    }
  }
  PutDword(dib.info, 20, static_cast<std::uint32_t>(dib.bits.size()));
  return dib;
}

std::vector<std::uint8_t> MakeBmpFile(const Dib& dib) {
  std::vector<std::uint8_t> file(14, 0);
  file[0] = 'B';
  file[1] = 'M';
  const std::size_t offBits = 14 + dib.info.size();
  PutDword(file, 2, static_cast<std::uint32_t>(offBits + dib.bits.size()));
  PutDword(file, 10, static_cast<std::uint32_t>(offBits));
  file.insert(file.end(), dib.info.begin(), dib.info.end());
  file.insert(file.end(), dib.bits.begin(), dib.bits.end());
  return file;
}

}  // namespace drawtest
