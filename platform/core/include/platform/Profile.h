// Profile strings: INI files of sections ("[name]") and keys ("key=value"),
// with the old platform's rules: section and key names are compared without
// regard to the case of 'a'..'z'; a value is kept exactly as written after
// the "="; writing creates the file, the section and the key as needed and
// replaces an existing value, keeping every other line of the file.
//
// The system profile stands in for WIN.INI: the file WIN.INI in the user's
// configuration directory. That directory is $DIALVEX_CONFIG_DIR when set
// (so tests never touch a user's files), else $XDG_CONFIG_HOME/dialvex,
// else ~/.config/dialvex.
//
// Profile file names are paths of this system (UTF-8), not the program's
// Windows-1252 text: they are made from its own directories.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::string ConfigDirectory();
std::string SystemProfilePath();
// The running program's file, as the system reports it.
std::string ProgramPath();

// Copies the value of key in section (or def when the key or the file is
// missing) into buf, cut to size - 1 characters; returns the number copied.
int GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view def,
                            char* buf, int size, const std::string& fileName);
// The whole value; def when the key or the file is missing.
std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view def, const std::string& fileName);
// A value holds one line: it is cut at a line break, so that it can never
// add keys or sections of its own. Returns false when the file cannot be
// written (the old file then stays as it was).
bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const std::string& fileName);

int GetProfileString(std::string_view section, std::string_view key, std::string_view def,
                     char* buf, int size);
bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value);

}  // namespace platform
