// Unpacking makes the ready-made names that LOOKUPCITYSTATE copies (the
// generator runs it over every record) and is the reference they are tested
// against. Where the processor has SSSE3 (every x86-64 of the last fifteen
// years) all 19 characters are done at once in vector registers; elsewhere it
// goes character by character. Both
// give the codes as characters (0 a blank, 1 to 26 a letter, 27 to 31 "["
// to "_"), trailing blanks cut, a letter upper case at the start and after a
// blank and lower case elsewhere; what follows the name in the caller's
// buffer is zero, as in every string of the system.
#include "UnpackCityVariants.h"

#include <bit>
#include <cstring>

#include "foundation/TextUtil.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace locadex {

// The steps of the record format, character by character.
void UnpackCityStepByStep(const TPackedCity& P, TCityName& City) {
  // The 95-bit stream as one number: stream bit 0 (the top bit of byte 0)
  // is bit 95, so code k (from 0) sits at bits 91 - 5k to 95 - 5k.
  unsigned __int128 stream = 0;
  for (std::uint8_t byte : P.Bytes) stream = (stream << 8) | byte;
  ShortString s;
  for (int k = 0; k < PackedCityLength; ++k) {
    s += static_cast<char>(((stream >> (91 - 5 * k)) & 0x1F) + 64);
  }
  AtToSpaces(s);
  s = TrimTrailing(s);
  MakeLower(s);
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (i == 0 || (s[i] != ' ' && s[i - 1] == ' ')) s[i] = UpCaseChar(s[i]);
  }
  City = s;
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
  UnpackCityStepByStep(P, City);
}

}  // namespace locadex
