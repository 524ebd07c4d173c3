#include "appframe/DataFile.h"

#include "foundation/MessageBoxes.h"

TDataFile::TDataFile(platform::TStream& s) {
  if (s.ReadByte() != 0) ReportError(nullptr, kErrorIllegalVersion, "TDataFile");
}

void TDataFile::Store(platform::TStream& s) {
  s.WriteByte(0);
  modified_ = false;
}
