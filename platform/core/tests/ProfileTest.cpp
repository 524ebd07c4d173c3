/*
 * Runs the INI reader and writer against real files, and the path functions against a changed
 * environment. The fixture owns a scratch directory and a path in it; tests put raw text there or
 * call the writer, then read keys back or compare the whole file, which also catches changes to
 * lines a write should leave alone. ScopedEnv restores the variables for the tests that run later
 * in the same process.
 */
#include "platform/Profile.h"
#include "ScratchDir.h"
#include "ScratchFifo.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using platform::GetPrivateProfileString;
using platform::WritePrivateProfileString;

class ProfileTest : public ::testing::Test {
 protected:
  std::string Read(std::string_view section, std::string_view key, std::string_view def = "<none>") {
    return GetPrivateProfileString(section, key, def, file_);
  }
  std::string Contents() { return FileContents(file_); }
  void SetContents(const std::string& text) {
    fs::create_directories(fs::path(file_).parent_path());
    std::ofstream(file_, std::ios::binary) << text;
  }

  ScratchDir dir_{"profile"};
  // Built from dir_, so dir_ must stay declared above it. The "sub" directory is not made here:
  // the writer has to create it when a test writes first.
  std::string file_ = dir_.File("sub/DIALVEX.INI");
};

TEST_F(ProfileTest, MissingFileGivesTheDefault) {
  EXPECT_EQ(Read("Options", "DateFormat", "13"), "13");
  char buf[4];
  // Four bytes hold "def" and the NUL, and the returned count leaves the NUL out.
  EXPECT_EQ(GetPrivateProfileString("Options", "X", "default", buf, sizeof buf, file_), 3);
  EXPECT_STREQ(buf, "def");
}

TEST_F(ProfileTest, AFifoInTheFilesPlaceReadsAsNoFile) {
  fs::create_directories(fs::path(file_).parent_path());
  ScratchFifo fifo(file_, "[Options]\nDateFormat=5\n");
  // The text given to the fifo would answer 5, so 13 shows that nothing was taken from it.
  EXPECT_EQ(Read("Options", "DateFormat", "13"), "13");
}

TEST_F(ProfileTest, WriteCreatesFileSectionAndKey) {
  ASSERT_TRUE(WritePrivateProfileString("Options", "DateFormat", "5", file_));
  EXPECT_EQ(Contents(), "[Options]\nDateFormat=5\n");
  // Section and key match without regard to case, and the line keeps the spelling it was first
  // written with.
  ASSERT_TRUE(WritePrivateProfileString("options", "DATEFORMAT", "7", file_));
  ASSERT_TRUE(WritePrivateProfileString("Options", "BitmapFile", "c:\\a.bmp", file_));
  ASSERT_TRUE(WritePrivateProfileString("EnvelopeFont", "FontName", "Times New Roman", file_));
  EXPECT_EQ(Contents(),
            "[Options]\nDateFormat=7\nBitmapFile=c:\\a.bmp\n\n[EnvelopeFont]\nFontName=Times New Roman\n");
  EXPECT_EQ(Read("OPTIONS", "dateformat"), "7");
  EXPECT_EQ(Read("EnvelopeFont", "FontName"), "Times New Roman");
}

TEST_F(ProfileTest, ReadsWhatPeopleWrite) {
  SetContents("; settings\r\n[Other]\r\nKey=other\r\n\r\n  [Options]  \r\n; Key=comment\r\n"
              "Key = spaced\r\nEmpty=\r\nNoEquals\r\n[Options2]\r\nKey=two\r\n");
  EXPECT_EQ(Read("Options", "Key"), " spaced");  // the value as written
  EXPECT_EQ(Read("Options", "Empty"), "");
  EXPECT_EQ(Read("Options", "NoEquals"), "<none>");
  // A commented line does not become a key even when the text before its "=" is asked for
  // literally.
  EXPECT_EQ(Read("Options", "; Key"), "<none>");
  EXPECT_EQ(Read("Other", "Key"), "other");
  EXPECT_EQ(Read("Options2", "Key"), "two");
  EXPECT_EQ(Read("Missing", "Key"), "<none>");
}

