// The base of the object that stands for one open data file. The window
// base holds such an object without knowing its descendant and asks it one
// thing: whether it holds changes that have not been saved.
//
// Stored data-file part: one byte, the version 0. Modified is not stored.
#pragma once

#include "platform/Stream.h"

class TDataFile : public platform::TStreamable {
 public:
  // Init: not modified.
  TDataFile() = default;
  // Load: reads the version byte (another value than 0 is reported and the
  // rest is read as usual); not modified.
  explicit TDataFile(platform::TStream& s);
  ~TDataFile() override = default;

  // Writes the version byte and clears Modified, before the descendant
  // writes the rest.
  void Store(platform::TStream& s) override;

  // True when the data changed since the file object was made, read or last
  // stored. The main window sets it after each confirmed Add, Edit or Delete.
  bool Modified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }

 private:
  bool modified_ = false;
};
