/*
 * LOOKUPCITYSTATE reads index blocks through these pointers, null until InitZipIndex runs.
 */
#include "ZipDatabase.h"
#include "ZipTables.h"

namespace locadex {

const TZipEntry* ZipIndex[ZipIndexBlockCount];

void InitZipIndex() {
  for (int b = 0; b < ZipIndexBlockCount; ++b) ZipIndex[b] = ZipIndexBlocks[b];
}

}  // namespace locadex
