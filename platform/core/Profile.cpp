/*
 * Reads and writes text files made of [section] headers and key=value lines. Lookups and edits
 * load the whole file through ReadLines on each call, so nothing is cached and a change on disk is
 * seen by the next call. A write edits the lines in memory and hands them to WriteLines, which
 * swaps in a complete new file. The functions that take no file name work on WIN.INI in the
 * configuration directory, which environment variables can move.
 */
#include "platform/Profile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/RegularFile.h"
#include "platform/TextBuffer.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Case is folded for a to z only, by taking 32 off, so the result does not depend on the locale
// and accented letters must match exactly. With the blanks trimmed, "Color " equals "COLOR".
bool SameName(std::string_view a, std::string_view b) {
  a = TrimBlanks(a);
  b = TrimBlanks(b);
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'a' && a[i] <= 'z' ? static_cast<char>(a[i] - 32) : a[i];
    char y = b[i] >= 'a' && b[i] <= 'z' ? static_cast<char>(b[i] - 32) : b[i];
    if (x != y) return false;
  }
  return true;
}

// "[name]" gives name; any other line gives nothing.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = TrimBlanks(line);
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  std::size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  // For "[abc] x" close is 4, so the name is the 3 characters from index 1; text after the bracket
  // is ignored.
  return line.substr(1, close - 1);
}

// The key of a "key=value" line outside comments.
std::optional<std::string_view> KeyName(std::string_view line) {
  std::string_view t = TrimBlanks(line);
  if (t.empty() || t.front() == ';') return std::nullopt;
  std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  // Cut from the untrimmed line, so its size is also the position of the '=';
  // WritePrivateProfileString relies on that.
  return line.substr(0, eq);
}

// A folder, a FIFO or a device in the file's place holds no lines, as a
// missing file holds none: reading one would block or never end.
std::vector<std::string> ReadLines(const std::string& fileName) {
  std::string text;
  const int fd = OpenRegularFile(fileName, O_RDONLY);
  if (fd >= 0) {
    char chunk[4096];
    for (;;) {
      const ssize_t n = ::read(fd, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      text.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
  }
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // Lines ending in CR LF are accepted, but WriteLines ends them with LF alone.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::optional<std::string> FindValue(std::string_view section, std::string_view key,
                                     const std::string& fileName) {
  bool inSection = false;
  for (const std::string& line : ReadLines(fileName)) {
    if (auto name = SectionName(line)) {
      inSection = SameName(*name, section);
      continue;
    }
    if (!inSection) continue;
    // The first match wins, even when a section name occurs twice. The value is everything after
    // the first '=', blanks included: "k= 1" gives " 1".
    if (auto k = KeyName(line); k && SameName(*k, key)) return line.substr(line.find('=') + 1);
  }
  return std::nullopt;
}

// Writes the lines to a new file beside the old one, then puts it in the
// old one's place, so that a failed write never leaves half a file.
bool WriteLines(const std::vector<std::string>& lines, const std::string& fileName) {
  std::error_code ec;
  fs::path path(fileName);
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  // The temporary file sits in the same folder because a rename cannot cross file systems. mkstemp
  // puts a unique name in place of the X's and creates the file, which is then reopened by that
  // name.
  std::string temp = fileName + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  ::close(fd);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << '\n';
    // Flushed before the check, so that an error on bytes still in the buffer shows up before the
    // rename.
    out.flush();
    if (!out) {
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, path, ec);
  if (ec) {
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

std::string Getenv(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

}  // namespace

std::string ConfigDirectory() {
  std::string dir = Getenv("DIALVEX_CONFIG_DIR");
  if (!dir.empty()) return dir;
  dir = Getenv("XDG_CONFIG_HOME");
  if (!dir.empty()) return (fs::path(dir) / "dialvex").string();
  return (fs::path(Getenv("HOME")) / ".config" / "dialvex").string();
}

std::string SystemProfilePath() { return (fs::path(ConfigDirectory()) / "WIN.INI").string(); }

// Empty when the link to the running program cannot be read.
std::string ProgramPath() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.string();
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view def, const std::string& fileName) {
  // def is used only for a missing key; a key with nothing after its '=' gives an empty string.
  return FindValue(section, key, fileName).value_or(std::string(def));
}

int GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view def,
                            char* buf, int size, const std::string& fileName) {
  if (size <= 0) return 0;
  return static_cast<int>(CopyToBuffer(GetPrivateProfileString(section, key, def, fileName), buf,
                                       static_cast<std::size_t>(size)));
}

bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const std::string& fileName) {
  // A line break inside the value would start another line in the file, so the value ends at the
  // first one; with none, find_first_of gives npos and the whole value is kept.
  value = value.substr(0, value.find_first_of("\r\n"));
  std::string entry = std::string(TrimBlanks(key)) + "=" + std::string(value);
  std::vector<std::string> lines = ReadLines(fileName);

  // Where the section is: its header, and the line after its last key.
  std::optional<std::size_t> header;
  std::size_t end = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (auto name = SectionName(lines[i])) {
      // Only the first section of this name is edited, which is also where FindValue looks first.
      if (header) break;
      if (SameName(*name, section)) {
        header = i;
        end = i + 1;
      }
      continue;
    }
    if (!header) continue;
    if (auto k = KeyName(lines[i])) {
      if (SameName(*k, key)) {
        // Keeps the key as the file spells it: in "Color =red" k is 6 long, so 7 characters stay
        // and the value blue gives "Color =blue".
        lines[i] = lines[i].substr(0, k->size() + 1) + std::string(value);
        return WriteLines(lines, fileName);
      }
      // Moves past keys only, so a new entry goes before the blank lines or comments that close
      // the section: with [A], x=1, a blank line and [B], it lands at index 2.
      end = i + 1;
    }
  }
  if (header) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(end), entry);
  } else {
    // Sets a new section off with a blank line, unless the file is empty or already ends in one.
    if (!lines.empty() && !TrimBlanks(lines.back()).empty()) lines.emplace_back();
    lines.push_back("[" + std::string(TrimBlanks(section)) + "]");
    lines.push_back(entry);
  }
  return WriteLines(lines, fileName);
}

int GetProfileString(std::string_view section, std::string_view key, std::string_view def,
                     char* buf, int size) {
  return GetPrivateProfileString(section, key, def, buf, size, SystemProfilePath());
}

bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value) {
  return WritePrivateProfileString(section, key, value, SystemProfilePath());
}

}  // namespace platform
