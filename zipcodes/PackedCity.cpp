#include "PackedCity.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "foundation/TextUtil.h"

namespace locadex {

namespace {

// The 95-bit stream as one number: stream bit 0 (the top bit of byte 0) is
// bit 95, so code k (from 0) sits at bits 91 - 5k to 95 - 5k.
using Stream = unsigned __int128;

int CodeShift(int k) { return 91 - 5 * k; }

// Unpacking is on the path of every city lookup, so it works on eight
// characters at a time, one per byte of a 64-bit word, without a branch.
// It gives what the character-by-character steps give: the codes as
// characters (0 a blank, 1 to 26 a letter, 27 to 31 "[" to "_"), trailing
// blanks cut, a letter upper case at the start and after a blank and lower
// case elsewhere.
constexpr std::uint64_t Lanes(std::uint8_t byte) { return 0x0101010101010101ull * byte; }

template <typename Word>
Word BigEndian(const std::uint8_t* bytes) {
  Word word;
  std::memcpy(&word, bytes, sizeof word);
  if constexpr (std::endian::native == std::endian::little) {
    word = sizeof word == 8 ? static_cast<Word>(__builtin_bswap64(word)) : static_cast<Word>(__builtin_bswap32(static_cast<std::uint32_t>(word)));
  }
  return word;
}

// 40 stream bits (8 codes, the first at the top) to 8 bytes of one code
// each, the first code in the lowest byte.
std::uint64_t SpreadCodes(std::uint64_t bits40) {
  std::uint64_t x = bits40;
  x = ((x & 0x000000FFFFF00000) << 12) | (x & 0x00000000000FFFFF);
  x = ((x & 0x000FFC00000FFC00) << 6) | (x & 0x000003FF000003FF);
  x = ((x & 0x03E003E003E003E0) << 3) | (x & 0x001F001F001F001F);
  return __builtin_bswap64(x);
}

// The top bits of the 8 bytes of flags as 8 bits, byte 0 in bit 0.
unsigned FlagBits(std::uint64_t flags) {
  return static_cast<unsigned>((((flags >> 7) * 0x0102040810204080ull) >> 56) & 0xFF);
}

}  // namespace

void PackCity(const TCityName& City, TPackedCity& P) {
  TCityName cut = City;  // the copy holds the first 19 characters at most
  MakeUpper(cut);
  ShortString s = PadRight(cut.view(), PackedCityLength);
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

void UnpackCity(const TPackedCity& P, TCityName& City) {
  const std::uint64_t high = BigEndian<std::uint64_t>(P.Bytes);
  const std::uint32_t low = BigEndian<std::uint32_t>(P.Bytes + 8);
  constexpr int Words = 3;
  const std::uint64_t codes[Words] = {
      SpreadCodes(high >> 24),                                           // 1 to 8
      SpreadCodes(((high & 0xFFFFFF) << 16) | (low >> 16)),              // 9 to 16
      SpreadCodes(static_cast<std::uint64_t>(low & 0xFFFE) << 24),      // 17 to 19
  };
  std::uint64_t text[Words];
  unsigned nonBlankBits = 0;
  std::uint64_t blankBefore = 0x80;  // the first character starts a word
  for (int w = 0; w < Words; ++w) {
    std::uint64_t c = codes[w];  // every byte 0 to 31, so no lane carries
    std::uint64_t nonBlank = (c + Lanes(0x7F)) & Lanes(0x80);
    std::uint64_t blank = nonBlank ^ Lanes(0x80);
    std::uint64_t afterBlank = (blank << 8) | blankBefore;
    blankBefore = blank >> 56;
    std::uint64_t letter = (Lanes(0x9A) - c) & Lanes(0x80) & nonBlank;  // 1 to 26
    std::uint64_t lowerCase = letter & ~afterBlank;
    // blank: 0 + 32; capital or mark: code + 64; small letter: code + 96.
    text[w] = c + (nonBlank >> 1) + (lowerCase >> 2) + (blank >> 2);
    nonBlankBits |= FlagBits(nonBlank) << (8 * w);
  }
  // Trailing blanks go; what follows the name is zero, as in every string.
  // (A bit above the name keeps the width's argument from being 0.)
  const int length = std::bit_width((nonBlankBits << 1) | 1) - 1;
  // The caller's buffer is the length byte and 19 characters; it is written
  // in place, word by word.
  auto* out = reinterpret_cast<unsigned char*>(&City);
  out[0] = static_cast<unsigned char>(length);
  for (int w = 0; w < Words; ++w) {
    unsigned kept = static_cast<unsigned>(std::clamp(length - 8 * w, 0, 8));
    std::uint64_t keep = ((1ull << ((8 * kept) & 63)) - 1) | (0ull - (kept >> 3));
    std::uint64_t word = text[w] & keep;
    unsigned char* at = out + 1 + 8 * w;
    std::size_t room = w < Words - 1 ? 8 : PackedCityLength - 8 * (Words - 1);
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(at, &word, room);
    } else {
      for (std::size_t j = 0; j < room; ++j) at[j] = static_cast<unsigned char>(word >> (8 * j));
    }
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
