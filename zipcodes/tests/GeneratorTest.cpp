// The build-time table generator refuses every data file that the table
// formats cannot hold, with a message that says where.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The status is the generator's exit code, or -1 when the pipe could not be opened or the command
// did not exit normally. The output holds stdout and stderr together.
struct GeneratorRun {
  int status;
  std::string output;
};

class Generator : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time apart. Tests within one process
    // get the same path, so TearDown must empty it before the next test.
    dir_ = fs::temp_directory_path() / ("zipgen-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // May be called repeatedly in one test: the input is overwritten each time, but a table file
  // from an earlier successful run stays.
  GeneratorRun Generate(const std::string& data) {
    fs::path in = dir_ / "zipcodes.txt";
    // The temporary stream closes at the end of this statement, so the data is on file before the
    // generator starts. Binary mode keeps "\r\n" as given.
    std::ofstream(in, std::ios::binary) << data;
    // Failure messages go to stderr and popen reads only stdout, hence the 2>&1.
    std::string command = std::string("'") + ZIP_GENERATOR + "' '" + in.string() + "' '" +
                          Output().string() + "' 2>&1";
    GeneratorRun run{-1, ""};
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buf[512];
    while (std::fgets(buf, sizeof buf, pipe) != nullptr) run.output += buf;
    int status = ::pclose(pipe);
    // pclose gives a wait status, not an exit code, so it has to be decoded first.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }

  fs::path Output() const { return dir_ / "ZipDatabase.cpp"; }

 private:
  fs::path dir_;
};

// Distinct names of capitals: "TOWN A", "TOWN B", ..., "TOWN AA", ...
std::string TownName(int i) {
  std::string letters;
  // Counts in letters without a zero digit, hence the n - 1: i = 25 gives "Z"; i = 26 gives n =
  // 27, then 1, so "AA". No two numbers share a name.
  for (int n = i + 1; n > 0; n = (n - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
  return "TOWN " + letters;
}

// Every row gets its own ZIP code and its own name, so count is also the number of city records.
// The range must stay within five digits and clear of other rows in the file.
std::string Cities(const char* state, int count, int firstZip) {
  std::string data;
  for (int i = 0; i < count; ++i) {
    char zip[8];
    std::snprintf(zip, sizeof zip, "%05d", firstZip + i);
    data += std::string(zip) + "\t" + state + "\t" + TownName(i) + "\n";
  }
  return data;
}

TEST_F(Generator, WritesTablesForAGoodFile) {
  // The last row ends in "\r\n"; unless the carriage return is dropped, its city would be refused.
  GeneratorRun run = Generate("# a comment\n\n00501\tNY\tHOLTSVILLE\n10001\tNY\tNEW YORK\n10002\tNY\tNEW YORK\r\n");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("3 ZIP codes, 2 city records"), std::string::npos) << run.output;
  EXPECT_TRUE(fs::exists(Output()));
}

TEST_F(Generator, RefusesBadLines) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"1234\tNY\tX", "is not five digits"},
      {"1234a\tNY\tX", "is not five digits"},
      {"00000\tNY\tX", "00000 stands for no ZIP code"},
      {"10001 NY X", "expected ZIP<TAB>STATE<TAB>CITY"},
      {"10001\tNY\tX\tY", "expected ZIP<TAB>STATE<TAB>CITY"},
      {"10001\tZZ\tX", "\"ZZ\" is not a state code"},
      {"10001\t..\tX", "\"..\" is not a state code"},
      {"10001\tny\tX", "\"ny\" is not a state code"},
      {"10001\tNYC\tX", "\"NYC\" is not a state code"},
      {"10001\tAE\tAPO", "\"AE\" is not a state code"},
      {"10001\tNY\tNew York", "is not 1 to 19 capitals"},
      {"10001\tNY\tNEW  YORK", "is not 1 to 19 capitals"},
      {"10001\tNY\t NEW YORK", "is not 1 to 19 capitals"},
      {"10001\tNY\tNEW YORK ", "is not 1 to 19 capitals"},
      {"10001\tNY\tWINSTON-SALEM", "is not 1 to 19 capitals"},
      {"10001\tNY\t", "is not 1 to 19 capitals"},
      {"10001\tNY\tABCDEFGHIJKLMNOPQRST", "is not 1 to 19 capitals"},
  };
  for (const Case& c : cases) {
    GeneratorRun run = Generate(std::string("00501\tNY\tHOLTSVILLE\n") + c.line + "\n");
    EXPECT_EQ(run.status, 1) << c.line;
    EXPECT_NE(run.output.find(":2: "), std::string::npos) << c.line << ": " << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.line << ": " << run.output;
    // This holds only because no run in this test succeeds and leaves a file.
    EXPECT_FALSE(fs::exists(Output())) << c.line;
  }
}

