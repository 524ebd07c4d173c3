#include "platform/Program.h"

#include <glib.h>

#include "platform/Cp1252.h"

namespace platform {

bool StartProgram(std::string_view program, const std::vector<std::string>& arguments) {
  if (program.empty()) return false;
  std::vector<std::string> words;
  words.push_back(Cp1252ToUtf8(program));
  for (const std::string& a : arguments) words.push_back(Cp1252ToUtf8(a));
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  GError* error = nullptr;
  // No shell; the child is reaped by the spawn itself, so nothing waits.
  const gboolean started =
      g_spawn_async(nullptr, argv.data(), nullptr, GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_STDIN_FROM_DEV_NULL), nullptr,
                    nullptr, nullptr, &error);
  if (error) g_error_free(error);
  return started != FALSE;
}

}  // namespace platform
