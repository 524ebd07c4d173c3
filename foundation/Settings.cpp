/*
 * Reads and writes typed settings in one INI file, with section and key names taken from the
 * string table. InitSettings has to run first, because gFileNames starts out empty and the reads
 * and writes take the file name from it. Values travel as text: a numeric read hands its default
 * down as text, parses what comes back and returns the default itself when that is no number.
 */
#include "foundation/Settings.h"

#include <cstdio>
#include <filesystem>

#include "foundation/NumberText.h"
#include "foundation/NumericUtil.h"
#include "foundation/ResText.h"
#include "platform/Profile.h"

namespace {

namespace fs = std::filesystem;

FileNames gFileNames;

// Holds both names on the stack for one call, each limited to its 256-byte array.
struct Names {
  char section[256];
  char key[256];
  Names(std::uint16_t sectionId, std::uint16_t keyId) {
    LoadResText(sectionId, section);
    LoadResText(keyId, key);
  }
};

std::string ReadValue(std::uint16_t sectionId, std::uint16_t keyId, std::string_view def,
                      std::size_t maxLength) {
  Names n(sectionId, keyId);
  std::string value = platform::GetPrivateProfileString(n.section, n.key, def, gFileNames.iniFile);
  // ReadIniText passes npos, which no size exceeds, so its value stays whole; the other callers
  // pass kIniStringLength.
  if (value.size() > maxLength) value.resize(maxLength);
  return value;
}

void WriteValue(std::uint16_t sectionId, std::uint16_t keyId, std::string_view value) {
  Names n(sectionId, keyId);
  platform::WritePrivateProfileString(n.section, n.key, value, gFileNames.iniFile);
}

// The default in scientific notation, 23 characters wide, as the settings
// read hands it on as the text of a missing key.
std::string ScientificText(double x) {
  char buf[64];
  // Fifteen significant digits, padded on the left: 0.1 gives three spaces and then
  // "1.00000000000000E-01". ParseReal skips such leading spaces.
  std::snprintf(buf, sizeof buf, "%23.14E", x);
  return buf;
}

}  // namespace

// For "/opt/Demo.exe" and "/cfg" the names are "/cfg/Demo.INI" and "Demo.HLP"; the help file gets
// no directory.
FileNames FileNamesFor(std::string_view programPath, std::string_view configDir) {
  std::string base = fs::path(programPath).stem().string();
  return {(fs::path(configDir) / (base + ".INI")).string(), base + ".HLP"};
}

void InitFileNames() { gFileNames = FileNamesFor(platform::ProgramPath(), platform::ConfigDirectory()); }

void InitSettings() { InitFileNames(); }

// The pointer leads into gFileNames and must not be kept across another InitFileNames.
const char* IniFileName() { return gFileNames.iniFile.c_str(); }

const char* HelpFileName() { return gFileNames.helpFile.c_str(); }

platform::ShortString ReadIniString(std::uint16_t sectionId, std::uint16_t keyId, std::string_view def) {
  return platform::ShortString(ReadValue(sectionId, keyId, def.substr(0, kIniStringLength), kIniStringLength));
}

void ReadIniPChar(std::uint16_t sectionId, std::uint16_t keyId, const char* def, char* buffer, int size) {
  // Bypasses ReadValue, so size is the limit here and not kIniStringLength.
  Names n(sectionId, keyId);
  platform::GetPrivateProfileString(n.section, n.key, def, buffer, size, gFileNames.iniFile);
}

std::string ReadIniText(std::uint16_t sectionId, std::uint16_t keyId, std::string_view def) {
  return ReadValue(sectionId, keyId, def, std::string::npos);
}

std::int32_t ReadIniLong(std::uint16_t sectionId, std::uint16_t keyId, std::int32_t def) {
  std::string defText = std::to_string(def);
  std::string text = ReadValue(sectionId, keyId, defText, kIniStringLength);
  // "$1F" reads as 31, while "12x" or a decimal number past 32 bits gives def.
  return ParseLong(text).value_or(def);
}

double ReadIniReal(std::uint16_t sectionId, std::uint16_t keyId, double def) {
  std::string defText = ScientificText(def);
  std::string text = ReadValue(sectionId, keyId, defText, kIniStringLength);
  if (text == defText) return def;  // exactly the default, not its 15-digit text
  return ParseReal(text).value_or(def);
}

bool ReadIniBool(std::uint16_t sectionId, std::uint16_t keyId, bool def) {
  std::string text = ReadValue(sectionId, keyId, def ? "T" : "F", kIniStringLength);
  // The first letter alone decides: "True" and "t" are true, while "yes", "1" and an empty value
  // are false even if def is true.
  return !text.empty() && (text[0] == 'T' || text[0] == 't');
}

void WriteIniString(std::uint16_t sectionId, std::uint16_t keyId, std::string_view value) {
  WriteValue(sectionId, keyId, value.substr(0, kIniStringLength));
}

void WriteIniPChar(std::uint16_t sectionId, std::uint16_t keyId, const char* value) {
  WriteValue(sectionId, keyId, value);
}

void WriteIniLong(std::uint16_t sectionId, std::uint16_t keyId, std::int32_t value) {
  WriteValue(sectionId, keyId, std::to_string(value));
}

void WriteIniReal(std::uint16_t sectionId, std::uint16_t keyId, double value) {
  // Written in fixed notation, rounded to ten decimals and without trailing zeros, so 2.50 is
  // stored as "2.5".
  WriteValue(sectionId, keyId, RealToStr(value));
}

void WriteIniBool(std::uint16_t sectionId, std::uint16_t keyId, bool value) {
  WriteValue(sectionId, keyId, value ? "T" : "F");
}
