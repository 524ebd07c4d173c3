/*
 * Checks the text helpers: trimming, case, digits and numbers, padding, searching, lines, filter
 * lists and ampersands. Positions and line numbers count from 1, and 0 means nothing was found. A
 * line break is the pair CR LF; either character alone is ordinary text. Several helpers change a
 * buffer in place or fill one of a given size, so the tests also check that results are cut to fit
 * and stay terminated.
 */
#include "foundation/TextUtil.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(TextUtil, Trimming) {
  // Tabs count as blanks. The b is the fourth character, so the answer is 4.
  EXPECT_EQ(LastNonBlank("  ab \t "), 4);
  EXPECT_EQ(LastNonBlank(""), 0);
  EXPECT_EQ(LastNonBlank(" \t "), 0);
  EXPECT_EQ(TrimTrailing("  ab \t ").view(), "  ab");
  EXPECT_EQ(TrimTrailing("").view(), "");
  EXPECT_EQ(TrimTrailing("   ").view(), "");
}

TEST(TextUtil, CaseChangesTouchOnlyAsciiLetters) {
  // The literal is split after \xDF because the following e would otherwise be read as another
  // hexadecimal digit. The signs at the end are the neighbours of a-z and A-Z in ASCII, which a
  // wrong range limit would change.
  EXPECT_EQ(UpperStr("stra\xDF" "e \xE9 az{}@[`").view(), "STRA\xDF" "E \xE9 AZ{}@[`");
  FixedString<20> s = "MiXeD \xC9 Case";
  MakeLower(s);
  EXPECT_EQ(s.view(), "mixed \xC9 case");
  MakeUpper(s);
  EXPECT_EQ(s.view(), "MIXED \xC9 CASE");
}

TEST(TextUtil, Digits) {
  EXPECT_EQ(DigitValue('0'), 0);
  EXPECT_EQ(DigitValue('7'), 7);
  EXPECT_EQ(DigitValue('9'), 9);
  // A character that is no digit gives 0, the same as '0', so callers that need the difference
  // must test for it themselves.
  EXPECT_EQ(DigitValue('x'), 0);
  EXPECT_FALSE(IsNonZeroDigit('0'));
  EXPECT_TRUE(IsNonZeroDigit('1'));
  EXPECT_FALSE(IsNonZeroDigit(':'));
}

