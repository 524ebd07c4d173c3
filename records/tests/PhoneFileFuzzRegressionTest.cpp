// Every input the phone book file fuzzer kept (crashes, leaks, and inputs
// that reach the load's failure paths), read again on each test run: each
// gives a phone book or none, and a phone book saves, loads and saves
// again to the same bytes.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/MessageBoxRecorder.h"
#include "support/RecordsFixture.h"

namespace {

TEST(PhoneFileFuzzRegressions, EveryKeptInputLoadsCleanly) {
  RegisterAllStreamTypes();
  platform::MessageBoxRecorder boxes;
  const std::filesystem::path folder = std::filesystem::path(DIALVEX_TEST_DATA) / "phone-file-fuzz";
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".dat") continue;
    SCOPED_TRACE(entry.path().filename().string());
    std::unique_ptr<TPhoneFile> book = LoadBytes(ReadTestFile("phone-file-fuzz/" + entry.path().filename().string()));
    if (book != nullptr) {
      Bytes saved = SavedBytes(*book);
      book.reset();
      std::unique_ptr<TPhoneFile> again = LoadBytes(saved);
      ASSERT_NE(again, nullptr);
      EXPECT_EQ(HexOf(SavedBytes(*again)), HexOf(saved));
    }
    ++inputs;
  }
  EXPECT_GT(inputs, 0);
}

}  // namespace
