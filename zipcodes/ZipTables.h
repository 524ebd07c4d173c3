// The ZIP index and the per-state city tables, and the two pointer arrays
// that the library fills once at load and only reads afterwards.
#pragma once

#include <cstdint>

#include "PackedCity.h"
#include "StateCodes.h"

namespace locadex {

// One word per ZIP code: bits 15-10 the state slot, bits 9-0 the record
// number in that slot's city table, or NoZipEntry.
using TZipEntry = std::uint16_t;

inline constexpr TZipEntry NoZipEntry = 0xFFFF;
inline constexpr int ZipIndexBlockCount = 10;
inline constexpr int ZipIndexBlockSize = 10000;
inline constexpr std::int32_t HighestZip = 99999;
inline constexpr int RecordsPerSlot = 1024;
inline constexpr int SlotShift = 10;
inline constexpr TZipEntry RecordMask = 0x03FF;

extern const TZipEntry* ZipIndex[ZipIndexBlockCount];
extern const TPackedCity* CityTables[StateSlotCount];

void InitZipIndex();
void InitCityTables();

// The caller guarantees 0 <= Zip <= 99999, so unsigned division, which
// needs no correction for negative numbers, gives the same.
inline int ZipBlock(std::int32_t Zip) {
  return static_cast<int>(static_cast<std::uint32_t>(Zip) / ZipIndexBlockSize);
}
inline int ZipOffset(std::int32_t Zip) {
  return static_cast<int>(static_cast<std::uint32_t>(Zip) % ZipIndexBlockSize);
}

// An entry through a continuation slot stands for the state slot before it,
// with record number + 1024.
inline void SplitZipEntry(TZipEntry Entry, std::uint16_t& Rec, std::uint16_t& Slot) {
  Slot = static_cast<std::uint16_t>(Entry >> SlotShift);
  Rec = static_cast<std::uint16_t>(Entry & RecordMask);
  if (IsContinuationSlot(Slot)) {
    Slot = static_cast<std::uint16_t>(Slot - 1);
    Rec = static_cast<std::uint16_t>(Rec + RecordsPerSlot);
  }
}

}  // namespace locadex
