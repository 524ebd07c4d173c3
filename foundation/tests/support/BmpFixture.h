// BMP files made by the tests: a picture of a given depth and size, its
// bytes open to damage before it is written to a scratch file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "StoredBytes.h"

namespace bmptest {

// A Width x Height picture of Depth bits (1, 4, 8 or 24) whose pixel (x, y),
// y counted from the top, has colour-table index (x + y) mod the table size
// (24 bits: red x, green y, blue 0x80). biSizeImage is 0 unless asked.
std::vector<std::uint8_t> MakeBmp(int width, int height, int depth, bool writeSizeImage = false);

// Offsets of the fields in a whole file.
inline constexpr std::size_t kOffBits = 10;
inline constexpr std::size_t kInfoSize = 14;
inline constexpr std::size_t kWidth = 18;
inline constexpr std::size_t kHeight = 22;
inline constexpr std::size_t kBitCount = 28;
inline constexpr std::size_t kSizeImage = 34;

using ::PutDword;
using ::PutWord;

// Writes Bytes to a new file Name in Dir; answers its path.
std::string WriteScratchFile(const ScratchDir& dir, const std::string& name,
                             const std::vector<std::uint8_t>& bytes);

}  // namespace bmptest
