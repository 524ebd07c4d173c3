// City names packed into 12 bytes: 19 characters of 5 bits each, written as
// one bit stream, most significant bit first, the 96th bit 0. Blank = 0,
// A to Z = 1 to 26.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "LocadexStrings.h"

namespace locadex {

inline constexpr int PackedCityLength = 19;  // characters in a packed name

struct TPackedCity {
  std::uint8_t Bytes[12];
};

// Upper-cases City (a to z), fills it with blanks to 19 characters and packs
// it. Characters other than blanks and A to Z pack as (character - 64)
// mod 32, like a letter or one of [ \ ] ^ _.
void PackCity(const TCityName& City, TPackedCity& P);

// The record's name in title case, trailing blanks removed.
void UnpackCity(const TPackedCity& P, TCityName& City);

// True when all 12 bytes are equal.
bool SamePackedCity(const TPackedCity& A, const TPackedCity& B);

// S followed by blanks until its length is at least N.
ShortString PadRight(std::string_view S, std::uint8_t N);

// In place: every blank becomes "@", and back.
void SpacesToAt(char* Chars, std::size_t Count);
void AtToSpaces(char* Chars, std::size_t Count);
template <std::size_t N>
void SpacesToAt(FixedString<N>& S) { SpacesToAt(S.data(), S.size()); }
template <std::size_t N>
void AtToSpaces(FixedString<N>& S) { AtToSpaces(S.data(), S.size()); }

}  // namespace locadex
