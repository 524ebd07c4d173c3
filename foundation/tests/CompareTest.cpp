#include "foundation/Compare.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/TextUtil.h"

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

// What CompareText has always meant: upper-cased copies, compared.
int UpperCopiesCompared(std::string_view a, std::string_view b) {
  return CompareStr(UpperStr(a), UpperStr(b));
}

TEST(Compare, TextKeepsTheOrderOfUpperCasedCopies) {
  const std::string x255(255, 'x');
  struct Case { std::string a, b; };
  const Case cases[] = {
      {"Smith", "sMITH"}, {"smith", "SMITHERS"}, {"", ""}, {"", "a"}, {"ab", "abc"},
      {"abc", "ABD"}, {"Zed", "zed "}, {"a", "B"}, {"mcDonald", "MacDonald"},
      // the characters just outside the letters
      {"@", "a"}, {"@", "A"}, {"[", "a"}, {"[", "z"}, {"`", "A"}, {"`", "a"},
      {"{", "Z"}, {"{", "z"}, {"^", "_"}, {"_", "a"},
      // bytes above 127 count unsigned and never fold
      {"\xE9", "\xC9"}, {"\xE9", "z"}, {"\xFF", "\x80"}, {"stra\xDF" "e", "STRASSE"}, {"\x7F", "\x80"},
      // differing only past the 255 characters a string holds
      {x255 + "a", x255 + "b"}, {x255, x255 + "b"}, {x255 + "b", "X" + x255.substr(1) + "a"},
      {x255.substr(1) + "a", x255.substr(1) + "B"}, {x255.substr(1) + "a", x255},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompareText(c.a, c.b), UpperCopiesCompared(c.a, c.b)) << c.a << " / " << c.b;
    EXPECT_EQ(CompareText(c.b, c.a), UpperCopiesCompared(c.b, c.a)) << c.b << " / " << c.a;
  }
  EXPECT_EQ(CompareText(x255 + "a", x255 + "b"), 0);

  // Every pair of characters, alone and before a common tail.
  for (int i = 0; i < 256; ++i) {
    for (int j = 0; j < 256; ++j) {
      const std::string a(1, static_cast<char>(i)), b(1, static_cast<char>(j));
      ASSERT_EQ(CompareText(a, b), UpperCopiesCompared(a, b)) << i << " / " << j;
      ASSERT_EQ(CompareText(a + "q", b + "Q"), UpperCopiesCompared(a + "q", b + "Q")) << i << " / " << j;
    }
  }
}

TEST(Compare, LongIsSigned) {
  EXPECT_EQ(CompareLong(-1, 1), -1);
  EXPECT_EQ(CompareLong(INT32_MIN, INT32_MAX), -1);
  EXPECT_EQ(CompareLong(7, 7), 0);
  EXPECT_EQ(CompareLong(2, -2), 1);
}

}  // namespace
