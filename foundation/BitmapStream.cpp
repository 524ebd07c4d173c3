/*
 * Reads a BMP image from the stream and makes a device bitmap of it. The 14-byte file header comes
 * first, then everything up to the pixel data, then the pixels in chunks; the last two blocks go
 * to CreateDIBitmap together. A wrong signature, a short info block, an unusable image size or a
 * failed allocation gives null.
 */
#include "foundation/BitmapStream.h"

#include <cstring>
#include <memory>
#include <new>
#include <span>

#include "foundation/NumericUtil.h"
#include "platform/Gdi.h"

namespace {

// Low byte first, whatever the machine's own order: the bytes 42 4D give 0x4D42.
std::uint16_t Word(const std::uint8_t* b) { return static_cast<std::uint16_t>(b[0] | (b[1] << 8)); }
std::uint32_t Dword(const std::uint8_t* b) {
  return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
         (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

constexpr std::uint16_t kBitmapMagic = 0x4D42;  // "BM"
constexpr std::size_t kFileHeaderSize = 14;

}  // namespace

platform::HBITMAP TBitmapStream::LoadBitmap(platform::HDC dc) {
  bitmap_ = nullptr;
  Read(fileHeader_, sizeof fileHeader_);
  if (Word(fileHeader_) != kBitmapMagic) return nullptr;

  // Offset 10 holds where the pixels start, counted from the file's first byte. With 256 colours
  // that is 1078, and 1078 - 14 = 1064 covers the 40-byte header and 1024 bytes of colour table.
  infoSize_ = static_cast<std::uint16_t>(Dword(fileHeader_ + 10) - kFileHeaderSize);
  std::unique_ptr<std::uint8_t[]> info(new (std::nothrow) std::uint8_t[infoSize_ ? infoSize_ : 1]);
  if (!info) return nullptr;
  Read(info.get(), infoSize_);

  // The fields below lie inside a 40-byte header; a shorter block holds
  // none of them and gives no bitmap.
  if (infoSize_ < platform::kBitmapInfoHeaderSize) return nullptr;
  bitCount_ = Word(info.get() + 14);
  imageSize_ = static_cast<std::int32_t>(Dword(info.get() + 20));
  width_ = static_cast<std::int16_t>(Dword(info.get() + 4) & 0xFFFF);
  height_ = static_cast<std::int16_t>(Dword(info.get() + 8) & 0xFFFF);
  // The format lets an uncompressed image leave its size as 0, so it is worked out from the
  // dimensions. A size out of range becomes -1, which the check below refuses.
  if (imageSize_ == 0) {
    // Width x BitCount fits 32 bits (at most 32768 x 65535); the product
    // with the height may not.
    const std::int64_t size =
        static_cast<std::int64_t>(height_) * BytesPerScanLine(std::int32_t{width_} * bitCount_);
    imageSize_ = size > kMaxImageSize || size < 0 ? -1 : static_cast<std::int32_t>(size);
  }
  // Must come before the allocation, which takes this file-supplied number as its length.
  if (imageSize_ <= 0 || imageSize_ > kMaxImageSize) return nullptr;

  std::unique_ptr<std::uint8_t[]> bits(new (std::nothrow) std::uint8_t[imageSize_]);
  if (!bits) return nullptr;
  ReadHuge(bits.get(), imageSize_);

  bitmap_ = platform::CreateDIBitmap(
      dc, std::span<const std::uint8_t>(info.get(), infoSize_), platform::CBM_INIT,
      std::span<const std::uint8_t>(bits.get(), static_cast<std::size_t>(imageSize_)),
      platform::DIB_RGB_COLORS);
  return bitmap_;
}

// Reads at most kChunkSize bytes at a time; two and a half chunks take three passes. After a
// failure the loop goes on and clears the remainder, so the caller never sees uninitialized bytes.
void TBitmapStream::ReadHuge(std::uint8_t* buf, std::int32_t size) {
  for (std::int32_t done = 0; done < size;) {
    const std::int32_t chunk = size - done < kChunkSize ? size - done : kChunkSize;
    if (Status() == platform::stOk) {
      Read(buf + done, static_cast<std::size_t>(chunk));
    } else {
      std::memset(buf + done, 0, static_cast<std::size_t>(chunk));  // as a failed read gives
    }
    done += chunk;
  }
}
