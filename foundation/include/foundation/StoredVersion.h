// The version bytes of stored forms.
//
// A version byte that comes before a class's fields guards them: with a
// value the class does not know, the fields that follow cannot be read in
// step, so the load fails (stGetError with the class's type number, which
// the stream check reports as a file that is not a data file or is
// corrupted). A version byte that ends a class's part guards nothing more:
// a wrong one is reported and loading goes on.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Stream.h"

// Shows "Illegal <className> version." and notes on the stream that an
// object was left with unread fields.
void ReportIllegalVersion(platform::TStream& s, std::string_view className);
// True when the byte read is 0. Otherwise reports the illegal version and
// fails the stream.
bool ReadLeadingVersion(platform::TStream& s, std::string_view className, std::uint16_t typeNumber);
// Shows "Illegal <className> version." for a byte other than 0.
void ReadTrailingVersion(platform::TStream& s, std::string_view className);
