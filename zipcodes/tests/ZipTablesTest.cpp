// The tables as the library sets them up at load, read through the
// routines the lookups use.
#include <gtest/gtest.h>

#include <string>

#include "StateCodes.h"
#include "ZipDatabase.h"
#include "ZipTables.h"

using namespace locadex;

namespace {

// A continuation slot directly follows the state it extends, so its owner is at s - 1. KY has one
// at 19 although its records fit in its own slot, so the presence of a continuation slot doesn't
// mean that entries use it.
TEST(StateCodes, SlotOrderAndContinuationSlots) {
  EXPECT_EQ(StateCodes[0], "AL");
  EXPECT_EQ(StateCodes[4], "CA");
  EXPECT_EQ(StateCodes[42], "PA");
  EXPECT_EQ(StateCodes[56], "WY");
  EXPECT_EQ(StateCodes[60], "VI");
  std::string continuations;
  for (int s = 0; s < StateSlotCount; ++s) {
    if (IsContinuationSlot(s)) continuations += std::to_string(s) + " after " + StateCodes[s - 1].str() + ";";
  }
  EXPECT_EQ(continuations, "5 after CA;14 after IL;19 after KY;35 after NY;39 after OH;43 after PA;49 after TX;");
}

TEST(FindState, ExactCodeFromTheTop) {
  struct Case {
    const char* state;
    int slot;
  };
  // The highest matching slot wins, so "..", the code that continuation slots carry, gives 49 and
  // not 5. Case counts here: "tx" misses, so a caller must fold case first.
  const Case cases[] = {
      {"AL", 0}, {"VI", 60}, {"TX", 48}, {"..", 49},  // the highest ".." slot
      {"tx", -1}, {"", -1}, {"T", -1}, {"ZZ", -1}, {"T ", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(FindState(TStateCode(c.state)), c.slot) << '"' << c.state << '"';
}

// The block is the ZIP code divided by 10000 and the offset is the remainder, so 9999 ends block 0
// and 10000 starts block 1.
TEST(ZipIndex, BlocksAndOffsets) {
  EXPECT_EQ(ZipBlock(0), 0);
  EXPECT_EQ(ZipOffset(0), 0);
  EXPECT_EQ(ZipBlock(9999), 0);
  EXPECT_EQ(ZipOffset(9999), 9999);
  EXPECT_EQ(ZipBlock(10000), 1);
  EXPECT_EQ(ZipOffset(10000), 0);
  EXPECT_EQ(ZipBlock(99999), 9);
  EXPECT_EQ(ZipOffset(99999), 9999);
}

TEST(ZipIndex, SetUpAtLoad) {
  for (int b = 0; b < ZipIndexBlockCount; ++b) EXPECT_EQ(ZipIndex[b], ZipIndexBlocks[b]) << b;
  for (int s = 0; s < StateSlotCount; ++s) {
    EXPECT_EQ(CityTables[s], CityTableBlocks[s]) << s;
    // Only continuation slots have a null table, so the raw slot bits of an entry must go through
    // SplitZipEntry before they index CityTables.
    EXPECT_EQ(CityTables[s] == nullptr, IsContinuationSlot(s)) << s;
  }
  EXPECT_EQ(ZipIndex[0][0], NoZipEntry);  // ZIP code 00000
}

TEST(SplitZipEntry, ContinuationSlotStandsForTheStateBeforeIt) {
  struct Case {
    TZipEntry entry;
    std::uint16_t rec;
    std::uint16_t slot;
  };
  // An entry holds its slot above ten record bits. Slot 5 with record bits 0 becomes slot 4,
  // record 0 + 1024; slot 49 with 1023 becomes slot 48, record 1023 + 1024 = 2047.
  const Case cases[] = {
      {0x0000, 0, 0},                      // AL record 0
      {(4 << 10) | 1023, 1023, 4},         // CA, last record of its own slot
      {(5 << 10) | 0, 1024, 4},            // CA through slot 5
      {(49 << 10) | 1023, 2047, 48},       // TX, the highest record possible
      {(60 << 10) | 7, 7, 60},             // VI
  };
  for (const Case& c : cases) {
    // No case expects 0xAAAA, so an output left unwritten fails.
    std::uint16_t rec = 0xAAAA;
    std::uint16_t slot = 0xAAAA;
    SplitZipEntry(c.entry, rec, slot);
    EXPECT_EQ(rec, c.rec) << c.entry;
    EXPECT_EQ(slot, c.slot) << c.entry;
  }
}

TEST(ZipIndex, EveryEntryNamesAnExistingRecordAndEveryRecordIsUsed) {
  std::vector<std::vector<bool>> used(StateSlotCount);
  for (int s = 0; s < StateSlotCount; ++s) used[s].assign(CityRecordCounts[s], false);
  int zips = 0;
  for (std::int32_t z = 0; z <= HighestZip; ++z) {
    TZipEntry e = ZipIndex[ZipBlock(z)][ZipOffset(z)];
    if (e == NoZipEntry) continue;
    ++zips;
    // This check and the one on rec are assertions because a bad slot or record would index
    // outside the arrays below.
    ASSERT_LE(e >> SlotShift, 60) << z;
    std::uint16_t rec;
    std::uint16_t slot;
    SplitZipEntry(e, rec, slot);
    ASSERT_LT(rec, CityRecordCounts[slot]) << z;
    used[slot][rec] = true;
  }
  int records = 0;
  for (int s = 0; s < StateSlotCount; ++s) {
    for (std::size_t r = 0; r < used[s].size(); ++r) EXPECT_TRUE(used[s][r]) << StateCodes[s].str() << " " << r;
    records += CityRecordCounts[s];
  }
  EXPECT_EQ(zips, 41894);
  EXPECT_EQ(records, 29935);
}

TEST(CityTables, StatesAboveTheirOwnSlotUseTheirContinuationSlot) {
  // The ZIP codes that the lookup tests take through continuation slots.
  struct Case {
    std::int32_t zip;
    int slot;
  };
  const Case cases[] = {{17057, 43}, {17272, 43}, {95066, 5}, {78146, 49}, {12792, 35}, {60099, 14}, {44697, 39}};
  for (const Case& c : cases) EXPECT_EQ(ZipIndex[ZipBlock(c.zip)][ZipOffset(c.zip)] >> SlotShift, c.slot) << c.zip;
  // ZIP code 17057 is block 1, offset 7057. Its record bits are 0 because slot 43 itself stands
  // for the added 1024.
  EXPECT_EQ(ZipIndex[1][7057] & RecordMask, 0);  // PA record 1024


  std::string over;
  for (int s = 0; s < StateSlotCount; ++s) {
    // The comparison is strict: a state with exactly RecordsPerSlot records still fits in its own
    // slot, numbered from 0 to 1023.
    if (CityRecordCounts[s] > RecordsPerSlot) over += StateCodes[s].str() + " ";
  }
  EXPECT_EQ(over, "CA IL NY OH PA TX ");
}

}  // namespace
