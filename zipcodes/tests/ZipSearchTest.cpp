// The search of LOOKUPZIPCODE against the ascending scan over the whole ZIP
// index: the lowest ZIP code whose slot is the wanted one and whose record
// packs like the key, or 0.
#include "ZipSearch.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>

#include "ZipDatabase.h"
#include "ZipTables.h"

using namespace locadex;

namespace {

std::int32_t AscendingScan(const TPackedCity& key, int slot) {
  for (std::int32_t z = 0; z <= HighestZip; ++z) {
    TZipEntry entry = ZipIndex[ZipBlock(z)][ZipOffset(z)];
    if (entry == NoZipEntry) continue;
    std::uint16_t rec;
    std::uint16_t r;
    SplitZipEntry(entry, rec, r);
    if (static_cast<int>(r) == slot && SamePackedCity(CityTables[r][rec], key)) return z;
  }
  return 0;
}

using Bytes = std::array<std::uint8_t, 12>;

Bytes BytesOf(const TPackedCity& p) {
  Bytes b;
  std::copy(std::begin(p.Bytes), std::end(p.Bytes), b.begin());
  return b;
}

TPackedCity FromBytes(const Bytes& b) {
  TPackedCity p;
  std::copy(b.begin(), b.end(), p.Bytes);
  return p;
}

// What the scan answers for every key and slot at once: one ascending pass
// keeps the first ZIP code seen for each (slot, packed bytes).
class ScanAnswers {
 public:
  ScanAnswers() {
    for (std::int32_t z = HighestZip; z >= 0; --z) {
      TZipEntry entry = ZipIndex[ZipBlock(z)][ZipOffset(z)];
      if (entry == NoZipEntry) continue;
      std::uint16_t rec;
      std::uint16_t slot;
      SplitZipEntry(entry, rec, slot);
      first_[{slot, BytesOf(CityTables[slot][rec])}] = z;
    }
  }
  std::int32_t operator()(const TPackedCity& key, int slot) const {
    auto it = first_.find({slot, BytesOf(key)});
    return it == first_.end() ? 0 : it->second;
  }

 private:
  std::map<std::pair<int, Bytes>, std::int32_t> first_;
};

const ScanAnswers& Scan() {
  static const ScanAnswers answers;
  return answers;
}

TEST(ZipSearch, OnePassAnswersAreTheScansAnswers) {
  // The one-pass reference itself, against the literal scan on a sample of
  // keys that are there, keys that are not, and slots that find nothing.
  std::mt19937 random(1);
  int checked = 0;
  for (int s = 0; s < StateSlotCount; s += 3) {
    if (IsContinuationSlot(s)) continue;
    const TPackedCity& there = CityTables[s][random() % CityRecordCounts[s]];
    TPackedCity absent = there;
    absent.Bytes[11] ^= 0x02;
    for (int slot : {s, s + 1, -1}) {
      EXPECT_EQ(Scan()(there, slot), AscendingScan(there, slot)) << s << " " << slot;
      EXPECT_EQ(Scan()(absent, slot), AscendingScan(absent, slot)) << s << " " << slot;
      ++checked;
    }
  }
  EXPECT_GT(checked, 30);
}

TEST(ZipSearch, EveryCityRecordGivesWhatTheScanGives) {
  int found = 0;
  for (int s = 0; s < StateSlotCount; ++s) {
    for (int r = 0; r < CityRecordCounts[s]; ++r) {
      const TPackedCity& key = CityTables[s][r];
      std::int32_t expected = Scan()(key, s);
      ASSERT_NE(expected, 0) << s << " " << r;  // every record is used
      ASSERT_EQ(FindLowestZip(key, s), expected) << StateCodes[s].str() << " record " << r;
      // The same name asked for in every other slot, continuation slots and
      // -1 included.
      for (int other : {-1, s - 1, s + 1, (s + 5) % StateSlotCount, 49, 5}) {
        if (other == s) continue;
        ASSERT_EQ(FindLowestZip(key, other), Scan()(key, other)) << s << " " << r << " in " << other;
      }
      ++found;
    }
  }
  EXPECT_EQ(found, 29935);
}

TEST(ZipSearch, NamesThatAreNotThereGiveWhatTheScanGives) {
  // Neighbours of every record in the packed order (one code changed, one
  // added) and random keys: most are not there, and the search must not
  // stop at a near miss.
  std::mt19937 random(2);
  for (int s = 0; s < StateSlotCount; ++s) {
    for (int r = 0; r < CityRecordCounts[s]; ++r) {
      Bytes b = BytesOf(CityTables[s][r]);
      for (int bit : {1, 6, 40, 94}) {
        Bytes changed = b;
        changed[static_cast<std::size_t>(bit / 8)] ^= static_cast<std::uint8_t>(0x80 >> (bit % 8));
        TPackedCity key = FromBytes(changed);
        ASSERT_EQ(FindLowestZip(key, s), Scan()(key, s)) << s << " " << r << " bit " << bit;
      }
    }
  }
  for (int i = 0; i < 200000; ++i) {
    Bytes b;
    for (auto& byte : b) byte = static_cast<std::uint8_t>(random());
    b[11] &= 0xFE;
    int slot = static_cast<int>(random() % 63) - 1;
    TPackedCity key = FromBytes(b);
    ASSERT_EQ(FindLowestZip(key, slot), Scan()(key, slot));
  }
  EXPECT_EQ(FindLowestZip(TPackedCity{}, 0), 0);  // the empty name
  EXPECT_EQ(FindLowestZip(CityTables[0][0], 61), 0);
  EXPECT_EQ(FindLowestZip(CityTables[0][0], 1000), 0);
}

}  // namespace
