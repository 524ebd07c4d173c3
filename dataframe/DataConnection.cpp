/*
 * Resolves a link's stored id to a record each time it is asked, and relinks it from typed text;
 * the id changes only once a matching or newly added record is in the list.
 */
#include "dataframe/DataConnection.h"

#include "dataframe/DataList.h"
#include "foundation/StoredVersion.h"

TDataConnection::TDataConnection(platform::TStream& s) {
  if (ReadLeadingVersion(s, "TDataConnection", 0)) targetId_ = s.ReadLong();
}

void TDataConnection::Store(platform::TStream& s) {
  s.WriteByte(0);
  s.WriteLong(targetId_);
}

TDataObject* TDataConnection::GetTarget() const {
  if (targetId_ == NullId) return nullptr;
  TDataList* list = GetList();
  return list == nullptr ? nullptr : list->FindById(targetId_);
}

TObjectId TDataConnection::LinkByText(TWindowsObject* parent, const char* text) {
  TDataList* list = GetList();
  if (list == nullptr) return targetId_;
  std::unique_ptr<TDataObject> made = NewFromText(text);
  if (made == nullptr) return targetId_;
  if (TDataObject* old = list->FindMatching(*made)) {
    targetId_ = old->Id();
    return targetId_;
  }
  // Read before the move: made is empty afterwards, and the record is gone if NewItem returns
  // false.
  TObjectId madeId = made->Id();
  if (list->NewItem(parent, std::move(made))) targetId_ = madeId;
  return targetId_;
}
