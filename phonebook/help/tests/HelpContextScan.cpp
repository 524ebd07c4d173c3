#include "HelpContextScan.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <string_view>
#include <utility>

namespace fs = std::filesystem;

namespace {

// The numbers the help file gives its topics: the Help menu's, Exit's and
// Print Setup's, the date dialogs', the envelope dialogs', and those of the
// main window and the record dialogs. Nothing else of the program is
// numbered in these blocks.
constexpr std::pair<unsigned, unsigned> kHelpBlocks[] = {
    {9995, 9999}, {16000, 16002}, {16300, 16307}, {16400, 16412}, {20000, 20051}};

// Folders that hold no part of the program.
const std::set<std::string> kNotProgram = {"tests", "bench", "fuzz", "tools", "generator", "data"};

bool InHelpBlock(unsigned n) {
  for (const auto& [low, high] : kHelpBlocks)
    if (n >= low && n <= high) return true;
  return false;
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

// Skips a quoted text starting at i (the quote), escapes included.
std::size_t SkipQuoted(std::string_view text, std::size_t i) {
  const char quote = text[i++];
  while (i < text.size() && text[i] != quote) i += text[i] == '\\' ? 2 : 1;
  return i + 1;
}

void ScanText(std::string_view text, bool resource, const std::string& name, HelpContextSites& sites) {
  int line = 1;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    std::size_t next = i + 1;
    if (c == '\n') {
      ++line;
    } else if (resource ? c == '#' : text.substr(i, 2) == "//") {
      next = text.find('\n', i);
      if (next == std::string_view::npos) next = text.size();
    } else if (!resource && text.substr(i, 2) == "/*") {
      const std::size_t end = text.find("*/", i + 2);
      next = end == std::string_view::npos ? text.size() : end + 2;
    } else if (c == '"' || (!resource && c == '\'')) {
      next = SkipQuoted(text, i);
    } else if (std::isdigit(static_cast<unsigned char>(c)) && (i == 0 || !IsWordChar(text[i - 1]))) {
      std::size_t end = i;
      while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
      std::size_t suffix = end;
      while (suffix < text.size() && std::string_view("uUlL").find(text[suffix]) != std::string_view::npos) ++suffix;
      const bool whole = suffix == text.size() || !IsWordChar(text[suffix]);
      if (whole && end - i <= 5) {
        const unsigned n = static_cast<unsigned>(std::stoul(std::string(text.substr(i, end - i))));
        if (InHelpBlock(n)) sites.emplace(n, name + ":" + std::to_string(line));
      }
      next = end;
      while (next < text.size() && IsWordChar(text[next])) ++next;  // the rest of 0x.., 1.5e3 ...
    }
    // Line ends inside a skipped comment or text still count.
    for (std::size_t k = i + 1; k < next && k < text.size(); ++k)
      if (text[k] == '\n') ++line;
    i = next;
  }
}

}  // namespace

HelpContextSites ScanHelpContexts(const fs::path& root, const std::vector<std::string>& folders) {
  HelpContextSites sites;
  for (const std::string& folder : folders) {
    const fs::path top = root / folder;
    if (!fs::is_directory(top)) continue;
    for (auto it = fs::recursive_directory_iterator(top); it != fs::recursive_directory_iterator(); ++it) {
      if (it->is_directory()) {
        if (kNotProgram.count(it->path().filename().string())) it.disable_recursion_pending();
        continue;
      }
      const std::string ext = it->path().extension().string();
      if (ext != ".cpp" && ext != ".h" && ext != ".res") continue;
      std::ifstream in(it->path(), std::ios::binary);
      const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      ScanText(text, ext == ".res", fs::relative(it->path(), root).string(), sites);
    }
  }
  return sites;
}
