/*
 * Looks up texts by id in the string tables linked into the test and compares them byte for byte.
 * The tables register themselves during static initialization, so no test has to load them first.
 */
#include "platform/StringTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using platform::FindString;
using platform::LoadString;

TEST(StringTable, TheProgramsTextsAreThere) {
  EXPECT_EQ(FindString(33).value_or(""), "Options");
  EXPECT_EQ(FindString(128).value_or(""), "Error accessing file \"%s\" because %s.");
  EXPECT_EQ(FindString(144).value_or(""), "of DOS error %i");
  EXPECT_EQ(FindString(149).value_or(""), "file access was denied.  The file may be marked read-only");
  EXPECT_EQ(FindString(232).value_or(""), "of a network data fault");
  EXPECT_EQ(FindString(840).value_or(""), "BitmapEditor");
  // Checks presence only: an id without a text gives an empty optional, which counts as false.
  for (int id = 145; id <= 232; ++id) EXPECT_TRUE(FindString(static_cast<std::uint16_t>(id))) << id;
}

TEST(StringTable, LoadStringCutsToTheBuffer) {
  char buf[8];
  EXPECT_EQ(LoadString(33, buf, sizeof buf), 7);
  EXPECT_STREQ(buf, "Options");
  // Room for 4 holds 3 characters and the terminating NUL, and the result counts only the 3.
  EXPECT_EQ(LoadString(33, buf, 4), 3);
  EXPECT_STREQ(buf, "Opt");
  // Filled beforehand so that the empty string below proves a missing id still writes the
  // terminator.
  std::strcpy(buf, "junk");
  EXPECT_EQ(LoadString(1, buf, sizeof buf), 0);  // no text 1
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(LoadString(33, buf, 0), 0);
}

}  // namespace

namespace {

TEST(StringTableCompiler, Escapes) {
  EXPECT_EQ(FindString(65001).value_or(""), "Should the following %s be deleted?\n\n%s");
  EXPECT_EQ(FindString(65002).value_or(""), "tab\there, CR\r, back\\slash, \x93quoted\x94");
  EXPECT_EQ(FindString(65003).value_or(""), "caf\xE9 \x80  ");  // UTF-8 in, Windows-1252 out; blanks kept
  // The fallback differs from the expected value, so an entry with empty text is told apart from
  // an absent id.
  EXPECT_EQ(FindString(65004).value_or("missing"), "");
}

}  // namespace
