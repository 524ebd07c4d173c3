// The program's command line as the old platform handed it out: word 0 the
// program, then its arguments. The system has split the words already, so
// an argument holds its blanks. Texts are Windows-1252.
#pragma once

#include <string>

namespace platform {

// The program's main hands its arguments over once the toolkit has taken
// its own; tests give theirs.
void SetCommandLine(int argc, const char* const* argv);
// The number of arguments after the program's name.
int ParamCount();
// Word index: 0 the program as started, 1 the first argument; empty past
// the last.
std::string ParamStr(int index);

}  // namespace platform
