// The constant blocks of the ZIP database, generated at build time from
// data/zipcodes.txt (generator/MakeZipTables.cpp). The index blocks and city
// tables are read through ZipIndex and CityTables, which point at them after
// load; the rest are derived from them for the lookups' speed.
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

// Per slot number as an index entry holds it (bits 15-10): the names of the
// records that the entry's bits 9-0 number, each as UnpackCity gives it (the
// whole buffer, zero after the name), and the code of the state. A
// continuation slot's names begin at record 1024 of the state before it, so
// an entry reaches its city and state in one step, without SplitZipEntry.
// Names is nullptr for a slot that no entry holds.
struct TEntrySlot {
  const TCityName* Names;
  TStateCode State;
};
extern const TEntrySlot EntrySlots[StateSlotCount];

}  // namespace locadex
