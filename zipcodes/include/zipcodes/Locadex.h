// LOCADEX, the shared library of US ZIP codes: the city and state of a ZIP
// code, and the lowest ZIP code of a city in a state.
//
// Every buffer belongs to the caller; the library keeps nothing between
// calls, allocates nothing and reports nothing. A program that links it
// does not start without it.
#pragma once

#include <cstdint>

#include "platform/FixedString.h"

// The forms in which a city and a state pass to and from the library: a
// length byte and up to 19 (city) or 2 (state) characters, Windows-1252.
using TCityName = platform::FixedString<19>;
using TStateCode = platform::FixedString<2>;

static_assert(sizeof(TCityName) == 20 && sizeof(TStateCode) == 3,
              "the library's buffers are a length byte and the characters");

#if defined(LOCADEX_BUILDING)
#define LOCADEX_EXPORT __attribute__((visibility("default")))
#else
#define LOCADEX_EXPORT
#endif

extern "C" {

// Writes the city (title case) and the two-letter state of Zip into the
// caller's buffers, or "?" into both when Zip is not a ZIP code in the
// database (0, negative, above 99999, or unassigned).
LOCADEX_EXPORT void LOOKUPCITYSTATE(std::int32_t Zip, TCityName* City, TStateCode* State);

// Writes into *Zip the lowest ZIP code whose city is City in State, or 0.
// Reads at most 19 characters of City and 2 of State and never writes to
// them. The city matches apart from the case of a to z and trailing
// blanks; the state apart from the case of a to z.
LOCADEX_EXPORT void LOOKUPZIPCODE(const TCityName* City, const TStateCode* State,
                                  std::int32_t* Zip);

// The library's exit routine of the old platform; returns 1. Unloading
// needs nothing from it here.
LOCADEX_EXPORT std::int16_t WEP(std::uint16_t ExitType);

}  // extern "C"
