// The ways UnpackCity can run. It takes the fastest that the processor
// offers; each gives exactly the same result.
#pragma once

#include "PackedCity.h"

namespace locadex {

// Any processor: character by character.
void UnpackCityStepByStep(const TPackedCity& P, TCityName& City);

#if defined(__x86_64__)
#define LOCADEX_HAVE_SSSE3_UNPACK 1
// x86-64 with SSSE3: all 19 characters at once in two vector registers.
// Only when HaveSsse3().
void UnpackCitySsse3(const TPackedCity& P, TCityName& City);
bool HaveSsse3();
#endif

}  // namespace locadex