TEST(TextUtil, IsNumber) {
  struct Case { const char* text; bool number; };
  // Blanks may lead but not follow, and a lone point passes while a lone sign does not. The
  // exponent may be hexadecimal, as in "1E$A". Values too large fail, from 1E39 here, but values
  // too small pass, as does zero with a huge exponent. An exponent of twelve digits fails even
  // when negative.
  const Case cases[] = {
      {"12345", true}, {"  12", true}, {"12 ", false}, {"1.5E3", true}, {".", true},
      {"5.", true}, {".5", true}, {"", false}, {"+", false}, {"-", false},
      {"12-3", false}, {"$10", false}, {"\t12", false}, {"-3.25e-2", true},
      {"1E$A", true}, {"1E", false}, {"1E+", false}, {"1e5x", false},
      {"1E99", false}, {"1E-99", true}, {"1E38", true}, {"1E39", false},
      {"1E999999999999", false}, {"0E99999", true}, {"1E-99999", true}, {"1E-999999999999", false},
      {"..5", false}, {"1.2.3", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsNumber(c.text), c.number) << '"' << c.text << '"';
}

TEST(TextUtil, LeadingZeros) {
  FixedString<10> s = "7";
  PadZeros(s, 3);
  EXPECT_EQ(s.view(), "007");
  s = "1234";
  PadZeros(s, 3);
  EXPECT_EQ(s.view(), "1234");
  PadZeros(s, 400);  // ends, at the capacity
  EXPECT_EQ(s.view(), "0000001234");
  EXPECT_EQ(ZeroPadNum(42, 5).view(), "00042");
  // Zeros go in front of the whole text, sign included, and the width counts the sign.
  EXPECT_EQ(ZeroPadNum(-5, 4).view(), "00-5");
  EXPECT_EQ(ZeroPadNum(-2147483647 - 1, 0).view(), "-2147483648");
  EXPECT_EQ(ZeroPadNum(1, 300).size(), 255u);
}

TEST(TextUtil, LastPos) {
  EXPECT_EQ(LastPos(",", "Ann, Bob, Cy"), 9);
  EXPECT_EQ(LastPos(",", "Ann"), 0);
  EXPECT_EQ(LastPos("", "Ann"), 0);
  EXPECT_EQ(LastPos("Anna", "Ann"), 0);
  // Matches may overlap: the last "aa" in "aaa" starts at 2.
  EXPECT_EQ(LastPos("aa", "aaa"), 2);
  EXPECT_EQ(LastPos("Ann", "Ann"), 1);
}

TEST(TextUtil, JoinedLines) {
  EXPECT_EQ(LinesToCommas("12 Oak St\r\nApt 4").view(), "12 Oak St, Apt 4");
  EXPECT_EQ(LinesToSemicolons("12 Oak St\r\nApt 4").view(), "12 Oak St; Apt 4");
  // Only the closing CR LF is replaced, although no text follows it.
  EXPECT_EQ(LinesToCommas("a\rb\nc\r\n").view(), "a\rb\nc, ");
}

TEST(TextUtil, CountTextLines) {
  EXPECT_EQ(CountTextLines(""), 0);
  EXPECT_EQ(CountTextLines("A"), 1);
  EXPECT_EQ(CountTextLines("A\r\nB"), 2);
  // A break at the end opens one more line, an empty one.
  EXPECT_EQ(CountTextLines("A\r\n"), 2);
  EXPECT_EQ(CountTextLines("A\rB"), 1);
  EXPECT_EQ(CountTextLines("A\n\rB"), 1);
}

TEST(TextUtil, GetTextLine) {
  const char* text = "A\r\nB\r\nC";
  char line[8];
  struct Case { int no; const char* line; };
  for (Case c : {Case{1, "A"}, Case{2, "B"}, Case{3, "C"}, Case{0, ""}, Case{4, ""}, Case{-1, ""}}) {
    // The junk shows that a line number out of range empties the buffer.
    std::strcpy(line, "junk");
    GetTextLine(line, sizeof line, text, c.no);
    EXPECT_STREQ(line, c.line) << c.no;
  }
  GetTextLine(line, sizeof line, "A\r\n", 2);
  EXPECT_STREQ(line, "");
  char small[4];
  GetTextLine(small, sizeof small, "Springfield\r\nX", 1);
  EXPECT_STREQ(small, "Spr");
}

TEST(TextUtil, LineBreakEncoding) {
  char text[32] = "\r\nA\r\nB";
  EncodeLineBreaks(text);
  EXPECT_STREQ(text, "{}A{}B");
  DecodeLineBreaks(text);
  EXPECT_STREQ(text, "\r\nA\r\nB");
  std::strcpy(text, "a\rb\nc{d}");
  EncodeLineBreaks(text);
  EXPECT_STREQ(text, "a\rb\nc{d}");
  // Decoding cannot tell a typed {} from an encoded break, so it comes back as a break.
  std::strcpy(text, "typed {} here");
  DecodeLineBreaks(text);
  EXPECT_STREQ(text, "typed \r\n here");
}

TEST(TextUtil, FilterLists) {
  char filter[] = "Dialvex (*.VDB),*.VDB,,,";
  // Each comma becomes a null. The first entry has 15 characters, so the second starts at 16, and
  // the empty string at 22 ends the list.
  CommasToNulls(filter);
  EXPECT_STREQ(filter, "Dialvex (*.VDB)");
  EXPECT_STREQ(filter + 16, "*.VDB");
  EXPECT_STREQ(filter + 22, "");
  char dest[32];
  // An index below 1 is taken as 1.
  for (int index : {-3, 0, 1}) {
    GetListString(dest, sizeof dest, filter, index);
    EXPECT_STREQ(dest, "Dialvex (*.VDB)") << index;
  }
  GetListString(dest, sizeof dest, filter, 2);
  EXPECT_STREQ(dest, "*.VDB");
  GetListString(dest, sizeof dest, "one\0two\0", 9);  // past the end: stops at the empty string
  EXPECT_STREQ(dest, "");
}

TEST(TextUtil, DoubleAmpersands) {
  char text[256] = "John & Mary";
  DoubleAmpersands(text, sizeof text);
  EXPECT_STREQ(text, "John && Mary");
  std::strcpy(text, "plain");
  DoubleAmpersands(text, sizeof text);
  EXPECT_STREQ(text, "plain");
  // A result that does not fit is cut, never past the buffer, never half a pair.
  char small[6] = "a&b&c";
  // Five characters fit. After "a&&b" one place is left, too little for the next pair, so the text
  // ends there.
  DoubleAmpersands(small, sizeof small);
  EXPECT_STREQ(small, "a&&b");
  std::string many(200, '&');
  std::strcpy(text, many.c_str());
  DoubleAmpersands(text, sizeof text);
  // 255 characters would fit, but only whole pairs are written: 127 pairs make 254.
  EXPECT_EQ(std::strlen(text), 254u);
}

}  // namespace
