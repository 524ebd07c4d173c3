// What the shared library file offers and needs, read from it with the
// binutils: exactly the three C functions, and nothing of the toolkit.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buf[512];
  while (std::fgets(buf, sizeof buf, pipe) != nullptr) out += buf;
  EXPECT_EQ(::pclose(pipe), 0) << command;
  return out;
}

TEST(Exports, ExactlyTheThreeFunctions) {
  // nm -D lists "address type name"; undefined symbols are not shown.
  std::istringstream lines(Output(std::string("nm -D --defined-only '") + LOCADEX_FILE + "'"));
  std::set<std::string> names;
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string address, type, name;
    fields >> address >> type >> name;
    EXPECT_EQ(type, "T") << line;
    names.insert(name);
  }
  EXPECT_EQ(names, (std::set<std::string>{"LOOKUPCITYSTATE", "LOOKUPZIPCODE", "WEP"}));
}

TEST(Exports, NeedsOnlyTheSystemLibraries) {
  std::istringstream lines(Output(std::string("readelf -d '") + LOCADEX_FILE + "'"));
  std::set<std::string> needed;
  std::string line;
  while (std::getline(lines, line)) {
    if (line.find("(NEEDED)") == std::string::npos) continue;
    std::size_t open = line.find('[');
    std::size_t close = line.find(']', open);
    needed.insert(line.substr(open + 1, close - open - 1));
  }
  const std::set<std::string> allowed = {"libc.so.6", "libm.so.6", "libstdc++.so.6", "libgcc_s.so.1"};
  // A sanitized build links the sanitizers' run time into every library.
#ifdef LOCADEX_SANITIZED
  const bool sanitized = true;
#else
  const bool sanitized = false;
#endif
  auto sanitizerRuntime = [&](const std::string& lib) {
    return sanitized && (lib.rfind("libasan.so.", 0) == 0 || lib.rfind("libubsan.so.", 0) == 0);
  };
  EXPECT_FALSE(needed.empty());
  for (const std::string& lib : needed) EXPECT_TRUE(allowed.count(lib) != 0 || sanitizerRuntime(lib)) << lib;
}

}  // namespace
