// The report of file errors. A failing stream only records its status; the
// caller hands it to CheckStream after opening it and after the whole
// object has been written or read.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Handles.h"
#include "platform/Stream.h"

// True when the stream is good, with nothing shown. Otherwise beeps once,
// shows one stop box owned by window with the message of the status
// (string-table texts 128 to 134, the reason from 144 to 232), and answers
// false; the stream keeps its status.
bool CheckStream(platform::HWND window, const platform::TStream& s, std::string_view fileName);

// The stream mode for saving: open for writing, contents kept (0x3D01), when
// the file exists; create (0x3C00) otherwise.
std::uint16_t OpenModeFor(std::string_view fileName);

// True when name (the program's Windows-1252 text) names an existing file
// that is not a directory. The name is taken as it is: no wildcards.
bool FileExists(std::string_view name);
