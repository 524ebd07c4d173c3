// A 24-bit BMP file for the envelope tests' bitmap setting.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Writes a Width x Height picture; Pixel(x, y), y from the top, gives each
// pixel's colour as 0xRRGGBB.
void WriteBmp24(const std::string& path, int width, int height,
                const std::function<std::uint32_t(int x, int y)>& pixel);
