// The owned sub-objects of the records' stored forms, and their version
// bytes (foundation/StoredVersion.h).
#pragma once

#include <memory>

#include "foundation/StoredVersion.h"
#include "platform/Stream.h"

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
