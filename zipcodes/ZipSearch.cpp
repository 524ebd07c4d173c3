#include "ZipSearch.h"

#include <cstring>

#include "ZipDatabase.h"
#include "ZipTables.h"

namespace locadex {

// Each city table is in ascending order of its packed bytes and holds each
// name once, and the generator keeps the lowest ZIP code of every record, so
// a binary search answers what the scan would.
std::int32_t FindLowestZip(const TPackedCity& Key, int Slot) {
  if (Slot < 0 || Slot >= StateSlotCount || IsContinuationSlot(Slot)) return 0;
  const TPackedCity* table = CityTables[Slot];
  int low = 0;
  int high = CityRecordCounts[Slot] - 1;
  while (low <= high) {
    int mid = (low + high) / 2;
    int order = std::memcmp(table[mid].Bytes, Key.Bytes, sizeof Key.Bytes);
    if (order == 0) return LowestZipBlocks[Slot][mid];
    if (order < 0) {
      low = mid + 1;
    } else {
      high = mid - 1;
    }
  }
  return 0;
}

}  // namespace locadex
