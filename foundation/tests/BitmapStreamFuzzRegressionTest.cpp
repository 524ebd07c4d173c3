// Every input the bitmap stream fuzzer ever crashed on or flagged, read again
// on each test run: each must give a bitmap or none, within its blocks.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/BitmapStream.h"
#include "platform/Gdi.h"

namespace {

TEST(BitmapStreamFuzzRegressions, EveryKeptInputReadsCleanly) {
  const std::filesystem::path folder = std::filesystem::path(DIALVEX_TEST_DATA) / "bitmap-fuzz";
  platform::HDC memory = platform::CreateCompatibleDC(nullptr);
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().filename() == "README") continue;
    SCOPED_TRACE(entry.path().filename().string());
    TBitmapStream stream(entry.path().string(), platform::stOpenRead);
    platform::HBITMAP bitmap = stream.LoadBitmap(memory);
    if (bitmap != nullptr) {
      EXPECT_TRUE(platform::DeleteObject(bitmap));
    }
    ++inputs;
  }
  EXPECT_GT(inputs, 0);
  platform::DeleteDC(memory);
}

}  // namespace
