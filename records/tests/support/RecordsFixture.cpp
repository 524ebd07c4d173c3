/*
 * Turns phone books into stored bytes and back in memory, and supplies the field text and files
 * that such bytes are compared with or read from.
 */
#include "RecordsFixture.h"

#include <fstream>
#include <iterator>
#include <stdexcept>


void RegisterAllStreamTypes() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  InitPhoneBookStreams();
}

// One length byte, the text, then zeros: "Al" with capacity 4 gives bytes 02 41 6C 00 00. text
// must not exceed capacity.
std::string HexField(std::string_view text, std::size_t capacity) {
  Bytes field(capacity + 1, 0);
  field[0] = static_cast<std::uint8_t>(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) field[i + 1] = static_cast<std::uint8_t>(text[i]);
  return HexOf(field);
}

Bytes SavedBytes(TPhoneFile& book) { return PutBytes(&book); }

std::unique_ptr<TPhoneFile> LoadBytes(const Bytes& bytes, std::int16_t* status) {
  platform::TMemoryStream s(bytes);
  std::unique_ptr<TPhoneFile> book = LoadPhoneFile(s);
  // Taken after the load, so it covers the whole read.
  if (status != nullptr) *status = s.Status();
  return book;
}

Bytes ReadTestFile(const std::string& name) {
  std::ifstream in(std::string(DIALVEX_TEST_DATA) + "/" + name, std::ios::binary);
  if (!in) throw std::runtime_error("missing test file " + name);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
