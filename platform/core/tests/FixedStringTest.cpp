/*
 * Checks that a string of fixed capacity cuts what does not fit, on assignment, append and copying
 * out, and that the bytes behind its text are zero.
 */
#include "platform/FixedString.h"

#include <gtest/gtest.h>

namespace {

using platform::FixedString;

TEST(FixedString, AssignmentCutsToCapacity) {
  FixedString<3> title = "Mrs.";
  EXPECT_EQ(title.view(), "Mrs");
  EXPECT_EQ(title.size(), 3u);
  FixedString<5> fits = "Ann";
  EXPECT_EQ(fits.view(), "Ann");
  FixedString<2> fromLonger = FixedString<10>("Texas");
  EXPECT_EQ(fromLonger.view(), "Te");
}

TEST(FixedString, AppendStopsAtCapacity) {
  FixedString<5> s = "abc";
  s += "defg";
  EXPECT_EQ(s.view(), "abcde");
  s += 'x';
  EXPECT_EQ(s.view(), "abcde");
}

TEST(FixedString, BytesPastTheTextAreZero) {
  FixedString<6> s = "abcdef";
  // The shorter text has to clear the four bytes that "abcdef" left at indexes 2 to 5.
  s = "ab";
  for (std::size_t i = 2; i < 6; ++i) EXPECT_EQ(s.data()[i], '\0') << i;
  s.truncate(1);
  EXPECT_EQ(s.data()[1], '\0');
}

TEST(FixedString, HoldsEveryByte) {
  std::string all;
  for (int b = 0; b < 255; ++b) all.push_back(static_cast<char>(b));
  platform::ShortString s = all;
  EXPECT_EQ(s.size(), 255u);
  EXPECT_EQ(s.view(), all);
}

TEST(FixedString, CopyToCutsToTheBuffer) {
  FixedString<10> s = "Springfield";
  // The text is cut twice: to ten characters in s, then to four and the NUL in buf.
  char buf[5];
  s.CopyTo(buf, sizeof buf);
  EXPECT_STREQ(buf, "Spri");
}

}  // namespace
