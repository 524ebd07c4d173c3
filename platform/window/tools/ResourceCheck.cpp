// Checks resource files as the build embeds them: prints the first error
// of each file as "file:line: message" and fails when there is one.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/Resources.h"

int main(int argc, char** argv) {
  int failures = 0;
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "%s: cannot be read\n", argv[i]);
      ++failures;
      continue;
    }
    std::ostringstream text;
    text << in.rdbuf();
    platform::TResourceSet set;
    const std::string error = platform::ParseResources(text.str(), argv[i], set);
    if (!error.empty()) {
      std::fprintf(stderr, "%s\n", error.c_str());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
