// The program's entry: the toolkit takes its own arguments first, the rest
// is the program's command line (the first names a phone book to open).
#include <cstdio>

#include "DialvexApp.h"
#include "platform/Application.h"
#include "platform/CommandLine.h"

int main(int argc, char** argv) {
  if (!platform::StartToolkit(argc, argv)) {
    std::fprintf(stderr, "dialvex: no display can be opened\n");
    return 1;
  }
  platform::SetCommandLine(argc, argv);
  const int code = RunDialvex();
  platform::StopToolkit();
  return code;
}
