/*
 * Gives a record its id, fresh or NullId, and keeps it in the stream behind a version byte.
 */
#include "dataframe/DataObject.h"

#include "foundation/StoredVersion.h"
#include "foundation/Stamps.h"

TDataObject::TDataObject(bool newId) : id_(newId ? NextStamp() : NullId) {}

TDataObject::TDataObject(platform::TStream& s) {
  std::uint8_t version = s.ReadByte();
  switch (version) {
    case 1:
      id_ = s.ReadLong();
      break;
    case 0:
      id_ = s.ReadLong();
      // Version 0 has one more byte after the id; skipping it leaves the stream at the next field.
      s.ReadByte();
      break;
    default:
      ReportIllegalVersion(s, "TDataObject");
      s.Error(platform::stGetError, 0);
      break;
  }
}

void TDataObject::Store(platform::TStream& s) {
  s.WriteByte(1);
  s.WriteLong(id_);
}
