// The version bytes and owned sub-objects of the records' stored forms.
//
// A version byte that comes before a class's fields guards them: with a
// value the class does not know, the fields that follow cannot be read in
// step, so the load fails (stGetError with the class's type number, which
// the stream check reports as a file that is not a phone book or is
// corrupted). A version byte that ends a class's part guards nothing more:
// a wrong one is reported and loading goes on.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Stream.h"

// True when the byte read is 0. Otherwise shows "Illegal <className>
// version." and fails the stream.
bool ReadLeadingVersion(platform::TStream& s, std::string_view className, std::uint16_t typeNumber);
// Shows "Illegal <className> version." for a byte other than 0.
void ReadTrailingVersion(platform::TStream& s, std::string_view className);

// Reads an owned date or link, stored as an object reference, into part. A
// stored record always holds each of them, so a nil reference or one of
// another class fails the load; part then keeps its empty value.
template <class T>
void GetPart(platform::TStream& s, T& part) {
  std::unique_ptr<T> read = s.GetAs<T>();
  if (read != nullptr) {
    part = *read;
  } else if (s.Status() == platform::stOk) {
    s.Error(platform::stGetError, 0);
  }
}
