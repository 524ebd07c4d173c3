/*
 * Reads and writes the base part of a data file; Store clears the modified mark before the
 * stream's outcome is known, so SaveFile puts it back on failure.
 */
#include "appframe/DataFile.h"

#include "foundation/StoredVersion.h"

TDataFile::TDataFile(platform::TStream& s) {
  ReadTrailingVersion(s, "TDataFile");
}

void TDataFile::Store(platform::TStream& s) {
  s.WriteByte(0);
  modified_ = false;
}
