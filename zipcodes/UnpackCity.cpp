// Unpacking is on the path of every city lookup, so it does not go
// character by character. It gives what the steps of the record format give:
// the codes as characters (0 a blank, 1 to 26 a letter, 27 to 31 "[" to
// "_"), trailing blanks cut, a letter upper case at the start and after a
// blank and lower case elsewhere; what follows the name in the caller's
// buffer is zero, as in every string of the system.
#include "UnpackCityVariants.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace locadex {

namespace {

constexpr std::uint64_t Lanes(std::uint8_t byte) { return 0x0101010101010101ull * byte; }

template <typename Word>
Word BigEndian(const std::uint8_t* bytes) {
  Word word;
  std::memcpy(&word, bytes, sizeof word);
  if constexpr (std::endian::native == std::endian::little) {
    if constexpr (sizeof word == 8) {
      word = __builtin_bswap64(word);
    } else {
      word = __builtin_bswap32(word);
    }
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

// Eight characters at a time, one per byte of a 64-bit word, without a
// branch.
void UnpackCityPortable(const TPackedCity& P, TCityName& City) {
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

#if defined(LOCADEX_HAVE_SSSE3_UNPACK)

#define LOCADEX_SSSE3 __attribute__((target("ssse3")))

namespace {

// Each code lies within two neighbouring bytes: a shuffle puts those bytes
// of code k, big-endian, in 16-bit lane k, and a multiply by 2^(16 - s)
// keeping the high half shifts each lane right by its own s. Eight codes
// take 40 bits, so the pattern repeats every 5 bytes: code k of the eight
// starts in byte b + 5k / 8 and sits s = 11 - 5k mod 8 bits above the
// bottom of its two bytes.
LOCADEX_SSSE3 __m128i EightCodes(__m128i packed, int b) {
  const __m128i pick = _mm_add_epi8(
      _mm_setr_epi8(1, 0, 1, 0, 2, 1, 2, 1, 3, 2, 4, 3, 4, 3, 5, 4), _mm_set1_epi8(static_cast<char>(b)));
  const __m128i shift = _mm_setr_epi16(1 << 5, 1 << 10, 1 << 7, 1 << 12, 1 << 9, 1 << 6, 1 << 11, 1 << 8);
  return _mm_and_si128(_mm_mulhi_epu16(_mm_shuffle_epi8(packed, pick), shift), _mm_set1_epi16(0x1F));
}

// blank: 32; capital or mark: code + 64; small letter (a letter not at the
// start of a word): code + 96.
LOCADEX_SSSE3 __m128i Characters(__m128i codes, __m128i blank, __m128i afterBlank) {
  const __m128i letter = _mm_andnot_si128(blank, _mm_cmpgt_epi8(_mm_set1_epi8(27), codes));
  const __m128i lowerCase = _mm_andnot_si128(afterBlank, letter);
  __m128i add = _mm_or_si128(_mm_andnot_si128(blank, _mm_set1_epi8(64)), _mm_and_si128(blank, _mm_set1_epi8(32)));
  add = _mm_add_epi8(add, _mm_and_si128(lowerCase, _mm_set1_epi8(32)));
  return _mm_add_epi8(codes, add);
}

}  // namespace

LOCADEX_SSSE3 void UnpackCitySsse3(const TPackedCity& P, TCityName& City) {
  // The 12 bytes, and zeros after them, in two loads that read nothing
  // beyond the record.
  std::int32_t last4;
  std::memcpy(&last4, P.Bytes + 8, 4);
  const __m128i packed = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(P.Bytes)),
                                            _mm_cvtsi32_si128(last4));
  const __m128i zero = _mm_setzero_si128();
  const __m128i low = _mm_packus_epi16(EightCodes(packed, 0), EightCodes(packed, 5));  // codes 0 to 15
  const __m128i high = _mm_packus_epi16(EightCodes(packed, 10), zero);                 // 16 to 23

  const __m128i blankLow = _mm_cmpeq_epi8(low, zero);
  const __m128i blankHigh = _mm_cmpeq_epi8(high, zero);
  // Whether the character before each one is a blank; the first counts as
  // following one.
  const __m128i afterBlankLow =
      _mm_or_si128(_mm_slli_si128(blankLow, 1), _mm_setr_epi8(-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  const __m128i afterBlankHigh = _mm_alignr_epi8(blankHigh, blankLow, 15);
  __m128i textLow = Characters(low, blankLow, afterBlankLow);
  __m128i textHigh = Characters(high, blankHigh, afterBlankHigh);

  // Trailing blanks go, and what follows the name is zero.
  const unsigned blankBits =
      static_cast<unsigned>(_mm_movemask_epi8(blankLow)) | (static_cast<unsigned>(_mm_movemask_epi8(blankHigh)) << 16);
  const unsigned nonBlankBits = ~blankBits & ((1u << PackedCityLength) - 1);
  const int length = std::bit_width((nonBlankBits << 1) | 1) - 1;
  const __m128i limit = _mm_set1_epi8(static_cast<char>(length));
  textLow = _mm_and_si128(textLow, _mm_cmpgt_epi8(limit, _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15)));
  textHigh = _mm_and_si128(textHigh, _mm_cmpgt_epi8(limit, _mm_setr_epi8(16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31)));

  // The caller's buffer is the length byte and 19 characters: 1 + 16 bytes,
  // then the last 4 (character 15 again, and 16 to 18).
  auto* out = reinterpret_cast<unsigned char*>(&City);
  out[0] = static_cast<unsigned char>(length);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 1), textLow);
  const int tail = _mm_cvtsi128_si32(_mm_alignr_epi8(textHigh, textLow, 15));
  std::memcpy(out + 16, &tail, 4);
}

// The run time reads the processor's features once, when it loads.
bool HaveSsse3() { return __builtin_cpu_supports("ssse3"); }

#endif

void UnpackCity(const TPackedCity& P, TCityName& City) {
#if defined(LOCADEX_HAVE_SSSE3_UNPACK)
  if (HaveSsse3()) {
    UnpackCitySsse3(P, City);
    return;
  }
#endif
  UnpackCityPortable(P, City);
}

}  // namespace locadex
