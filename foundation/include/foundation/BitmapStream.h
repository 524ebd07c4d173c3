// Reading a Windows BMP file into a device bitmap: the large buffered file
// stream and the bitmap file stream on it.
//
// Use: construct on the file name with stOpenRead, LoadBitmap once for a
// device context, then CheckStream on the stream to report a failed open
// or read; the bitmap belongs to the caller, who deletes it.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/BufStream.h"
#include "platform/GdiTypes.h"

// The buffered file stream with a 32768-byte buffer.
class TLargeBufStream : public platform::TBufStream {
 public:
  static constexpr std::size_t kBufferSize = 32768;
  TLargeBufStream(std::string_view fileName, std::uint16_t mode)
      : platform::TBufStream(fileName, mode, kBufferSize) {}
};

class TBitmapStream : public TLargeBufStream {
 public:
  using TLargeBufStream::TLargeBufStream;

  // Pixel data is read in pieces of at most this many bytes.
  static constexpr std::int32_t kChunkSize = 32768;
  // Pixel data beyond this is refused as absurd (no bitmap). A fuzzing
  // build takes a smaller limit so that each input stays quick.
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
  static constexpr std::int32_t kMaxImageSize = 4 * 1024 * 1024;
#else
  static constexpr std::int32_t kMaxImageSize = 64 * 1024 * 1024;
#endif

  // Reads the file from the current position (its start) and makes a device
  // bitmap for Dc; nullptr when the file is not a bitmap this reader takes.
  // A file that ends inside its pixel data still gives a bitmap, its missing
  // rows black; the stream's status tells of the short read.
  platform::HBITMAP LoadBitmap(platform::HDC dc);
  // Reads Size bytes into Buf in chunks of kChunkSize; after a failed read
  // the rest of the block is zeros.
  void ReadHuge(std::uint8_t* buf, std::int32_t size);

  // What the last LoadBitmap read.
  const std::uint8_t* FileHeader() const { return fileHeader_; }
  std::uint16_t InfoSize() const { return infoSize_; }
  std::int32_t ImageSize() const { return imageSize_; }
  std::int32_t BitCount() const { return bitCount_; }
  std::int16_t Width() const { return width_; }
  std::int16_t Height() const { return height_; }

 private:
  platform::HBITMAP bitmap_ = nullptr;
  std::uint8_t fileHeader_[14] = {};
  std::int32_t imageSize_ = 0;
  std::int32_t bitCount_ = 0;
  std::int16_t width_ = 0;
  std::int16_t height_ = 0;
  std::uint16_t infoSize_ = 0;
};
