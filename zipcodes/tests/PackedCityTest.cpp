#include "PackedCity.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "foundation/TextUtil.h"
#include "UnpackCityVariants.h"
#include "ZipDatabase.h"

using namespace locadex;

namespace {

TPackedCity Pack(std::string_view name) {
  TPackedCity p;
  PackCity(TCityName(name), p);
  return p;
}

std::string Unpack(const TPackedCity& p) {
  TCityName city;
  UnpackCity(p, city);
  return city.str();
}

std::array<int, 12> BytesOf(const TPackedCity& p) {
  std::array<int, 12> bytes;
  for (int i = 0; i < 12; ++i) bytes[static_cast<std::size_t>(i)] = p.Bytes[i];
  return bytes;
}

// Unpacking character by character, step by step as the record format
// describes it: the codes read back bit by bit, code + 64 as characters, at
// signs to blanks, trailing blanks cut, lower case, then a capital at the
// start and after each blank.
std::string UnpackStepByStep(const TPackedCity& p) {
  ShortString s;
  for (int k = 0; k < PackedCityLength; ++k) {
    int code = 0;
    for (int bit = 5 * k; bit < 5 * k + 5; ++bit) code = (code << 1) | ((p.Bytes[bit / 8] >> (7 - bit % 8)) & 1);
    s += static_cast<char>(code + 64);
  }
  AtToSpaces(s);
  s = TrimTrailing(s);
  MakeLower(s);
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (i == 0 || (s[i] != ' ' && s[i - 1] == ' ')) s[i] = UpCaseChar(s[i]);
  }
  return TCityName(s).str();
}

// Every way UnpackCity can run on this processor.
std::vector<std::pair<const char*, void (*)(const TPackedCity&, TCityName&)>> Unpackers() {
  std::vector<std::pair<const char*, void (*)(const TPackedCity&, TCityName&)>> all = {
      {"UnpackCity", UnpackCity}, {"step by step", UnpackCityStepByStep}};
#if defined(LOCADEX_HAVE_SSSE3_UNPACK)
  if (HaveSsse3()) all.push_back({"SSSE3", UnpackCitySsse3});
#endif
  return all;
}

std::string UnpackWith(void (*unpack)(const TPackedCity&, TCityName&), const TPackedCity& p) {
  TCityName city("XXXXXXXXXXXXXXXXXXX");
  unpack(p, city);
  // Nothing of what the buffer held may be left behind the name.
  for (std::size_t i = city.size(); i < TCityName::capacity(); ++i) {
    if (city.data()[i] != '\0') return "(not zero after the name)";
  }
  return city.str();
}

TEST(UnpackCity, EveryWayGivesWhatTheStepsGiveForEveryRecordAndRandomBytes) {
  std::vector<TPackedCity> samples;
  for (int slot = 0; slot < StateSlotCount; ++slot) {
    for (int r = 0; r < CityRecordCounts[slot]; ++r) samples.push_back(CityTableBlocks[slot][r]);
  }
  EXPECT_EQ(samples.size(), 29935u);
  // Random records, including codes 27 to 31 and blanks anywhere, and
  // records whose names end early in each of the 19 places.
  std::mt19937 random(3);
  for (int i = 0; i < 300000; ++i) {
    TPackedCity p;
    for (auto& b : p.Bytes) b = static_cast<std::uint8_t>(random());
    if (i % 3 == 0) {
      for (int k = 0; k < PackedCityLength; ++k) {
        if (random() % 3 != 0) continue;
        for (int bit = 5 * k; bit < 5 * k + 5; ++bit) p.Bytes[bit / 8] &= static_cast<std::uint8_t>(~(0x80 >> (bit % 8)));
      }
    }
    if (i % 5 == 0) {
      int from = static_cast<int>(random() % 96);
      for (int bit = from; bit < 96; ++bit) p.Bytes[bit / 8] &= static_cast<std::uint8_t>(~(0x80 >> (bit % 8)));
    }
    p.Bytes[11] &= 0xFE;
    samples.push_back(p);
  }
  samples.push_back(TPackedCity{});
  for (const auto& [name, unpack] : Unpackers()) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
      ASSERT_EQ(UnpackWith(unpack, samples[i]), UnpackStepByStep(samples[i])) << name << " sample " << i;
    }
  }
}

