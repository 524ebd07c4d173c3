#include "ZipDatabase.h"
#include "ZipTables.h"

namespace locadex {

const TZipEntry* ZipIndex[ZipIndexBlockCount];

void InitZipIndex() {
  for (int b = 0; b < ZipIndexBlockCount; ++b) ZipIndex[b] = ZipIndexBlocks[b];
}

int ZipBlock(std::int32_t Zip) { return static_cast<int>(Zip / ZipIndexBlockSize); }

int ZipOffset(std::int32_t Zip) { return static_cast<int>(Zip % ZipIndexBlockSize); }

void SplitZipEntry(TZipEntry Entry, std::uint16_t& Rec, std::uint16_t& Slot) {
  Slot = static_cast<std::uint16_t>(Entry >> SlotShift);
  Rec = static_cast<std::uint16_t>(Entry & RecordMask);
  if (IsContinuationSlot(Slot)) {
    Slot = static_cast<std::uint16_t>(Slot - 1);
    Rec = static_cast<std::uint16_t>(Rec + RecordsPerSlot);
  }
}

}  // namespace locadex
