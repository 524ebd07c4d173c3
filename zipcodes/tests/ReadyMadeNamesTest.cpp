// The city names that LOOKUPCITYSTATE copies were made by the generator;
// they must be, byte for byte, what the documented way gives: the packed
// record reached through SplitZipEntry and CityTables, unpacked by
// UnpackCity, and the state from StateCodes.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "PackedCity.h"
#include "StateCodes.h"
#include "ZipDatabase.h"
#include "ZipTables.h"
#include "zipcodes/Locadex.h"

using namespace locadex;

namespace {

template <typename T>
bool SameBytes(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The lookup step by step, over the documented tables and routines.
void LookupBySteps(std::int32_t Zip, TCityName& City, TStateCode& State) {
  City = "?";
  State = "?";
  if (Zip < 0 || Zip > HighestZip) return;
  TZipEntry entry = ZipIndex[ZipBlock(Zip)][ZipOffset(Zip)];
  if (entry == NoZipEntry) return;
  std::uint16_t rec;
  std::uint16_t slot;
  SplitZipEntry(entry, rec, slot);
  UnpackCity(CityTables[slot][rec], City);
  State = StateCodes[slot];
}

TEST(ReadyMadeNames, EveryRecordHoldsWhatUnpackCityGives) {
  int records = 0;
  for (int s = 0; s < StateSlotCount; ++s) {
    if (IsContinuationSlot(s)) continue;
    EXPECT_EQ(EntrySlots[s].State, StateCodes[s]) << s;
    ASSERT_NE(EntrySlots[s].Names, nullptr) << StateCodes[s].str();
    for (int r = 0; r < CityRecordCounts[s]; ++r) {
      TCityName unpacked("XXXXXXXXXXXXXXXXXXX");  // the whole buffer must come out alike
      UnpackCity(CityTables[s][r], unpacked);
      ASSERT_TRUE(SameBytes(EntrySlots[s].Names[r], unpacked))
          << StateCodes[s].str() << " record " << r << ": \"" << EntrySlots[s].Names[r].str() << "\", not \""
          << unpacked.str() << '"';
      ++records;
    }
  }
  EXPECT_EQ(records, 29935);
}

TEST(ReadyMadeNames, ContinuationSlotsNameTheirStatesRecordsFrom1024On) {
  std::string seen;
  for (int s = 0; s < StateSlotCount; ++s) {
    if (!IsContinuationSlot(s)) continue;
    const TEntrySlot& state = EntrySlots[s - 1];
    EXPECT_EQ(EntrySlots[s].State, StateCodes[s - 1]) << s;
    if (CityRecordCounts[s - 1] > RecordsPerSlot) {
      EXPECT_EQ(EntrySlots[s].Names, state.Names + RecordsPerSlot) << s;
      seen += StateCodes[s - 1].str() + " ";
    } else {
      EXPECT_EQ(EntrySlots[s].Names, nullptr) << s;  // no entry holds the slot
    }
  }
  EXPECT_EQ(seen, "CA IL NY OH PA TX ");
}

TEST(ReadyMadeNames, LookupCityStateGivesWhatTheStepsGiveForEveryValue) {
  auto check = [](std::int32_t zip) {
    TCityName city("ABCDEFGHIJKLMNOPQRS");
    TStateCode state("ZZ");
    TCityName expectedCity("garbage");
    TStateCode expectedState("x");
    LOOKUPCITYSTATE(zip, &city, &state);
    LookupBySteps(zip, expectedCity, expectedState);
    EXPECT_TRUE(SameBytes(city, expectedCity)) << zip << ": \"" << city.str() << "\", not \"" << expectedCity.str()
                                               << '"';
    EXPECT_TRUE(SameBytes(state, expectedState)) << zip << ": \"" << state.str() << "\", not \""
                                                 << expectedState.str() << '"';
    return city != "?";
  };
  int found = 0;
  for (std::int32_t zip = 0; zip <= HighestZip; ++zip) found += check(zip) ? 1 : 0;
  EXPECT_EQ(found, 41894);
  for (std::int32_t zip : {-1, -10000, 100000, 109999, INT_MAX, INT_MIN}) EXPECT_FALSE(check(zip)) << zip;
}

}  // namespace
