#include "RecordsFixture.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "dataframe/RegisterDataObjects.h"
#include "foundation/Date.h"
#include "foundation/Stamps.h"

void RegisterAllStreamTypes() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  InitStamps();
  InitDates();
  RegisterDataObjects();
  RegisterPhoneObjects();
}

Bytes Hex(std::string_view text) {
  std::string digits;
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) digits += c;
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

std::string HexField(std::string_view text, std::size_t capacity) {
  Bytes field(capacity + 1, 0);
  field[0] = static_cast<std::uint8_t>(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) field[i + 1] = static_cast<std::uint8_t>(text[i]);
  return HexOf(field);
}

Bytes SavedBytes(TPhoneFile& book) {
  platform::TMemoryStream s;
  s.Put(&book);
  return s.Bytes();
}

std::unique_ptr<TPhoneFile> LoadBytes(const Bytes& bytes, std::int16_t* status) {
  platform::TMemoryStream s(bytes);
  std::unique_ptr<TPhoneFile> book = LoadPhoneFile(s);
  if (status != nullptr) *status = s.Status();
  return book;
}

Bytes ReadTestFile(const std::string& name) {
  std::ifstream in(std::string(DIALVEX_TEST_DATA) + "/" + name, std::ios::binary);
  if (!in) throw std::runtime_error("missing test file " + name);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