TEST_F(Generator, RefusesARepeatedZipCode) {
  // The repeat names another state and city: the ZIP code alone decides.
  GeneratorRun run = Generate("10001\tNY\tNEW YORK\n10002\tNY\tNEW YORK\n10001\tNJ\tNEWARK\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find(":3: ZIP code 10001 repeats (first on line 1)"), std::string::npos) << run.output;
}

TEST_F(Generator, StateRecordLimitsAtTheLimitAndOnePast) {
  // AL has no continuation slot: 1024 records fit, 1025 do not.
  EXPECT_EQ(Generate(Cities("AL", 1024, 35000)).status, 0);
  GeneratorRun al = Generate(Cities("AL", 1025, 35000));
  EXPECT_EQ(al.status, 1);
  EXPECT_NE(al.output.find("AL has 1025 city records; its slots hold at most 1024"), std::string::npos)
      << al.output;
  // CA has one: 2048 fit, 2049 do not.
  EXPECT_EQ(Generate(Cities("CA", 2048, 90000)).status, 0);
  GeneratorRun ca = Generate(Cities("CA", 2049, 90000));
  EXPECT_EQ(ca.status, 1);
  EXPECT_NE(ca.output.find("CA has 2049 city records; its slots hold at most 2048"), std::string::npos)
      << ca.output;
  // KY has a continuation slot too, although the data never needs it.
  EXPECT_EQ(Generate(Cities("KY", 1500, 40000)).status, 0);
}

TEST_F(Generator, ContinuationSlotNamesRecordsFrom1024OnWhenTheStateHasThem) {
  // CA one record past its own slot; KY exactly at its own slot's limit,
  // so no entry holds KY's continuation slot.
  GeneratorRun run = Generate(Cities("CA", 1025, 90000) + Cities("KY", 1024, 40000));
  ASSERT_EQ(run.status, 0) << run.output;
  std::ifstream in(Output());
  std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Each pair is searched as one string, which also proves that the continuation slot directly
  // follows its state's own slot.
  for (const char* line : {"    {NamesCA, \"CA\"},\n    {NamesCA + 1024, \"CA\"},\n",
                           "    {NamesKY, \"KY\"},\n    {nullptr, \"KY\"},\n", "    {nullptr, \"AL\"},\n",
                           "\n\"Town A\",\n"}) {
    EXPECT_NE(source.find(line), std::string::npos) << line;
  }
}

TEST_F(Generator, ManyZipCodesOfOneNameShareOneRecord) {
  // AL is already full with 1024 names, and 36900 lies past its last ZIP code, 36023. The two
  // extra rows add ZIP codes but no records, so the limit is not passed.
  GeneratorRun run = Generate(Cities("AL", 1024, 35000) + "36900\tAL\tTOWN A\n36901\tAL\tTOWN B\n");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("1026 ZIP codes, 1024 city records"), std::string::npos) << run.output;
}

TEST_F(Generator, UnreadableInputFails) {
  std::string command = std::string("'") + ZIP_GENERATOR + "' /nonexistent/zipcodes.txt '" +
                        Output().string() + "' 2>/dev/null";
  int status = std::system(command.c_str());
  // Status 1 is a reported failure; wrong usage would give 2.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
  EXPECT_FALSE(fs::exists(Output()));
}

}  // namespace
