/*
 * Checks that TBitmapStream turns bitmap files into GDI bitmaps of the right size and colours, and
 * gives null for files that are no bitmaps or whose headers contradict themselves. Most tests
 * build a file in memory with MakeBmp, let the fixture write it to a scratch directory and load
 * it, then read pixels back by drawing the result on a raster page. The stream's status is checked
 * apart from the bitmap, since a load can give a bitmap together with a read error, or no bitmap
 * and no error. A test that gets a bitmap owns it and deletes it.
 */
#include "foundation/BitmapStream.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Gdi.h"
#include "platform/RasterPage.h"
#include "support/BmpFixture.h"

namespace {

using namespace platform;
using bmptest::MakeBmp;
using bmptest::PutWord;
using bmptest::PutDword;

// googletest makes a new fixture for each test, so the device context, the scratch directory and
// the file counter start afresh. memory_ is valid only between SetUp and TearDown; both Load and
// PixelOf need it.
class BitmapFiles : public ::testing::Test {
 protected:
  void SetUp() override { memory_ = CreateCompatibleDC(nullptr); }
  void TearDown() override { DeleteDC(memory_); }
  // Loads Bytes through a scratch file; Stream keeps the reader for checks.
  HBITMAP Load(const std::vector<std::uint8_t>& bytes, std::unique_ptr<TBitmapStream>& stream) {
    // Each load gets its own name (1.bmp, 2.bmp, ...). When a test loads twice into the same
    // pointer, the old reader is still open while the new file is written, so a shared name would
    // change the file under it.
    const std::string path = bmptest::WriteScratchFile(dir_, std::to_string(++files_) + ".bmp", bytes);
    stream = std::make_unique<TBitmapStream>(path, stOpenRead);
    return stream->LoadBitmap(memory_);
  }
  // For tests that look only at the bitmap: the reader is gone on return, and the caller owns the
  // bitmap.
  HBITMAP Load(const std::vector<std::uint8_t>& bytes) {
    std::unique_ptr<TBitmapStream> stream;
    return Load(bytes, stream);
  }
  // The colour at (x, y) of Bitmap, copied unscaled onto a raster page.
  COLORREF PixelOf(HBITMAP bitmap, int x, int y) {
    BITMAP info;
    GetObject(bitmap, info);
    PageGeometry g;
    g.dpiX = g.dpiY = 96;
    g.paperWidth = info.bmWidth;
    g.paperHeight = info.bmHeight;
    // The page is exactly as large as the bitmap and printable to its edges, so paper pixel (x, y)
    // is bitmap pixel (x, y).
    g.printable = RECT{0, 0, g.paperWidth, g.paperHeight};
    HDC page = CreateRasterPageDC(g);
    HBITMAP old = SelectObject(memory_, bitmap);
    BitBlt(page, 0, 0, info.bmWidth, info.bmHeight, memory_, 0, 0, SRCCOPY);
    // GDI does not delete a bitmap that is selected into a device context, so it must leave
    // memory_ before the caller's DeleteObject.
    SelectObject(memory_, old);
    const COLORREF c = GetPaperPixel(page, x, y);
    DeleteDC(page);
    return c;
  }
  HDC memory_ = nullptr;
  ScratchDir dir_{"bmp"};
  int files_ = 0;
};

TEST_F(BitmapFiles, EachDepthGivesItsPixelsAtItsSize) {
  for (int depth : {1, 4, 8, 24}) {
    SCOPED_TRACE(depth);
    std::unique_ptr<TBitmapStream> stream;
    // 37 pixels fill no whole number of 32-bit words at any of these depths, so each row ends in
    // padding: at 24 bits, 111 bytes take 112.
    HBITMAP bitmap = Load(MakeBmp(37, 9, depth), stream);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(stream->Status(), stOk);
    BITMAP info;
    ASSERT_TRUE(GetObject(bitmap, info));
    EXPECT_EQ(info.bmWidth, 37);
    EXPECT_EQ(info.bmHeight, 9);
    for (auto [x, y] : {std::pair{0, 0}, {36, 0}, {5, 3}, {36, 8}, {0, 8}}) {
      COLORREF want;
      if (depth == 24) {
        want = RGB(x, y, 0x80);
      } else {
        const int colors = 1 << depth;
        const int index = (x + y) % colors;
        // The expected palettes are grey ramps: 2 colours give 0 and 255, 16 go in steps of 16,
        // 256 in steps of 1. At 4 bits, pixel (36, 8) has index 44 % 16 = 12 and so the grey 192.
        const int v = colors == 2 ? index * 255 : index * (256 / colors);
        want = RGB(v, v, v);
      }
      EXPECT_EQ(PixelOf(bitmap, x, y), want) << x << "," << y;
    }
    DeleteObject(bitmap);
  }
}

TEST_F(BitmapFiles, ImageSizeComesFromTheRowsWhenTheHeaderGivesNone) {
  struct Case { int width, height, depth; std::int32_t imageSize; } cases[] = {
      {100, 50, 24, 15000},  // 50 rows of 300 bytes
      {33, 4, 1, 32},        // 33 pixels of 1 bit take 8 bytes a row
      {333, 100, 24, 100000},  // read in chunks of 32768, 32768, 32768 and 1696
  };
  for (const Case& c : cases) {
    std::unique_ptr<TBitmapStream> stream;
    HBITMAP bitmap = Load(MakeBmp(c.width, c.height, c.depth), stream);
    ASSERT_NE(bitmap, nullptr);
    // The size is the padded row times the height: 333 pixels of 3 bytes are 999, padded to 1000,
    // and 100 rows make 100000.
    EXPECT_EQ(stream->ImageSize(), c.imageSize);
    EXPECT_EQ(stream->Width(), c.width);
    EXPECT_EQ(stream->Height(), c.height);
    EXPECT_EQ(stream->BitCount(), c.depth);
    // Red holds only the low 8 bits of x, hence the mask: at x = 332 it is 76.
    if (c.depth == 24) {
      // The top row is the last one in the file, beyond the third chunk.
      EXPECT_EQ(PixelOf(bitmap, c.width - 1, 0), RGB((c.width - 1) & 0xFF, 0, 0x80));
      EXPECT_EQ(PixelOf(bitmap, 7, c.height - 1), RGB(7, c.height - 1, 0x80));
    }
    DeleteObject(bitmap);
  }
}

TEST_F(BitmapFiles, ReadHugeFillsTheWholeBlockAcrossChunks) {
  std::vector<std::uint8_t> bytes(100000);
  // i * 7 alone repeats every 256 bytes. The second term makes byte 65536 a 1 where byte 0 is 0,
  // so an offset that wrapped at 64K would show.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 65536);
  TBitmapStream stream(bmptest::WriteScratchFile(dir_, "huge", bytes), stOpenRead);
  std::vector<std::uint8_t> block(100000, 0xEE);
  stream.ReadHuge(block.data(), 100000);
  EXPECT_EQ(stream.Status(), stOk);
  EXPECT_EQ(block, bytes);
}

TEST_F(BitmapFiles, NotABitmapGivesNoBitmap) {
  std::unique_ptr<TBitmapStream> stream;
  const std::string text = "Dear John,\r\nthis is a letter, not a picture.\r\n";
  EXPECT_EQ(Load(std::vector<std::uint8_t>(text.begin(), text.end()), stream), nullptr);
  EXPECT_EQ(stream->Status(), stOk);  // it could be read: nothing to report
  EXPECT_EQ(Load({}, stream), nullptr);  // empty
  EXPECT_EQ(stream->Status(), stReadError);

  TBitmapStream missing("/nonexistent/dir/X.BMP", stOpenRead);
  EXPECT_EQ(missing.LoadBitmap(memory_), nullptr);
  EXPECT_EQ(missing.Status(), stInitError);
  EXPECT_EQ(missing.ErrorInfo(), 3);
}

TEST_F(BitmapFiles, AFileEndingInsideItsPixelsGivesABitmapAndAReadError) {
  // 60000 bytes of rows: the first chunk of 32768 is whole, the second ends
  // early and reads as zeros, as a failed read does.
  std::vector<std::uint8_t> file = MakeBmp(200, 100, 24);
  // Only the last three rows of 600 bytes go, but the whole second chunk then counts as unread.
  // The first 32768 bytes hold 54 full rows, y = 99 up to y = 46; rows 44 to 0 come out as zeros.
  file.resize(file.size() - 3 * 600);
  std::unique_ptr<TBitmapStream> stream;
  HBITMAP bitmap = Load(file, stream);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(stream->Status(), stReadError);
  EXPECT_EQ(PixelOf(bitmap, 4, 99), RGB(4, 99, 0x80));  // bottom rows come first
  EXPECT_EQ(PixelOf(bitmap, 4, 0), RGB(0, 0, 0));       // missing rows are zeros
  DeleteObject(bitmap);
}

TEST_F(BitmapFiles, MalformedHeadersGiveNoBitmap) {
  struct Case {
    const char* name;
    void (*damage)(std::vector<std::uint8_t>&);
  } cases[] = {
      {"info block shorter than the header",
       [](std::vector<std::uint8_t>& f) { PutDword(f, bmptest::kOffBits, 14 + 24); }},
      {"offset before the info block",
       [](std::vector<std::uint8_t>& f) { PutDword(f, bmptest::kOffBits, 4); }},
      {"offset 0", [](std::vector<std::uint8_t>& f) { PutDword(f, bmptest::kOffBits, 0); }},
      {"colour table cut by the offset",
       [](std::vector<std::uint8_t>& f) { PutDword(f, bmptest::kOffBits, 14 + 40 + 16); }},
      {"old 12-byte header", [](std::vector<std::uint8_t>& f) {
         // BITMAPCOREHEADER: size 12, 16-bit width and height, planes, bits.
         PutDword(f, bmptest::kInfoSize, 12);
         PutWord(f, 18, 16);
         PutWord(f, 20, 16);
         PutWord(f, 22, 1);
         PutWord(f, 24, 8);
       }},
      {"biSizeImage smaller than the rows",
       [](std::vector<std::uint8_t>& f) { PutDword(f, bmptest::kSizeImage, 100); }},
      {"negative biSizeImage",
       [](std::vector<std::uint8_t>& f) { PutDword(f, bmptest::kSizeImage, 0x80000000); }},
      {"absurd biSizeImage",
       [](std::vector<std::uint8_t>& f) { PutDword(f, bmptest::kSizeImage, 0x7FFFFFFF); }},
      {"absurd width and height", [](std::vector<std::uint8_t>& f) {
         PutDword(f, bmptest::kWidth, 30000);
         PutDword(f, bmptest::kHeight, 30000);
       }},
      {"width beyond 16 bits", [](std::vector<std::uint8_t>& f) {
         PutDword(f, bmptest::kWidth, 0x10010);  // the low 16 bits say 16
       }},
      {"top-down rows without a size",
       [](std::vector<std::uint8_t>& f) { PutDword(f, bmptest::kHeight, static_cast<std::uint32_t>(-16)); }},
      {"0 bits per pixel", [](std::vector<std::uint8_t>& f) { PutWord(f, bmptest::kBitCount, 0); }},
      {"32 bits per pixel", [](std::vector<std::uint8_t>& f) { PutWord(f, bmptest::kBitCount, 32); }},
      {"compressed", [](std::vector<std::uint8_t>& f) { PutDword(f, 30, 1); }},
  };
  for (const Case& c : cases) {
    // Each case damages a fresh, valid file, so one fault cannot hide another. Its 16 rows of 16
    // bytes need 256 bytes, which is why a biSizeImage of 100 is too small.
    std::vector<std::uint8_t> file = MakeBmp(16, 16, 8);
    c.damage(file);
    EXPECT_EQ(Load(file), nullptr) << c.name;
  }
}

}  // namespace
