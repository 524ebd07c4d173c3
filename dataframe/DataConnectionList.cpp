/*
 * Loads, stores and orders a collection of links. The order depends on what the targets' lists
 * hold when two links are compared, so it can change while the links do not.
 */
#include "dataframe/DataConnectionList.h"

#include "foundation/StoredVersion.h"

TDataConnectionList::TDataConnectionList(platform::TStream& s)
    : TSortedCollection(s, platform::IsItemOf<TDataConnection>) {
  ReadTrailingVersion(s, "TDataConnectionList");
}

void TDataConnectionList::Store(platform::TStream& s) {
  TSortedCollection::Store(s);
  s.WriteByte(0);
}

int TDataConnectionList::Compare(const TStreamable& key1, const TStreamable& key2) const {
  const auto& a = static_cast<const TDataConnection&>(key1);
  const auto& b = static_cast<const TDataConnection&>(key2);
  bool aFound = a.GetTarget() != nullptr;
  bool bFound = b.GetTarget() != nullptr;
  // A missing target sorts first whatever the ids: an unfound 9 comes before a found 2.
  if (aFound != bFound) return aFound ? 1 : -1;
  // A found target's id is the link's TargetId.
  TObjectId x = a.TargetId();
  TObjectId y = b.TargetId();
  return x < y ? -1 : x > y ? 1 : 0;
}
