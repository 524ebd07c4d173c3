/*
 * Keeps marriages ordered by their sort key, which is built from the linked persons' names, so the
 * order depends on the person list that is current when keys are compared.
 */
#include "RecordStreaming.h"
#include "records/CurrentLists.h"
#include "records/Marriage.h"

namespace {

const TMarriage& AsMarriage(const platform::TStreamable& item) { return static_cast<const TMarriage&>(item); }

}  // namespace

TMarriageList::TMarriageList() : TDataList(64, 8) {}

TMarriageList::TMarriageList(platform::TStream& s) : TDataList(s, platform::IsItemOf<TMarriage>) {
  ReadTrailingVersion(s, "TMarriageList");
}

// Leaves the global alone when another list has become current, and otherwise prevents a dangling
// pointer.
TMarriageList::~TMarriageList() {
  if (CurrentMarriageList == this) CurrentMarriageList = nullptr;
}

void TMarriageList::Store(platform::TStream& s) {
  TDataList::Store(s);
  s.WriteByte(0);
}

int TMarriageList::Compare(const TStreamable& key1, const TStreamable& key2) const {
  return CompareBySortKey(key1, key2);
}

std::optional<platform::ShortString> TMarriageList::SortKeyOf(const TDataObject& record) const {
  return AsMarriage(record).GetSortKey();
}

void TMarriageList::MakeCurrent() { CurrentMarriageList = this; }
