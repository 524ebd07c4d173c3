/*
 * Checks the program's settings file: where it lies, what the typed readers make of its values,
 * and the text the writers leave in it. The fixture gives the tests direct access to the file's
 * contents, so a reader is tested on text set by hand and a writer by comparing the whole file.
 * Readers take a default, which stands in for a missing key and, for numbers, also for a value
 * that does not convert. The last tests cover the length limits of strings and the coding that
 * keeps text of several lines in one value.
 */
#include "foundation/Settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ScratchSettings.h"
#include "foundation/TextUtil.h"

namespace {

namespace fs = std::filesystem;

// String-table ids of the settings.
constexpr std::uint16_t kBitmapEditor = 840, kBitmapFile = 811, kReturnAddress = 810,
                        kPrintBarCode = 816, kSmallSizeX = 801, kBusinessSizeY = 805,
                        kFontName = 768, kFontHeight = 769;

// Each test gets its own configuration directory, and with it its own file.
class SettingsTest : public ::testing::Test {
 protected:
  void SetContents(const std::string& text) { settings_.SetContents(text); }
  std::string Contents() { return settings_.Contents(); }
  ScratchSettings settings_{"settings"};
};

// The directory and the extension of the program's path are dropped and the case of the name is
// kept, so DIALVEX.EXE gives DIALVEX.INI.
TEST(FileNames, FollowTheProgramsBaseName) {
  FileNames n = FileNamesFor("/opt/apps/dialvex", "/home/ann/.config/dialvex");
  EXPECT_EQ(n.iniFile, "/home/ann/.config/dialvex/dialvex.INI");
  EXPECT_EQ(n.helpFile, "dialvex.HLP");
  FileNames dos = FileNamesFor("/mnt/c/APPS/DIALVEX.EXE", "/cfg");
  EXPECT_EQ(dos.iniFile, "/cfg/DIALVEX.INI");
  EXPECT_EQ(dos.helpFile, "DIALVEX.HLP");
}

TEST_F(SettingsTest, TheFileIsInTheConfigurationDirectory) {
  EXPECT_EQ(std::string(IniFileName()), settings_.Dir() + "/foundation_tests.INI");
  EXPECT_STREQ(HelpFileName(), "foundation_tests.HLP");
}

TEST_F(SettingsTest, NoFileGivesTheDefaults) {
  EXPECT_EQ(ReadIniLong(sOptions, sDateFormatKey, 13), 13);
  EXPECT_TRUE(ReadIniBool(sOptions, kPrintBarCode, true));
  EXPECT_EQ(ReadIniReal(sOptions, kSmallSizeX, 5.75), 5.75);
  // 0.1 has no exact binary form, so this holds only if the default comes back without a trip
  // through text.
  EXPECT_EQ(ReadIniReal(sOptions, kBusinessSizeY, 0.1), 0.1);  // exactly
  EXPECT_EQ(ReadIniString(sEnvelopeFont, kFontName, "Times New Roman").view(), "Times New Roman");
  EXPECT_EQ(ReadIniString(sOptions, kBitmapFile, "").view(), "");
  EXPECT_EQ(ReadIniLong(sEnvelopeFont, kFontHeight, -20), -20);
  // Reading defaults must not create the file.
  EXPECT_FALSE(fs::exists(IniFileName()));
}

TEST_F(SettingsTest, ValuesThatDoNotConvertGiveTheDefault) {
  struct Case { const char* value; std::int32_t read; };
  // Leading blanks, a sign and a $ for hexadecimal are accepted, so "$10" reads as 16. A trailing
  // blank, a leading tab or any other character gives the default 13. So does 2147483648, one more
  // than a 32-bit integer can hold.
  const Case cases[] = {
      {"5x", 13}, {"", 13}, {" 7", 7}, {"-3", -3}, {"+4", 4}, {"$10", 16}, {"7 ", 13},
      {"2147483647", 2147483647}, {"2147483648", 13}, {"-2147483648", -2147483647 - 1},
      {"\t7", 13},
  };
  for (const Case& c : cases) {
    SetContents(std::string("[Options]\nDateFormat=") + c.value + "\n");
    EXPECT_EQ(ReadIniLong(sOptions, sDateFormatKey, 13), c.read) << '"' << c.value << '"';
  }
  SetContents("[Options]\nSmallSizeX=5,75\nBusinessSizeY= 3.375\n");
  EXPECT_EQ(ReadIniReal(sOptions, kSmallSizeX, 5.75), 5.75);
  EXPECT_EQ(ReadIniReal(sOptions, kBusinessSizeY, 1), 3.375);
}

TEST_F(SettingsTest, Booleans) {
  struct Case { const char* value; bool read; };
  // Only the first character counts, and it must be T or t. A value that is present but different
  // reads as false even though the default here is true; a blank before the T is enough for that.
  for (Case c : {Case{"true", true}, Case{"T", true}, Case{"t", true}, Case{"Yes", false},
                 Case{"", false}, Case{"F", false}, Case{" T", false}}) {
    SetContents(std::string("[Options]\nPrintBarCode=") + c.value + "\n");
    EXPECT_EQ(ReadIniBool(sOptions, kPrintBarCode, true), c.read) << '"' << c.value << '"';
  }
  // The key is still in the file from the loop's last round, so the write has to replace its line
  // and not add a second one.
  WriteIniBool(sOptions, kPrintBarCode, false);
  EXPECT_EQ(Contents(), "[Options]\nPrintBarCode=F\n");
}

TEST_F(SettingsTest, WritesTheTextForms) {
  WriteIniReal(sOptions, kSmallSizeX, 3.375);
  WriteIniReal(sOptions, kBusinessSizeY, 9);
  WriteIniLong(sOptions, sDateFormatKey, -7);
  WriteIniString(sOptions, kBitmapEditor, "pbrush.exe");
  WriteIniReal(sEnvelopeFont, kFontHeight, 0);
  // Keys stand in the order they were first written, and a blank line parts the sections. A whole
  // number written as a real has no decimal point.
  EXPECT_EQ(Contents(),
            "[Options]\nSmallSizeX=3.375\nBusinessSizeY=9\nDateFormat=-7\nBitmapEditor=pbrush.exe\n"
            "\n[EnvelopeFont]\nFontHeight=0\n");
  EXPECT_EQ(ReadIniReal(sOptions, kSmallSizeX, 0), 3.375);
  EXPECT_EQ(ReadIniLong(sOptions, sDateFormatKey, 0), -7);
}

TEST_F(SettingsTest, StringsHold63Characters) {
  // 3 + 63 + 4 characters make 70, seven more than a string setting holds.
  std::string path70 = "C:\\" + std::string(63, 'p') + ".BMP";
  ASSERT_EQ(path70.size(), 70u);
  WriteIniString(sOptions, kBitmapFile, path70);
  EXPECT_EQ(Contents(), "[Options]\nBitmapFile=" + path70.substr(0, 63) + "\n");
  // The write above stored only 63 characters, so the full path is put in by hand to test the
  // readers.
  SetContents("[Options]\nBitmapFile=" + path70 + "\n");
  EXPECT_EQ(ReadIniString(sOptions, kBitmapFile, "").view(), path70.substr(0, 63));
  char big[128];
  // This reader is limited by the caller's buffer alone, so all 70 characters arrive.
  ReadIniPChar(sOptions, kBitmapFile, "", big, sizeof big);
  EXPECT_EQ(std::string(big), path70);
  EXPECT_EQ(ReadIniString(sOptions, kBitmapEditor, std::string(80, 'd')).size(), 63u);
  // Read as text, a value and a default stay whole.
  EXPECT_EQ(ReadIniText(sOptions, kBitmapFile, ""), path70);
  EXPECT_EQ(ReadIniText(sOptions, kBitmapEditor, std::string(80, 'd')), std::string(80, 'd'));
}

TEST_F(SettingsTest, MultiLineTextRoundTrip) {
  char address[1025] = "12 Oak St\r\nSpringfield";
  // A value has to fit on one line of the file. CR LF and {} are both two characters long, so the
  // coding works in place without changing the length.
  EncodeLineBreaks(address);
  WriteIniPChar(sOptions, kReturnAddress, address);
  EXPECT_EQ(Contents(), "[Options]\nReturnAddress=12 Oak St{}Springfield\n");
  char back[1025];
  ReadIniPChar(sOptions, kReturnAddress, "", back, sizeof back);
  DecodeLineBreaks(back);
  EXPECT_STREQ(back, "12 Oak St\r\nSpringfield");
  // The key is not in the file, so the default is used, and it too is cut to the buffer: two
  // characters and the null.
  ReadIniPChar(sOptions, kBitmapFile, "none", back, 3);
  EXPECT_STREQ(back, "no");
}

}  // namespace