TEST(PackCity, LayoutPutsEachFiveBitCodeMostSignificantBitFirst) {
  // A=1, B=2, C=3 ... the first bytes follow the layout table: c1 then the
  // top three bits of c2, and so on.
  EXPECT_EQ(BytesOf(Pack("ABC")), (std::array<int, 12>{0x08, 0x86, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // Z (26 = 11010) as the 19th character: the low two bits of c18, c19, 0.
  EXPECT_EQ(BytesOf(Pack("                  Z")),
            (std::array<int, 12>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x34}));
  // Every code 31 ("_"): all bits set but the 96th.
  EXPECT_EQ(BytesOf(Pack("___________________")),
            (std::array<int, 12>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}));
}

TEST(PackCity, EachPositionRoundTripsEveryLetter) {
  for (int pos = 0; pos < PackedCityLength; ++pos) {
    for (char c = 'A'; c <= 'Z'; ++c) {
      std::string name(static_cast<std::size_t>(pos), 'Q');
      name += c;
      std::string expected = "Q" + std::string(static_cast<std::size_t>(pos), 'q');
      if (pos == 0) expected = std::string(1, c);
      else expected.back() = static_cast<char>(c - 'A' + 'a');
      EXPECT_EQ(Unpack(Pack(name)), expected) << "position " << pos << " letter " << c;
    }
  }
}

TEST(PackCity, RoundTripGivesTitleCase) {
  struct Case {
    const char* packed;
    const char* unpacked;
  };
  const Case cases[] = {
      {"NEW YORK", "New York"},
      {"saint louis", "Saint Louis"},
      {"mIxEd CaSe", "Mixed Case"},
      {"SALT LAKE CITY   ", "Salt Lake City"},
      {"A B  C", "A B  C"},                     // blanks inside stay
      {" LEADING", " Leading"},                 // a leading blank stays
      {"WINSTON-SALEM", "Winstonmsalem"},       // a hyphen packs like M
      {"ST. PAUL", "Stn Paul"},                 // a full stop like N
      {"O'FALLON", "Ogfallon"},                 // an apostrophe like G
      {"ROUTE 0", "Route P"},                   // the digit 0 like P
      {"[\\]^_", "[\\]^_"},                     // codes 27 to 31
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "Abcdefghijklmnopqrs"},  // 19 kept
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Unpack(Pack(c.packed)), c.unpacked) << c.packed;
}

TEST(PackCity, CaseAndTrailingBlanksDoNotCountLeadingBlanksDo) {
  EXPECT_TRUE(SamePackedCity(Pack("springfield"), Pack("SPRINGFIELD")));
  EXPECT_TRUE(SamePackedCity(Pack("Springfield  "), Pack("SPRINGFIELD")));
  EXPECT_FALSE(SamePackedCity(Pack(" Springfield"), Pack("SPRINGFIELD")));
  EXPECT_FALSE(SamePackedCity(Pack("SPRINGFIELDS"), Pack("SPRINGFIELD")));
  // Only the first 19 characters count.
  EXPECT_TRUE(SamePackedCity(Pack("ABCDEFGHIJKLMNOPQRS"), Pack("ABCDEFGHIJKLMNOPQRSTUV")));
}

TEST(PackCity, EmptyNameIsTwelveZeroBytesAndBack) {
  EXPECT_EQ(BytesOf(Pack("")), (std::array<int, 12>{}));
  EXPECT_EQ(BytesOf(Pack("                   ")), (std::array<int, 12>{}));
  EXPECT_EQ(Unpack(TPackedCity{}), "");
}

TEST(PackCity, CharactersAbove127PackByTheirLowFiveBits) {
  // 0xC9 (E acute) - 64 = 137, low five bits 9: like I.
  EXPECT_TRUE(SamePackedCity(Pack("\xC9"), Pack("I")));
}

TEST(SamePackedCity, EveryByteCounts) {
  TPackedCity a{};
  for (int i = 0; i < 12; ++i) {
    TPackedCity b{};
    b.Bytes[i] = 1;
    EXPECT_FALSE(SamePackedCity(a, b)) << "byte " << i;
  }
  EXPECT_TRUE(SamePackedCity(a, TPackedCity{}));
}

TEST(PackHelpers, PadRightAndAtSigns) {
  EXPECT_EQ(PadRight("AB", 5), "AB   ");
  EXPECT_EQ(PadRight("ABCDEF", 3), "ABCDEF");
  EXPECT_EQ(PadRight("", 0), "");
  ShortString s("A B  C ");
  SpacesToAt(s);
  EXPECT_EQ(s, "A@B@@C@");
  AtToSpaces(s);
  EXPECT_EQ(s, "A B  C ");
}

}  // namespace
