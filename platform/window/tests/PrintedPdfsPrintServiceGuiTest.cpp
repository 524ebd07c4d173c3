// The tests' own print service: what a test printed leaves no file behind,
// whatever the test came to.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/PrintService.h"

namespace {

namespace fs = std::filesystem;
using namespace platform::testing;

int PdfsWrittenSince(const fs::path& folder, fs::file_time_type since) {
  int count = 0;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error))
    if (entry.path().extension() == ".pdf" && entry.last_write_time(error) >= since) ++count;
  return count;
}

// A test that fails between printing and its wait never sees its file.
TEST(PrintService, AJobNoWaitSawIsRemovedWithThePrintedPdfs) {
  if (const std::string why = PrintServiceMissing(); !why.empty()) GTEST_SKIP() << why;
  const fs::path folder = std::getenv("DIALVEX_PRINT_PDF_DIR");
  const fs::path text = fs::temp_directory_path() / ("dialvex-unwaited-" + std::to_string(::getpid()) + ".txt");
  std::ofstream(text) << "A page no test waits for.\n";
  const fs::file_time_type before = fs::file_time_type::clock::now();
  {
    PrintedPdfs pdfs;
    ASSERT_TRUE(PrintServiceCommand("lp -d " + std::string(kPdfPrinterOne) + " -t unwaited " + text.string()));
  }
  fs::remove(text);
  // The job is done by now, its file written and gone.
  std::string pending = "?";
  for (int i = 0; i < 400 && !pending.empty(); ++i) {
    if (!PrintServiceCommand("lpstat -o", &pending)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(pending.empty());
  EXPECT_EQ(FinishedJobs(kPdfPrinterOne).size(), 1u);
  EXPECT_EQ(PdfsWrittenSince(folder, before), 0);
}

}  // namespace
