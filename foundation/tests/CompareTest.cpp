#include "foundation/Compare.h"

#include <gtest/gtest.h>

namespace {

TEST(Compare, Result) {
  EXPECT_EQ(CompareResult(true, true), -1);
  EXPECT_EQ(CompareResult(false, true), 1);
  EXPECT_EQ(CompareResult(false, false), 0);
}

TEST(Compare, Strings) {
  struct Case { const char* a; const char* b; int str; int text; };
  const Case cases[] = {
      {"ab", "abc", -1, -1}, {"b", "abc", 1, 1}, {"Smith", "SMITH", 1, 0},
      {"a", "B", 1, -1}, {"", "", 0, 0}, {"", "a", -1, -1},
      {"\xE9", "z", 1, 1},       // bytes compare unsigned
      {"\xE9", "\xC9", 1, 1},    // only ASCII letters fold
      {"[", "a", -1, 1},         // '[' lies between 'Z' and 'a'
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompareStr(c.a, c.b), c.str) << c.a << " / " << c.b;
    EXPECT_EQ(CompareText(c.a, c.b), c.text) << c.a << " / " << c.b;
    EXPECT_EQ(CompareStr(c.b, c.a), -c.str);
  }
}

TEST(Compare, LongIsSigned) {
  EXPECT_EQ(CompareLong(-1, 1), -1);
  EXPECT_EQ(CompareLong(INT32_MIN, INT32_MAX), -1);
  EXPECT_EQ(CompareLong(7, 7), 0);
  EXPECT_EQ(CompareLong(2, -2), 1);
}

}  // namespace
