// The settings file. Sections and keys are string-table ids; values are
// text: integers in decimal, reals by RealToStr, Booleans "T" or "F"
// (read as True when the first character is "T" or "t"), strings of at most
// 63 characters unless the caller gives a larger buffer. A missing key (or
// file) gives the caller's default; a value that does not convert gives it
// too. Writes that the system cannot carry out are not reported.
//
// The program may be installed where it cannot write, so the settings file
// lives in the user's configuration directory (platform/Profile.h), named
// after the program: its base name + ".INI". The help file is the base name
// + ".HLP", without a directory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/FixedString.h"

// The settings string's limit, written and read.
inline constexpr std::size_t kIniStringLength = 63;

// Section and key ids.
inline constexpr std::uint16_t sOptions = 33;
inline constexpr std::uint16_t sDateFormatKey = 43;
inline constexpr std::uint16_t sEnvelopeFont = 800;

struct FileNames {
  std::string iniFile;
  std::string helpFile;
};
// The names for a program file and a configuration directory.
FileNames FileNamesFor(std::string_view programPath, std::string_view configDir);

// Builds IniFile and HelpFile from the running program and the user's
// configuration directory.
void InitFileNames();
// Unit initialisation: InitFileNames.
void InitSettings();
const char* IniFileName();
const char* HelpFileName();

platform::ShortString ReadIniString(std::uint16_t sectionId, std::uint16_t keyId, std::string_view def);
void ReadIniPChar(std::uint16_t sectionId, std::uint16_t keyId, const char* def, char* buffer, int size);
// The whole value, however long: paths and command lines must not be cut.
std::string ReadIniText(std::uint16_t sectionId, std::uint16_t keyId, std::string_view def);
std::int32_t ReadIniLong(std::uint16_t sectionId, std::uint16_t keyId, std::int32_t def);
double ReadIniReal(std::uint16_t sectionId, std::uint16_t keyId, double def);
bool ReadIniBool(std::uint16_t sectionId, std::uint16_t keyId, bool def);

void WriteIniString(std::uint16_t sectionId, std::uint16_t keyId, std::string_view value);
void WriteIniPChar(std::uint16_t sectionId, std::uint16_t keyId, const char* value);
void WriteIniLong(std::uint16_t sectionId, std::uint16_t keyId, std::int32_t value);
void WriteIniReal(std::uint16_t sectionId, std::uint16_t keyId, double value);
void WriteIniBool(std::uint16_t sectionId, std::uint16_t keyId, bool value);
