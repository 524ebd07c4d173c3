// Build-time generator of LOCADEX's constant tables: reads the ZIP code
// data file (ZIP<TAB>STATE<TAB>CITY per line, "#" comments) and writes the
// C++ source of the index blocks, the per-state city tables in ascending
// order of their packed bytes, each record's lowest ZIP code, and each
// record's name as UnpackCity gives it, ready for LOOKUPCITYSTATE to copy.
//
// It packs with the library's own PackCity, unpacks with its own UnpackCity
// and finds slots with its own FindState, so the tables cannot disagree with
// the lookups. Anything the formats cannot hold fails the build: a repeated
// or impossible ZIP code, a state without a slot, a name the packing would
// not keep apart, a state with more city records than its slots hold.
//
//   MakeZipTables zipcodes.txt ZipDatabase.cpp

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "PackedCity.h"
#include "StateCodes.h"
#include "ZipTables.h"

using namespace locadex;

namespace {

struct Failure {
  std::string message;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw Failure{where + ": " + what};
}

struct Row {
  std::int32_t zip;
  int slot;
  std::string city;
};

bool IsValidCity(const std::string& city) {
  if (city.empty() || city.size() > static_cast<std::size_t>(PackedCityLength)) return false;
  if (city.front() == ' ' || city.back() == ' ') return false;
  for (std::size_t i = 0; i < city.size(); ++i) {
    char c = city[i];
    if (c == ' ') {
      if (city[i - 1] == ' ') return false;
    } else if (c < 'A' || c > 'Z') {
      return false;
    }
  }
  return true;
}

std::vector<Row> ReadRows(const std::string& path) {
  std::ifstream in(path);
  if (!in) Fail(path, "cannot be read");
  std::vector<Row> rows;
  std::map<std::int32_t, int> lineOfZip;
  std::string line;
  for (int lineNo = 1; std::getline(in, line); ++lineNo) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::string where = path + ":" + std::to_string(lineNo);
    std::size_t tab1 = line.find('\t');
    std::size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string::npos || line.find('\t', tab2 + 1) != std::string::npos) {
      Fail(where, "expected ZIP<TAB>STATE<TAB>CITY");
    }
    std::string zipText = line.substr(0, tab1);
    std::string state = line.substr(tab1 + 1, tab2 - tab1 - 1);
    std::string city = line.substr(tab2 + 1);

    if (zipText.size() != 5 ||
        !std::all_of(zipText.begin(), zipText.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      Fail(where, "ZIP code \"" + zipText + "\" is not five digits");
    }
    std::int32_t zip = std::stoi(zipText);
    if (zip == 0) Fail(where, "ZIP code 00000 stands for no ZIP code and cannot have a city");
    auto [it, isNew] = lineOfZip.emplace(zip, lineNo);
    if (!isNew) {
      Fail(where, "ZIP code " + zipText + " repeats (first on line " + std::to_string(it->second) + ")");
    }

    int slot = state.size() == 2 ? FindState(TStateCode(state)) : -1;
    if (slot < 0 || IsContinuationSlot(slot)) Fail(where, "\"" + state + "\" is not a state code");

    if (!IsValidCity(city)) {
      Fail(where, "city \"" + city + "\" is not 1 to 19 capitals with single blanks between words");
    }
    rows.push_back({zip, slot, city});
  }
  if (in.bad()) Fail(path, "read error");
  return rows;
}

bool PackedLess(const TPackedCity& a, const TPackedCity& b) {
  return std::memcmp(a.Bytes, b.Bytes, sizeof a.Bytes) < 0;
}

struct Tables {
  std::vector<TZipEntry> index = std::vector<TZipEntry>(ZipIndexBlockCount * ZipIndexBlockSize, NoZipEntry);
  std::array<std::vector<TPackedCity>, StateSlotCount> cities;
  std::array<std::vector<std::int32_t>, StateSlotCount> lowest;
  std::array<std::vector<TCityName>, StateSlotCount> names;
};

Tables BuildTables(const std::vector<Row>& rows, const std::string& path) {
  // Each state's distinct names, packed, in ascending order of their bytes;
  // a record's number is its place in that order.
  std::array<std::map<std::string, TPackedCity>, StateSlotCount> names;
  for (const Row& r : rows) {
    TPackedCity p;
    PackCity(TCityName(r.city), p);
    names[r.slot].emplace(r.city, p);
  }
  Tables t;
  std::array<std::map<std::string, int>, StateSlotCount> recordOf;
  for (int s = 0; s < StateSlotCount; ++s) {
    std::vector<std::pair<TPackedCity, std::string>> sorted;
    for (const auto& [name, packed] : names[s]) sorted.push_back({packed, name});
    std::sort(sorted.begin(), sorted.end(),
              [](const auto& a, const auto& b) { return PackedLess(a.first, b.first); });
    for (std::size_t i = 1; i < sorted.size(); ++i) {
      if (SamePackedCity(sorted[i - 1].first, sorted[i].first)) {
        Fail(path, "\"" + sorted[i - 1].second + "\" and \"" + sorted[i].second + "\" in " +
                       StateCodes[s].str() + " pack alike");
      }
    }
    bool continued = s + 1 < StateSlotCount && IsContinuationSlot(s + 1);
    std::size_t limit = continued ? 2 * RecordsPerSlot : RecordsPerSlot;
    if (sorted.size() > limit) {
      Fail(path, StateCodes[s].str() + " has " + std::to_string(sorted.size()) +
                     " city records; its slots hold at most " + std::to_string(limit));
    }
    for (std::size_t i = 0; i < sorted.size(); ++i) {
      t.cities[s].push_back(sorted[i].first);
      recordOf[s].emplace(sorted[i].second, static_cast<int>(i));
      TCityName name;
      UnpackCity(sorted[i].first, name);
      t.names[s].push_back(name);
    }
    t.lowest[s].assign(sorted.size(), 0);
  }
  for (const Row& r : rows) {
    int record = recordOf[r.slot].at(r.city);
    std::int32_t& lowest = t.lowest[r.slot][static_cast<std::size_t>(record)];
    if (lowest == 0 || r.zip < lowest) lowest = r.zip;
    int slot = r.slot;
    int rec = record;
    if (rec >= RecordsPerSlot) {
      slot += 1;
      rec -= RecordsPerSlot;
    }
    t.index[static_cast<std::size_t>(r.zip)] = static_cast<TZipEntry>((slot << SlotShift) | rec);
  }
  return t;
}