TEST_F(ProfileTest, WritingKeepsEveryOtherLine) {
  SetContents("; keep me\n[Options]\nA=1\n\n; between\n[Next]\nB=2\n");
  // The new key goes behind the last line of its section's text, before the blank line and the
  // comment that lead to the next section.
  ASSERT_TRUE(WritePrivateProfileString("Options", "C", "3", file_));
  ASSERT_TRUE(WritePrivateProfileString("Next", "B", "", file_));
  EXPECT_EQ(Contents(), "; keep me\n[Options]\nA=1\nC=3\n\n; between\n[Next]\nB=\n");
}

TEST_F(ProfileTest, AValueCannotAddLines) {
  // The value ends at its first line break, so neither the section nor the key after it reaches
  // the file.
  ASSERT_TRUE(WritePrivateProfileString("Options", "BitmapFile", "a.bmp\r\n[Evil]\nX=1", file_));
  EXPECT_EQ(Contents(), "[Options]\nBitmapFile=a.bmp\n");
}

TEST_F(ProfileTest, KeepsWindows1252Bytes) {
  ASSERT_TRUE(WritePrivateProfileString("Options", "ReturnAddress", "Caf\xE9{}Z\xFCrich", file_));
  EXPECT_EQ(Read("Options", "ReturnAddress"), "Caf\xE9{}Z\xFCrich");
}

TEST_F(ProfileTest, UnwritableFileIsReportedAndKept) {
  SetContents("[Options]\nA=1\n");
  fs::path blocker = dir_.File("blocked");
  // A directory blocks the write for root too, where a permission bit would not.
  fs::create_directories(blocker / "DIALVEX.INI");  // a directory where the file should be
  EXPECT_FALSE(WritePrivateProfileString("Options", "A", "2", (blocker / "DIALVEX.INI").string()));
  EXPECT_EQ(Read("Options", "A"), "1");
}

// Sets environment variables for one scope, and puts them back after.
class ScopedEnv {
 public:
  void Set(const char* name, const char* value) {
    // Only the first Set of a name saves the old value; a second one would otherwise save the
    // test's own value and restore that.
    if (!saved_.count(name)) {
      const char* old = getenv(name);
      // The text is copied because setenv may invalidate the pointer that getenv returned. An
      // empty optional marks a variable that was not set, which differs from one set to "".
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) setenv(name, value, 1); else unsetenv(name);
  }
  ~ScopedEnv() {
    for (auto& [name, value] : saved_) {
      if (value) setenv(name.c_str(), value->c_str(), 1); else unsetenv(name.c_str());
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST(ConfigDirectory, EnvironmentDecides) {
  ScopedEnv env;
  env.Set("DIALVEX_CONFIG_DIR", "/tmp/cfg-test");
  env.Set("XDG_CONFIG_HOME", "/tmp/xdg");
  env.Set("HOME", "/tmp/home");
  EXPECT_EQ(platform::ConfigDirectory(), "/tmp/cfg-test");
  EXPECT_EQ(platform::SystemProfilePath(), "/tmp/cfg-test/WIN.INI");
  env.Set("DIALVEX_CONFIG_DIR", nullptr);
  EXPECT_EQ(platform::ConfigDirectory(), "/tmp/xdg/dialvex");
  // An empty XDG_CONFIG_HOME counts as unset, so the choice falls through to HOME.
  env.Set("XDG_CONFIG_HOME", "");
  EXPECT_EQ(platform::ConfigDirectory(), "/tmp/home/.config/dialvex");
}

TEST(ProgramPath, NamesThisTest) {
  // This ties the test to the name of its executable, which must change here if the test program
  // is renamed.
  EXPECT_EQ(fs::path(platform::ProgramPath()).filename(), "platform_core_tests");
}

}  // namespace
