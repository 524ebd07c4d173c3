// Builds device-independent bitmaps in memory: an info block and a pixel
// block, as a BMP file holds them, from a picture given as colours.
#pragma once

#include <cstdint>
#include <vector>

#include "StoredBytes.h"
#include "platform/GdiTypes.h"

namespace drawtest {

struct Dib {
  std::vector<std::uint8_t> info;  // header and colour table
  std::vector<std::uint8_t> bits;  // rows padded to 32 bits
};

// Pixels[y][x] are colour-table indexes for 1, 4 and 8 bits and COLORREFs
// for 24 bits; row 0 is the top of the picture.
Dib MakeDib(int depth, const std::vector<std::vector<std::uint32_t>>& pixels,
            const std::vector<platform::COLORREF>& palette, bool topDown = false);

// A whole BMP file: the 14-byte file header, then the info and pixel blocks.
std::vector<std::uint8_t> MakeBmpFile(const Dib& dib);

using ::PutDword;
using ::PutWord;

}  // namespace drawtest
