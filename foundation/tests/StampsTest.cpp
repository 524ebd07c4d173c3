/*
 * Checks the stamps that serve as record ids, made from clock readings, and a few numeric helpers.
 * The stamp tests replace the platform clock with a fixed list of readings, then call InitStamps,
 * which sets LastStamp from the clock; NextStamp counts on from there. LastStamp and the reserved
 * ids are shared by the tests, so each test that draws ids starts with InitStamps.
 */
#include "foundation/NumericUtil.h"
#include "foundation/Stamps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Clock.h"

namespace {

struct ClockScript {
  explicit ClockScript(std::vector<platform::LocalTime> readings) : readings(std::move(readings)) {
    // The lambda keeps a pointer to this object, so the destructor must take the hook away again.
    platform::ClockProc = [this] {
      ++reads;
      // When the list runs out, its last reading repeats. At least one reading is needed.
      return this->readings[std::min(reads, this->readings.size()) - 1];
    };
  }
  ~ClockScript() { platform::ClockProc = nullptr; }
  std::vector<platform::LocalTime> readings;
  std::size_t reads = 0;
};

platform::LocalTime At(int y, int mo, int d, int h, int mi, int s) { return {y, mo, d, 0, h, mi, s, 0}; }

TEST(Stamps, ClockReadings) {
  struct Case { int y, mo, d, h, mi, s; std::int32_t stamp; };
  // Stamps count seconds from the start of 1988 with every month taken as 31 days, a year as 372.
  // For 1995-01-05 that is 7 * 372 + 4 = 2608 days, and 2608 * 86400 + 45045 = 225376245. The 1987
  // value fits a year difference of -1 taken as the 16-bit 65535, with the sum wrapped to 32 bits.
  const Case cases[] = {
      {1995, 1, 5, 12, 30, 45, 225376245},
      {1988, 1, 1, 0, 0, 1, 1},
      {2054, 10, 25, 3, 14, 7, 2147483647},
      {2054, 10, 25, 3, 14, 8, -2147483647 - 1},
      {1987, 12, 31, 23, 59, 59, 1845493759},
  };
  for (const Case& c : cases) EXPECT_EQ(StampOf(c.y, c.mo, c.d, c.h, c.mi, c.s), c.stamp) << c.y;
}

TEST(Stamps, IdsFollowTheStartStamp) {
  ClockScript clock({At(1995, 1, 5, 12, 30, 45)});
  InitStamps();
  EXPECT_EQ(LastStamp, 225376245);
  EXPECT_EQ(NextStamp(), 225376246);
  EXPECT_EQ(NextStamp(), 225376247);
}

TEST(Stamps, IdsWrapAtTheTopOfTheRange) {
  ClockScript clock({At(2054, 10, 25, 3, 14, 7)});
  InitStamps();
  EXPECT_EQ(NextStamp(), -2147483647 - 1);
  EXPECT_EQ(NextStamp(), -2147483647);
}

TEST(Stamps, NewIdsPassOverNoRecordAndTheReservedIds) {
  ClockScript clock({At(1995, 1, 5, 12, 30, 45)});
  InitStamps();
  ReserveStamps({1, -1, 3});
  LastStamp = -2;
  EXPECT_EQ(NextStamp(), 2);  // neither -1 nor 0 nor 1
  // 3 is reserved, so the id after 2 is 4.
  EXPECT_EQ(NextStamp(), 4);
  InitStamps();  // a new start reserves nothing
  LastStamp = 0;
  EXPECT_EQ(NextStamp(), 1);
}

TEST(Stamps, ClockStampWaitsForTheNextSecond) {
  ClockScript clock({At(1995, 1, 5, 12, 30, 45), At(1995, 1, 5, 12, 30, 45), At(1995, 1, 5, 12, 30, 45),
                     At(1995, 1, 5, 12, 30, 46)});
  InitStamps();
  EXPECT_EQ(clock.reads, 1u);
  // InitStamps took the first reading. Two more show the same second, and the fourth is the first
  // with a later stamp.
  EXPECT_EQ(ClockStamp(), 225376246);
  EXPECT_EQ(clock.reads, 4u);
}

TEST(NumericUtil, MinLongAndScanLines) {
  EXPECT_EQ(MinLong(-5, 3), -5);
  EXPECT_EQ(MinLong(7, 7), 7);
  EXPECT_EQ(MinLong(3, -5), -5);
  // Lines are rounded up to whole groups of 32 bits: 33 bits need two groups, 8 bytes.
  for (auto [bits, bytes] : {std::pair{1, 4}, {32, 4}, {33, 8}, {72, 12}, {0, 0}})
    EXPECT_EQ(BytesPerScanLine(bits), bytes) << bits;
}

TEST(NumericUtil, RealToStr) {
  struct Case { double x; const char* text; };
  // At most ten decimals are kept, rounded, and trailing zeros are dropped. That hides the small
  // error of the 3.1 held in 38 binary places, and turns 1e-11 into a plain 0.
  const Case cases[] = {
      {5.75, "5.75"}, {9, "9"}, {0, "0"}, {3.375, "3.375"}, {1.0 / 3, "0.3333333333"},
      {12.5, "12.5"}, {100, "100"}, {-0.25, "-0.25"}, {std::ldexp(std::round(std::ldexp(3.1, 38)), -38), "3.1"}  /* 3.1 held in a 6-byte real */, {-0.0, "0"},
      {2.0 / 3, "0.6666666667"}, {1e-11, "0"}, {1234567.5, "1234567.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(RealToStr(c.x).view(), c.text) << c.x;
}

}  // namespace
