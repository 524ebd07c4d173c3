// LOOKUPZIPCODE through the shared library, as the program calls it.
#include "zipcodes/Locadex.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

std::int32_t Lookup(const char* city, const char* state) {
  TCityName c(city);
  TStateCode s(state);
  std::int32_t zip = -12345;
  LOOKUPZIPCODE(&c, &s, &zip);
  return zip;
}

TEST(LookupZipCode, LowestZipCodeOfTheCityInTheState) {
  struct Case {
    const char* city;
    const char* state;
    std::int32_t zip;
  };
  const Case cases[] = {
      {"New York", "NY", 10001},         // 159 ZIP codes
      {"Holtsville", "NY", 501},         // 00501, 00544 and 11742
      {"Springfield", "MA", 1101},       // one name in many states:
      {"Springfield", "IL", 62701},      // the state decides
      {"Springfield", "OR", 97475},
      {"Kansas City", "MO", 64101},
      {"Kansas City", "KS", 66101},
      {"Middletown", "PA", 17057},       // through a continuation slot
      {"Zullinger", "PA", 17272},
      {"Scotts Valley", "CA", 95066},
      {"Springfield Gardens", "NY", 11413},  // 19 characters
  };
  for (const Case& c : cases) EXPECT_EQ(Lookup(c.city, c.state), c.zip) << c.city << ", " << c.state;
}

TEST(LookupZipCode, CaseAndTrailingBlanksDoNotCount) {
  EXPECT_EQ(Lookup("new york", "NY"), 10001);
  EXPECT_EQ(Lookup("NEW YORK", "NY"), 10001);
  EXPECT_EQ(Lookup("nEw YoRk", "ny"), 10001);
  EXPECT_EQ(Lookup("New York     ", "NY"), 10001);
  EXPECT_EQ(Lookup("Springfield", "il"), 62701);
  EXPECT_EQ(Lookup("Springfield", "Il"), 62701);
}

TEST(LookupZipCode, StatesThatAreNoCodeGiveZero) {
  const char* states[] = {"", "N", "..", "ZZ", "AE", "N.", " N"};
  for (const char* state : states) EXPECT_EQ(Lookup("New York", state), 0) << '"' << state << '"';
}

TEST(LookupZipCode, OnlyTheFirstTwoCharactersOfTheStateCount) {
  // A longer state string, as a raw buffer whose length byte says 3.
  unsigned char raw[4] = {3, 'N', 'Y', 'C'};
  TStateCode state;
  std::memcpy(&state, raw, sizeof state);
  TCityName city("New York");
  std::int32_t zip = 0;
  LOOKUPZIPCODE(&city, &state, &zip);
  EXPECT_EQ(zip, 10001);
}

TEST(LookupZipCode, OtherFormsOfTheNameDoNotMatch) {
  const char* cities[] = {
      " New York",        // a leading blank counts
      "New  York",        // so does a blank inside
      "NewYork",
      "New York City",
      "Winston-Salem",    // the hyphen packs like M: "WINSTONMSALEM"
      "St Louis",         // the database has "SAINT LOUIS"
      "",
      "Atlantis",
  };
  for (const char* city : cities) EXPECT_EQ(Lookup(city, "NY"), 0) << '"' << city << '"';
  EXPECT_EQ(Lookup("Winston-Salem", "NC"), 0);
  EXPECT_EQ(Lookup("Winston Salem", "NC"), 27101);
  EXPECT_EQ(Lookup("Saint Louis", "MO"), 63101);
}

TEST(LookupZipCode, LongerCityNamesCountByTheirFirstNineteenCharacters) {
  EXPECT_EQ(Lookup("Springfield Gardens and more", "NY"), 11413);
  // A raw buffer whose length byte claims more than the buffer holds.
  unsigned char raw[20] = {200, 'N', 'e', 'w', ' ', 'Y', 'o', 'r', 'k'};
  TCityName city;
  std::memcpy(&city, raw, sizeof city);
  TStateCode state("NY");
  std::int32_t zip = -1;
  LOOKUPZIPCODE(&city, &state, &zip);
  EXPECT_EQ(zip, 10001);
}

TEST(LookupZipCode, CallersStringsAreNotChanged) {
  TCityName city("new york   ");
  TStateCode state("ny");
  TCityName cityBefore = city;
  TStateCode stateBefore = state;
  std::int32_t zip = 0;
  LOOKUPZIPCODE(&city, &state, &zip);
  EXPECT_EQ(zip, 10001);
  EXPECT_EQ(std::memcmp(&city, &cityBefore, sizeof city), 0);
  EXPECT_EQ(std::memcmp(&state, &stateBefore, sizeof state), 0);
}

TEST(LookupZipCode, NullArgumentsAreLeftAlone) {
  TCityName city("New York");
  TStateCode state("NY");
  std::int32_t zip = 7;
  LOOKUPZIPCODE(nullptr, &state, &zip);
  LOOKUPZIPCODE(&city, nullptr, &zip);
  EXPECT_EQ(zip, 7);
  LOOKUPZIPCODE(&city, &state, nullptr);  // nowhere to write: no crash
}

TEST(Wep, ReturnsOne) { EXPECT_EQ(WEP(0), 1); }

}  // namespace
