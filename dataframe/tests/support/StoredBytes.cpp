/*
 * Turns fixture text into bytes and back, and captures what an object writes to a memory stream.
 */
#include "StoredBytes.h"

#include <cctype>
#include <cstdio>
#include <stdexcept>

Bytes Hex(std::string_view text) {
  std::string digits;
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) digits += c;
  // A lone last digit would otherwise pass as a whole byte.
  if (digits.size() % 2 != 0) throw std::invalid_argument("odd number of hex digits");
  Bytes bytes;
  for (std::size_t i = 0; i < digits.size(); i += 2)
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
  return bytes;
}

std::string HexOf(const Bytes& bytes) {
  std::string text;
  char pair[3];
  for (std::uint8_t b : bytes) {
    std::snprintf(pair, sizeof pair, "%02X", b);
    text += pair;
  }
  return text;
}

Bytes PutBytes(platform::TStreamable* object) {
  platform::TMemoryStream s;
  s.Put(object);
  return s.Bytes();
}

// Without the type number, a note link gives 6 bytes here and 8 from PutBytes.
Bytes StoreBytes(platform::TStreamable& object) {
  platform::TMemoryStream s;
  object.Store(s);
  return s.Bytes();
}
