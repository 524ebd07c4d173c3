// LOOKUPCITYSTATE through the shared library, as the program calls it.
#include "zipcodes/Locadex.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

namespace {

struct CityState {
  std::string city;
  std::string state;
};

CityState Lookup(std::int32_t zip) {
  TCityName city("garbage in the buffer");
  TStateCode state("xx");
  LOOKUPCITYSTATE(zip, &city, &state);
  return {city.str(), state.str()};
}

TEST(LookupCityState, ValuesThatAreNoZipCodeGiveQuestionMarks) {
  const std::int32_t values[] = {0, -1, 100000, 123456, INT_MAX, INT_MIN, -99999,
                                 1,  // below the lowest ZIP code, 00501
                                 99999, 3, 10000};
  for (std::int32_t zip : values) {
    CityState r = Lookup(zip);
    EXPECT_EQ(r.city, "?") << zip;
    EXPECT_EQ(r.state, "?") << zip;
  }
}

TEST(LookupCityState, CityInTitleCaseAndItsState) {
  struct Case {
    std::int32_t zip;
    const char* city;
    const char* state;
  };
  const Case cases[] = {
      {501, "Holtsville", "NY"},        // block 0, a leading-zero ZIP code
      {10001, "New York", "NY"},
      {84101, "Salt Lake City", "UT"},
      {27101, "Winston Salem", "NC"},
      {601, "Adjuntas", "PR"},
      // Records 1024 and up reach their state through its continuation slot.
      {17057, "Middletown", "PA"},      // PA record 1024
      {17272, "Zullinger", "PA"},       // PA's last record
      {95066, "Scotts Valley", "CA"},   // CA record 1024
      {78146, "Pettus", "TX"},
      {76890, "Zephyr", "TX"},
      {12792, "Yulan", "NY"},
      {60099, "Zion", "IL"},
      {44697, "Zoar", "OH"},
  };
  for (const Case& c : cases) {
    CityState r = Lookup(c.zip);
    EXPECT_EQ(r.city, c.city) << c.zip;
    EXPECT_EQ(r.state, c.state) << c.zip;
  }
}

TEST(LookupCityState, WritesWholeBuffersWithNothingLeftBehind) {
  // The caller's buffers may hold anything; what the lookup leaves is the
  // result alone, zero after its text, as every such string of the program.
  TCityName city("ABCDEFGHIJKLMNOPQRS");
  TStateCode state("ZZ");
  LOOKUPCITYSTATE(10001, &city, &state);
  const char expected[20] = "\x08New York";
  EXPECT_EQ(std::memcmp(&city, expected, sizeof city), 0);
  LOOKUPCITYSTATE(0, &city, &state);
  const char empty[3] = "\x01?";
  EXPECT_EQ(std::memcmp(&state, empty, sizeof state), 0);
}

TEST(LookupCityState, NullBuffersAreLeftAlone) {
  TCityName city("unchanged");
  TStateCode state("UN");
  LOOKUPCITYSTATE(10001, nullptr, &state);
  LOOKUPCITYSTATE(10001, &city, nullptr);
  EXPECT_EQ(city, "unchanged");
  EXPECT_EQ(state, "UN");
}

}  // namespace
