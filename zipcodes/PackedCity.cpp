#include "PackedCity.h"

#include <cstring>

#include "foundation/TextUtil.h"

namespace locadex {

namespace {

// The 95-bit stream as one number: stream bit 0 (the top bit of byte 0) is
// bit 95, so code k (from 0) sits at bits 91 - 5k to 95 - 5k.
using Stream = unsigned __int128;

int CodeShift(int k) { return 91 - 5 * k; }

}  // namespace

void PackCity(const TCityName& City, TPackedCity& P) {
  ShortString s = PadRight(City.view(), PackedCityLength);
  MakeUpper(s);
  SpacesToAt(s);
  Stream stream = 0;
  for (int k = 0; k < PackedCityLength; ++k) {
    Stream code = static_cast<std::uint8_t>(s[k] - 64) & 0x1F;
    stream |= code << CodeShift(k);
  }
  for (int b = 0; b < 12; ++b) {
    P.Bytes[b] = static_cast<std::uint8_t>(stream >> (88 - 8 * b));
  }
}

bool SamePackedCity(const TPackedCity& A, const TPackedCity& B) {
  return std::memcmp(A.Bytes, B.Bytes, sizeof A.Bytes) == 0;
}

ShortString PadRight(std::string_view S, std::uint8_t N) {
  ShortString padded(S);
  while (padded.size() < N) padded += ' ';
  return padded;
}

void SpacesToAt(char* Chars, std::size_t Count) {
  for (std::size_t i = 0; i < Count; ++i) {
    if (Chars[i] == ' ') Chars[i] = '@';
  }
}

void AtToSpaces(char* Chars, std::size_t Count) {
  for (std::size_t i = 0; i < Count; ++i) {
    if (Chars[i] == '@') Chars[i] = ' ';
  }
}

}  // namespace locadex
