/*
 * Checks how LoadDateFormat turns the DateFormat entry under [Options] into the global of the same
 * name. The fixture puts that global back to its default before and after each test, and a test
 * then writes the settings text, loads it and compares. Stored values from 0 to 39 are taken;
 * anything else gives 13.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ScratchSettings.h"
#include "appframe/DateFormatDialog.h"
#include "foundation/Date.h"
#include "foundation/Settings.h"

namespace {

namespace fs = std::filesystem;

// Each test writes the settings file of a directory of its own.
class DateFormatSetting : public ::testing::Test {
 protected:
  DateFormatSetting() { DateFormat = DefaultDateFormat; }
  ~DateFormatSetting() override { DateFormat = DefaultDateFormat; }
  void SetContents(const std::string& text) { settings_.SetContents(text); }
  ScratchSettings settings_{"dateformat"};
};

TEST_F(DateFormatSetting, WithoutASettingsFileTheFormatIs13) {
  // Moves the global off its default, so the 13 below has to come from the load.
  DateFormat = 5;
  LoadDateFormat();
  EXPECT_EQ(DateFormat, 13);
}

TEST_F(DateFormatSetting, TheStoredFormatBecomesDateFormat) {
  struct Case {
    const char* value;
    int format;
  } cases[] = {
      {"0", 0}, {"39", 39}, {"7", 7},
      // Not a number, or no format at all: the default.
      {"abc", 13}, {"", 13}, {"40", 13}, {"-1", 13}, {"65549", 13},
  };
  // The global is not reset between rows. "abc" follows 7, so its 13 shows that bad text sets the
  // default instead of keeping the last value.
  for (const Case& c : cases) {
    SetContents(std::string("[Options]\r\nDateFormat=") + c.value + "\r\n");
    LoadDateFormat();
    EXPECT_EQ(DateFormat, c.format) << '"' << c.value << '"';
  }
}

}  // namespace
