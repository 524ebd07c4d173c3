/*
 * Checks the version byte of stored objects, where 0 is the accepted value. A wrong leading
 * version also puts stGetError and the type number on the stream; a wrong trailing one just shows
 * the message.
 */
#include "foundation/StoredVersion.h"

#include "foundation/MessageBoxes.h"

void ReportIllegalVersion(platform::TStream& s, std::string_view className) {
  ReportError(nullptr, kErrorIllegalVersion, className);
  s.NoteIllegalVersion();
}

bool ReadLeadingVersion(platform::TStream& s, std::string_view className, std::uint16_t typeNumber) {
  if (s.ReadByte() == 0) return true;
  ReportIllegalVersion(s, className);
  s.Error(platform::stGetError, static_cast<std::int16_t>(typeNumber));
  return false;
}

void ReadTrailingVersion(platform::TStream& s, std::string_view className) {
  if (s.ReadByte() != 0) ReportError(nullptr, kErrorIllegalVersion, className);
}
