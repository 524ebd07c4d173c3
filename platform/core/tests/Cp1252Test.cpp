/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions, and which bytes
 * count as control codes. The round trip alone would pass if both directions shared a wrong
 * mapping, so fixed literals pin down single characters.
 */
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
  for (int b = 1; b < 256; ++b) {
    std::string one(1, static_cast<char>(b));
    EXPECT_EQ(platform::Utf8ToCp1252(platform::Cp1252ToUtf8(one)), one) << "byte " << b;
  }
}

TEST(Cp1252, KnownCharacters) {
  // The literal is split after \xDF because a hex escape takes in the hex digits that follow, and
  // the "e" would become part of it.
  EXPECT_EQ(platform::Cp1252ToUtf8("Stra\xDF" "e \x80"), "Straße €");
  EXPECT_EQ(platform::Utf8ToCp1252("caf\xC3\xA9 \xE2\x80\x9Cq\xE2\x80\x9D"), "caf\xE9 \x93q\x94");
}

TEST(Cp1252, UnmappableAndMalformedBecomeQuestionMarks) {
  EXPECT_EQ(platform::Utf8ToCp1252("\xE4\xB8\xAD"), "?");          // CJK
  EXPECT_EQ(platform::Utf8ToCp1252("\xF0\x9F\x98\x80!"), "?!");    // emoji
  EXPECT_EQ(platform::Utf8ToCp1252("a\xC3"), "a?");                // cut sequence
  EXPECT_EQ(platform::Utf8ToCp1252("\xFF" "b"), "?b");             // bad lead byte
  EXPECT_EQ(platform::Utf8ToCp1252("\xC3" "b"), "?b");             // bad continuation
}

TEST(Cp1252, ControlCodesAreTheC0CodesDelAndTheUndefinedBytes) {
  std::string codes;
  for (int b = 0; b < 256; ++b)
    if (platform::IsControlCode(static_cast<char>(b))) codes += static_cast<char>(b);
  std::string want;
  for (int b = 0; b < 0x20; ++b) want += static_cast<char>(b);
  want += "\x7F\x81\x8D\x8F\x90\x9D";
  EXPECT_EQ(codes, want);
}

}  // namespace
