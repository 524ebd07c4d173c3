// Starting another program in place of WinExec: as a separate process,
// without a shell (each argument passed whole, so a path with blanks stays
// one argument), not waited for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// program is found along PATH when it has no directory. Texts are
// Windows-1252. True when the program was started.
bool StartProgram(std::string_view program, const std::vector<std::string>& arguments);

}  // namespace platform
