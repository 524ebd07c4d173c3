// Turns strings.txt (its format is described at its top) into a C++ source
// that registers the table with the platform when the program starts.
//
//   dialvex_string_compiler strings.txt StringTable.cpp [anchor]
//
// anchor: the name of the symbol that keeps the object in a link
// (dialvex_string_table_anchor unless given).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Cp1252.h"

namespace {

struct Entry {
  unsigned id;
  std::string text;  // Windows-1252
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Unescapes, then converts from UTF-8; false with a reason on a fault.
bool DecodeText(const std::string& raw, std::string& out, std::string& why) {
  // Text up to the next \xHH, whose byte is Windows-1252 already and so
  // goes to out unconverted.
  std::string utf8;
  auto flush = [&]() {
    std::string converted = platform::Utf8ToCp1252(utf8);
    if (platform::Cp1252ToUtf8(converted) != utf8) {
      why = "a character without a Windows-1252 form";
      return false;
    }
    out += converted;
    utf8.clear();
    return true;
  };
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\\') {
      utf8 += raw[i];
      continue;
    }
    if (++i >= raw.size()) {
      why = "a backslash at the end of the line";
      return false;
    }
    switch (raw[i]) {
      case 'n': utf8 += '\n'; break;
      case 'r': utf8 += '\r'; break;
      case 't': utf8 += '\t'; break;
      case '\\': utf8 += '\\'; break;
      case 'x': {
        int hi = i + 1 < raw.size() ? HexDigit(raw[i + 1]) : -1;
        int lo = i + 2 < raw.size() ? HexDigit(raw[i + 2]) : -1;
        if (hi < 0 || lo < 0 || (hi == 0 && lo == 0)) {
          why = "\\x needs two hexadecimal digits, not 00";
          return false;
        }
        if (!flush()) return false;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        break;
      }
      default:
        why = std::string("an unknown escape \\") + raw[i];
        return false;
    }
  }
  return flush();
}

std::string CLiteral(const std::string& bytes) {
  std::string s = "\"";
  char hex[8];
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '?') {
      s += static_cast<char>(c);
    } else {
      std::snprintf(hex, sizeof hex, "\\%03o", c);
      s += hex;
    }
  }
  return s + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: " << argv[0] << " strings.txt output.cpp [anchor]\n";
    return 2;
  }
  std::string anchor = argc == 4 ? argv[3] : "dialvex_string_table_anchor";
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 1;
  }
  std::vector<Entry> entries;
  std::string line;
  int lineNo = 0;
  bool failed = false;
  auto fault = [&](const std::string& what) {
    std::cerr << argv[1] << ":" << lineNo << ": " << what << "\n";
    failed = true;
  };
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::size_t digits = 0;
    while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
    if (digits == 0 || digits > 5 || digits >= line.size() || line[digits] != ' ') {
      fault("expected an id, one space and the text");
      continue;
    }
    unsigned id = static_cast<unsigned>(std::stoul(line.substr(0, digits)));
    if (id == 0 || id > 65535) {
      fault("id out of range 1..65535");
      continue;
    }
    if (!entries.empty() && id <= entries.back().id) {
      fault(id == entries.back().id ? "duplicate id " + std::to_string(id)
                                    : "id " + std::to_string(id) + " out of order");
      continue;
    }
    Entry e{id, {}};
    std::string why;
    if (!DecodeText(line.substr(digits + 1), e.text, why)) {
      fault(why);
      continue;
    }
    if (e.text.size() > 65535) {
      fault("text too long");
      continue;
    }
    entries.push_back(std::move(e));
  }
  if (failed) return 1;

  std::ostringstream out;
  out << "// Generated from strings.txt by dialvex_string_compiler. Do not edit.\n"
         "#include \"platform/StringTable.h\"\n\n"
         "namespace {\n\n"
         "const platform::StringResource kStrings[] = {\n";
  for (const Entry& e : entries)
    out << "    {" << e.id << ", " << e.text.size() << ", " << CLiteral(e.text) << "},\n";
  out << "};\n\n"
         "struct Registration {\n"
         "  Registration() { platform::RegisterStringTable(kStrings, sizeof kStrings / sizeof kStrings[0]); }\n"
         "};\n"
         "const Registration kRegistration;\n\n"
         "}  // namespace\n\n"
         "// Named by the link options of dialvex_resources, so that every program\n"
         "// linking the resources keeps this object and its registration.\n"
         "extern \"C\" const int " << anchor << " = 1;\n";
  std::ofstream file(argv[2], std::ios::binary);
  file << out.str();
  if (!file) {
    std::cerr << argv[2] << ": cannot be written\n";
    return 1;
  }
  return 0;
}
