// Every line of the data file, through both lookups of the shared library.
#include "zipcodes/Locadex.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct Line {
  std::int32_t zip;
  std::string state;
  std::string city;  // in capitals, as the file holds it
};

// A file that can't be opened gives an empty vector and no error, so the tests must check their
// totals before they loop, or they would pass on nothing.
std::vector<Line> ReadDataFile() {
  std::vector<Line> lines;
  std::ifstream in(ZIP_DATA_FILE);
  std::string text;
  while (std::getline(in, text)) {
    if (text.empty() || text[0] == '#') continue;
    std::size_t tab1 = text.find('\t');
    std::size_t tab2 = text.find('\t', tab1 + 1);
    // With tabs at 5 and 8, the state is the two characters from 6 on. std::stoi reads base 10, so
    // leading zeros are harmless: "00501" gives 501.
    lines.push_back({std::stoi(text.substr(0, tab1)), text.substr(tab1 + 1, tab2 - tab1 - 1),
                     text.substr(tab2 + 1)});
  }
  return lines;
}

// Only a blank starts a new word, and a word's first character stays as it is, so the input must
// already be in capitals: "SALT LAKE CITY" gives "Salt Lake City".
std::string TitleCase(std::string s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    bool wordStart = i == 0 || s[i - 1] == ' ';
    if (!wordStart && s[i] >= 'A' && s[i] <= 'Z') s[i] = static_cast<char>(s[i] - 'A' + 'a');
  }
  return s;
}

TEST(Database, EveryZipCodeGivesItsCityInTitleCaseAndItsState) {
  std::vector<Line> lines = ReadDataFile();
  ASSERT_EQ(lines.size(), 41894u);
  std::set<std::int32_t> listed;
  for (const Line& l : lines) {
    TCityName city;
    TStateCode state;
    LOOKUPCITYSTATE(l.zip, &city, &state);
    ASSERT_EQ(city.str(), TitleCase(l.city)) << l.zip;
    ASSERT_EQ(state.str(), l.state) << l.zip;
    listed.insert(l.zip);
  }
  // And every other value from 0 to 99999 is no ZIP code.
  for (std::int32_t zip = 0; zip <= 99999; ++zip) {
    if (listed.count(zip) != 0) continue;
    TCityName city;
    TStateCode state;
    LOOKUPCITYSTATE(zip, &city, &state);
    ASSERT_EQ(city, "?") << zip;
    ASSERT_EQ(state, "?") << zip;
  }
}

TEST(Database, EveryCityGivesItsLowestZipCodeInEveryForm) {
  std::map<std::pair<std::string, std::string>, std::int32_t> lowest;
  for (const Line& l : ReadDataFile()) {
    // emplace keeps an existing value, so a repeated city needs the comparison; the result then
    // doesn't depend on the order of the file's lines.
    auto [it, isNew] = lowest.emplace(std::make_pair(l.state, l.city), l.zip);
    if (!isNew && l.zip < it->second) it->second = l.zip;
  }
  ASSERT_EQ(lowest.size(), 29935u);
  for (const auto& [key, zip] : lowest) {
    const auto& [state, city] = key;
    // As the file holds it, as LOOKUPCITYSTATE gives it back, and in lower
    // case with a lower-case state.
    std::string lower = city;
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    std::string lowerState = {static_cast<char>(state[0] - 'A' + 'a'), static_cast<char>(state[1] - 'A' + 'a')};
    // The first element fixes the pair type that the two braced ones convert to.
    for (const auto& [c, s] : {std::pair{city, state}, {TitleCase(city), state}, {lower, lowerState}}) {
      TCityName cityName(c);
      TStateCode stateCode(s);
      // Neither a ZIP code nor the 0 for "not found" equals -1, so a lookup that writes nothing
      // fails too.
      std::int32_t found = -1;
      LOOKUPZIPCODE(&cityName, &stateCode, &found);
      ASSERT_EQ(found, zip) << c << ", " << s;
    }
  }
}

}  // namespace
