// The 6-byte real of number fields and the range test made on it.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "appframe/Real48.h"
#include "appframe/RealEdit.h"
#include "appframe/TransferWords.h"

namespace {

// The first byte is the exponent with 0x81 for values from 1 to 2, then come 39 fraction bits,
// lowest byte first, and the top bit of the last byte is the sign. The leading 1 is not stored: 10
// is 1.25 * 8, so the exponent is 0x81 + 3 = 0x84 and the fraction 0.25 gives 0x20. Zero has no
// leading 1 and is all zero bytes.
TEST(Real48, EncodesExponentFractionAndSignInTheirBytes) {
  const struct {
    double value;
    TReal48 bytes;
  } cases[] = {
      {0, {0, 0, 0, 0, 0, 0}},
      {1, {0x81, 0, 0, 0, 0, 0}},
      {-1, {0x81, 0, 0, 0, 0, 0x80}},
      {0.5, {0x80, 0, 0, 0, 0, 0}},
      {10, {0x84, 0, 0, 0, 0, 0x20}},
      {5.75, {0x83, 0, 0, 0, 0, 0x38}},
      {3.375, {0x82, 0, 0, 0, 0, 0x58}},
      {1 + std::ldexp(1.0, -39), {0x81, 1, 0, 0, 0, 0}},  // the lowest fraction bit
  };
  for (const auto& c : cases) {
    // These values fit the 39 fraction bits, so both directions can be compared exactly.
    EXPECT_EQ(ToReal48(c.value), c.bytes) << c.value;
    EXPECT_EQ(FromReal48(c.bytes), c.value) << c.value;
  }
}

TEST(Real48, RoundsToTheNearestFractionHalvesToEven) {
  const double ulp = std::ldexp(1.0, -39);  // of values from 1 to 2
  EXPECT_EQ(RoundToReal48(1 + ulp / 2), 1.0);            // tie, even stays
  EXPECT_EQ(RoundToReal48(1 + 3 * ulp / 2), 1 + 2 * ulp);  // tie, odd goes up
  EXPECT_EQ(RoundToReal48(1 + ulp * 0.51), 1 + ulp);
  // The fraction rounds up past its 39 bits, so it becomes 0 and the exponent goes up by one.
  EXPECT_EQ(RoundToReal48(2 - ulp / 4), 2.0);  // carries into the exponent
  EXPECT_EQ(ToReal48(2 - ulp / 4), ToReal48(2.0));
  // Eleven or so significant digits survive.
  EXPECT_NEAR(RoundToReal48(0.1), 0.1, 1e-12);
  EXPECT_NE(RoundToReal48(0.1), 0.1);
}

TEST(Real48, ValuesBeyondTheRangeSaturateOrVanish) {
  // Exponent 0xFF with all fraction bits set is just under 2 to the 127th; larger values and
  // infinities stop here and keep their sign.
  const double largest = FromReal48({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F});
  EXPECT_NEAR(largest, 1.7e38, 0.01e38);
  EXPECT_EQ(RoundToReal48(1e39), largest);
  EXPECT_EQ(RoundToReal48(-std::numeric_limits<double>::infinity()), -largest);
  // The smallest exponent, 1, stands for 2 to the -128th, about 2.94e-39. This value lies below it
  // and becomes 0, while 3e-39 is just above and survives.
  EXPECT_EQ(RoundToReal48(1e-40), 0.0);
  EXPECT_NEAR(RoundToReal48(3e-39), 3e-39, 1e-50);
  EXPECT_EQ(ToReal48(std::nan("")), TReal48{});
}

TEST(DecimalRangeValidator, TakesNumbersFromMinToMaxAsTheRealHoldsThem) {
  // The text is rounded to the real before it is compared. Near 10 neighbouring reals are about
  // 1.5e-11 apart, so an excess of 1e-12 disappears and one of 1e-8 does not.
  TDecimalRangeValidator v(0, 10);
  const struct {
    const char* text;
    bool valid;
  } cases[] = {
      {"10", true}, {"0", true}, {"10.0", true}, {"10.5", false}, {"", false},
      {".", true},   // a lone point is 0
      {"5.", true}, {" 5", true}, {"5 ", false}, {"1.2.3", false}, {"..", false},
      {"10.000000000001", true},  // rounds to 10 in the real
      {"10.00000001", false},
  };
  for (const auto& c : cases) EXPECT_EQ(v.IsValid(c.text), c.valid) << '"' << c.text << '"';
  // The lone point still reads as 0 here, but 0 now lies below the minimum.
  TDecimalRangeValidator above(2, 4);
  EXPECT_FALSE(above.IsValid("."));
  EXPECT_FALSE(above.IsValid("1.99"));
  EXPECT_TRUE(above.IsValid("2"));
}

// The test is for exactly 1 and not for any nonzero word, so 2 and 0xFFFF read as false.
TEST(TransferWords, OnlyOneIsTrue) {
  EXPECT_EQ(BoolToWord(true), 1);
  EXPECT_EQ(BoolToWord(false), 0);
  EXPECT_TRUE(WordToBool(1));
  EXPECT_FALSE(WordToBool(0));
  EXPECT_FALSE(WordToBool(2));
  EXPECT_FALSE(WordToBool(0xFFFF));
}

}  // namespace
