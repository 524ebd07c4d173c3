// The constant blocks of the ZIP database, generated at build time from
// data/zipcodes.txt (generator/MakeZipTables.cpp). The library reaches them
// only through ZipIndex and CityTables, which point at them after load.
#pragma once

#include <cstdint>

#include "ZipTables.h"

namespace locadex {

extern const TZipEntry* const ZipIndexBlocks[ZipIndexBlockCount];

// Per slot: its city table, nullptr for a continuation slot. Records are
// numbered in ascending order of their 12 packed bytes, so that a name can
// be found by binary search.
extern const TPackedCity* const CityTableBlocks[StateSlotCount];
extern const std::uint16_t CityRecordCounts[StateSlotCount];

// Per slot, per record: the lowest ZIP code that refers to the record.
extern const std::int32_t* const LowestZipBlocks[StateSlotCount];

}  // namespace locadex
