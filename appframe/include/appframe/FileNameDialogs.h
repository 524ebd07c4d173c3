// The program's Open and Save As dialogs. The filter is a string-table text
// of comma-separated pairs, such as 16386 "Dialvex (*.VDB),*.VDB,,,". Paths
// are held whole: a chosen name is never cut.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Handles.h"

// True when the user chose an existing file; fileName then holds its full
// path. On entry fileName is the name the dialog offers (may be empty).
bool ChooseFileToOpen(platform::HWND window, std::string& fileName, std::uint16_t filterId,
                      std::string_view title);

// True when the user chose a name and agreed to it. A file name (the last
// path component) without a dot gets the chosen file type's extension; an
// existing file is overwritten only after Yes to string 20. No shows the
// dialog again with the name as it now stands; Cancel gives false.
bool ChooseFileToSave(platform::HWND window, std::string& fileName, std::uint16_t filterId,
                      std::string_view title);
