// A sorted, owning list of links, ordered by their targets' ids. Registered
// for the data file and readable and writable; nothing in the program makes
// one.
//
// Stored form: the sorted collection's, then the version byte 0.
#pragma once

#include "dataframe/DataConnection.h"
#include "platform/SortedCollection.h"

class TDataConnectionList : public platform::TSortedCollection {
 public:
  TDataConnectionList(int limit, int delta) : TSortedCollection(limit, delta) {}
  explicit TDataConnectionList(platform::TStream& s);

  void Store(platform::TStream& s) override;

  // By the targets' ids, signed. Links whose target is not found come first,
  // among themselves by TargetId.
  int Compare(const TStreamable& key1, const TStreamable& key2) const override;
};
