// Text handed out into a caller's buffer, as the system's calls that fill
// one do: NUL-terminated and cut to what the buffer holds.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace platform {

// Copies text into buf of bufSize bytes, cut to bufSize - 1 characters;
// returns the number copied. A buffer of 0 bytes is left alone.
inline std::size_t CopyToBuffer(std::string_view text, char* buf, std::size_t bufSize) {
  if (bufSize == 0) return 0;
  std::size_t n = text.copy(buf, std::min(text.size(), bufSize - 1));
  buf[n] = '\0';
  return n;
}

}  // namespace platform