std::string SlotName(int s) { return IsContinuationSlot(s) ? "Slot" + std::to_string(s) : StateCodes[s].str(); }

// A C++ string literal of the name: letters and blanks as they are, anything
// else as a three-digit octal escape, which no following character can
// extend.
std::string Literal(const TCityName& name) {
  std::string text = "\"";
  for (char c : name) {
    auto u = static_cast<unsigned char>(c);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ') {
      text += c;
    } else {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\%03o", u);
      text += escape;
    }
  }
  return text + "\"";
}

void WriteSource(const Tables& t, std::ostream& out) {
  out << "// Generated by MakeZipTables from data/zipcodes.txt. Do not edit.\n"
         "#include \"ZipDatabase.h\"\n\n"
         "namespace locadex {\nnamespace {\n\n";
  for (int b = 0; b < ZipIndexBlockCount; ++b) {
    out << "const TZipEntry IndexBlock" << b << "[" << ZipIndexBlockSize << "] = {";
    for (int i = 0; i < ZipIndexBlockSize; ++i) {
      if (i % 16 == 0) out << "\n";
      out << t.index[static_cast<std::size_t>(b * ZipIndexBlockSize + i)] << ",";
    }
    out << "\n};\n\n";
  }
  for (int s = 0; s < StateSlotCount; ++s) {
    if (t.cities[s].empty()) continue;
    out << "const TPackedCity Cities" << SlotName(s) << "[" << t.cities[s].size() << "] = {\n";
    for (const TPackedCity& p : t.cities[s]) {
      out << "{{";
      for (int i = 0; i < 12; ++i) out << static_cast<int>(p.Bytes[i]) << (i < 11 ? "," : "");
      out << "}},\n";
    }
    out << "};\n\nconst std::int32_t LowestZip" << SlotName(s) << "[" << t.lowest[s].size() << "] = {";
    for (std::size_t i = 0; i < t.lowest[s].size(); ++i) {
      if (i % 16 == 0) out << "\n";
      out << t.lowest[s][i] << ",";
    }
    out << "\n};\n\nconstinit const TCityName Names" << SlotName(s) << "[" << t.names[s].size() << "] = {\n";
    for (const TCityName& name : t.names[s]) out << Literal(name) << ",\n";
    out << "};\n\n";
  }
  out << "}  // namespace\n\nconst TZipEntry* const ZipIndexBlocks[ZipIndexBlockCount] = {\n";
  for (int b = 0; b < ZipIndexBlockCount; ++b) out << "    IndexBlock" << b << ",\n";
  out << "};\n\nconst TPackedCity* const CityTableBlocks[StateSlotCount] = {\n";
  for (int s = 0; s < StateSlotCount; ++s) {
    out << "    " << (t.cities[s].empty() ? std::string("nullptr") : "Cities" + SlotName(s)) << ",\n";
  }
  out << "};\n\nconst std::uint16_t CityRecordCounts[StateSlotCount] = {\n";
  for (int s = 0; s < StateSlotCount; ++s) out << "    " << t.cities[s].size() << ",\n";
  out << "};\n\nconst std::int32_t* const LowestZipBlocks[StateSlotCount] = {\n";
  for (int s = 0; s < StateSlotCount; ++s) {
    out << "    " << (t.cities[s].empty() ? std::string("nullptr") : "LowestZip" + SlotName(s)) << ",\n";
  }
  // A continuation slot names its state's records from 1024 on; where the
  // state has none, no entry holds the slot.
  out << "};\n\nconstinit const TEntrySlot EntrySlots[StateSlotCount] = {\n";
  for (int s = 0; s < StateSlotCount; ++s) {
    int state = IsContinuationSlot(s) ? s - 1 : s;
    std::size_t first = state == s ? 0 : RecordsPerSlot;
    std::string names = t.names[state].size() > first
                            ? "Names" + SlotName(state) + (first == 0 ? "" : " + " + std::to_string(first))
                            : "nullptr";
    out << "    {" << names << ", \"" << StateCodes[state].str() << "\"},\n";
  }
  out << "};\n\n}  // namespace locadex\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: MakeZipTables zipcodes.txt ZipDatabase.cpp\n";
    return 2;
  }
  try {
    std::vector<Row> rows = ReadRows(argv[1]);
    Tables tables = BuildTables(rows, argv[1]);
    std::ostringstream source;
    WriteSource(tables, source);
    // Written whole or not at all, so a failed run leaves no half file that
    // a later build would take as up to date.
    std::string temp = std::string(argv[2]) + ".tmp";
    {
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      out << source.str();
      if (!out.flush()) Fail(temp, "cannot be written");
    }
    if (std::rename(temp.c_str(), argv[2]) != 0) Fail(argv[2], "cannot be written");
    std::size_t records = 0;
    for (const auto& c : tables.cities) records += c.size();
    std::cout << "MakeZipTables: " << rows.size() << " ZIP codes, " << records << " city records\n";
    return 0;
  } catch (const Failure& f) {
    std::cerr << "MakeZipTables: " << f.message << "\n";
    return 1;
  }
}
