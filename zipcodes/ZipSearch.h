// The search of LOOKUPZIPCODE: the lowest ZIP code whose state slot is Slot
// and whose packed city equals Key, or 0 — what an ascending scan of the
// whole ZIP index finds, without the scan.
#pragma once

#include <cstdint>

#include "PackedCity.h"

namespace locadex {

// Slot may be anything FindState returns: -1 and continuation slots find
// nothing.
std::int32_t FindLowestZip(const TPackedCity& Key, int Slot);

}  // namespace locadex
