/*
 * Keeps addresses ordered by sort key and resolves links to them. A link holds no list of its own:
 * it looks in the list that was last made current, so MakeCurrent must run before links can find
 * their targets.
 */
#include "RecordStreaming.h"
#include "TransferText.h"
#include "foundation/Compare.h"
#include "records/Address.h"
#include "records/CurrentLists.h"

namespace {

// The cast is unchecked and relies on the list holding only addresses; loading enforces that with
// IsItemOf.
const TAddress& AsAddress(const platform::TStreamable& item) { return static_cast<const TAddress&>(item); }

}  // namespace

TAddressList::TAddressList() : TDataList(256, 16) {}

TAddressList::TAddressList(platform::TStream& s) : TDataList(s, platform::IsItemOf<TAddress>) {
  ReadTrailingVersion(s, "TAddressList");
}

// Clears the global only if it points here, so freeing another book's list leaves the current one
// in place.
TAddressList::~TAddressList() {
  if (CurrentAddressList == this) CurrentAddressList = nullptr;
}

void TAddressList::Store(platform::TStream& s) {
  TDataList::Store(s);
  s.WriteByte(0);
}

int TAddressList::Compare(const TStreamable& key1, const TStreamable& key2) const {
  return CompareBySortKey(key1, key2);
}

std::optional<platform::ShortString> TAddressList::SortKeyOf(const TDataObject& record) const {
  return AsAddress(record).GetSortKey();
}

void TAddressList::MakeCurrent() { CurrentAddressList = this; }

// The sort key holds the resolved ZIP code and the street, so a typed
// street (which has no ZIP code) names a listed address without a
// resolvable one.
int TAddressList::CompareContents(const TDataObject& key, const TDataObject& item) const {
  // Typed "14 Elm Street" gets the key "0000014 Elm Street", which differs from that of the same
  // street listed under ZIP code 2134.
  return CompareText(AsAddress(key).GetSortKey(), AsAddress(item).GetSortKey());
}

TAddressConnection::TAddressConnection(platform::TStream& s) : TDataConnection(s) {
  ReadTrailingVersion(s, "TAddressConnection");
}

void TAddressConnection::Store(platform::TStream& s) {
  TDataConnection::Store(s);
  s.WriteByte(0);
}

TDataList* TAddressConnection::GetList() const { return CurrentAddressList; }

// Null when the link has no target or the target is not an address.
TAddress* TAddressConnection::GetAddress() const { return dynamic_cast<TAddress*>(GetTarget()); }

std::unique_ptr<TDataObject> TAddressConnection::NewFromText(const char* text) const {
  auto address = std::make_unique<TAddress>();
  address->Street = TypedText(text);
  return address;
}
