/*
 * Owns a list of streamable items, which Insert keeps in the order Compare defines. Inserting
 * hands ownership in and returns null on success, or gives a refused item back; deleting hands
 * ownership out. ItemAdded runs after an insertion and ItemRemoved before a removal, so both see
 * an item that is still alive. Store and the stream constructor must agree on the order of the
 * fields.
 */
#include "platform/SortedCollection.h"

#include <algorithm>

namespace platform {

TSortedCollection::TSortedCollection(int limit, int delta)
    : limit_(std::clamp(limit, 0, kMaxCollectionSize)), delta_(delta) {
  items_.reserve(static_cast<std::size_t>(limit_));
}

TSortedCollection::TSortedCollection(TStream& s, ItemCheck accept) {
  int count = s.ReadInt16();
  int limit = s.ReadInt16();
  delta_ = s.ReadInt16();
  // Failed reads give zeros, which would pass for a valid empty collection, so the status is
  // checked before the counts.
  if (s.Status() != stOk) return;
  if (count < 0 || count > kMaxCollectionSize || limit < count) {
    s.Error(stGetError, 0);
    return;
  }
  limit_ = std::min(limit, kMaxCollectionSize);
  items_.reserve(static_cast<std::size_t>(limit_));
  for (int i = 0; i < count; ++i) {
    std::unique_ptr<TStreamable> item = s.Get();
    if (s.Status() != stOk) return;
    if (item == nullptr || (accept != nullptr && !accept(item.get()))) {
      s.Error(stGetError, 0);
      return;
    }
    // Items are appended in stream order, with no Compare and no ItemAdded, so they must have been
    // stored in the right order.
    items_.push_back(std::move(item));
  }
  duplicates_ = s.ReadByte() != 0;
}

TSortedCollection::~TSortedCollection() = default;

void TSortedCollection::Store(TStream& s) {
  s.WriteInt16(static_cast<std::int16_t>(items_.size()));
  s.WriteInt16(static_cast<std::int16_t>(limit_));
  s.WriteInt16(static_cast<std::int16_t>(delta_));
  for (const auto& item : items_) s.Put(item.get());
  s.WriteByte(duplicates_ ? 1 : 0);
}

TStreamable* TSortedCollection::At(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return items_[static_cast<std::size_t>(index)].get();
}

int TSortedCollection::IndexOf(const TStreamable* item) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i].get() == item) return static_cast<int>(i);
  return -1;
}

// Goes on to the left after a match, to reach the first of several equal items. For key 4 in 2, 4,
// 4, 6: mid 1 matches and sets high to 0, mid 0 is too small, and low stops at 1.
bool TSortedCollection::Search(const TStreamable& key, int& index) const {
  int low = 0;
  int high = Count() - 1;
  bool found = false;
  while (low <= high) {
    int mid = (low + high) / 2;
    int c = Compare(*items_[static_cast<std::size_t>(mid)], key);
    if (c < 0) {
      low = mid + 1;
    } else {
      high = mid - 1;
      if (c == 0) found = true;
    }
  }
  index = low;  // the first equal item, or where key belongs
  return found;
}

bool TSortedCollection::Grow() {
  if (Count() < limit_) return true;
  if (!HasRoom()) return false;
  limit_ = static_cast<int>(std::min<long>(static_cast<long>(limit_) + delta_, kMaxCollectionSize));
  items_.reserve(static_cast<std::size_t>(limit_));
  return true;
}

std::unique_ptr<TStreamable> TSortedCollection::Insert(std::unique_ptr<TStreamable> item) {
  if (item == nullptr) return nullptr;
  int index;
  if (Search(*item, index) && !duplicates_) return item;
  return AtInsert(index, std::move(item));
}

std::unique_ptr<TStreamable> TSortedCollection::AtInsert(int index, std::unique_ptr<TStreamable> item) {
  if (item == nullptr) return nullptr;
  // The index is taken without a Compare, so a caller must choose one that keeps the order, or
  // Search will miss items.
  if (index < 0 || index > Count() || !Grow()) return item;
  TStreamable* added = item.get();
  items_.insert(items_.begin() + index, std::move(item));
  ItemAdded(added);
  return nullptr;
}

std::unique_ptr<TStreamable> TSortedCollection::AtDelete(int index) {
  if (index < 0 || index >= Count()) return nullptr;
  auto it = items_.begin() + index;
  ItemRemoved(it->get());
  // Moved out first, since erase destroys whatever the slot still holds.
  std::unique_ptr<TStreamable> item = std::move(*it);
  items_.erase(it);
  return item;
}

std::unique_ptr<TStreamable> TSortedCollection::Delete(const TStreamable* item) {
  // An item that is not in the list has index -1, for which AtDelete returns null.
  return AtDelete(IndexOf(item));
}

std::vector<std::unique_ptr<TStreamable>> TSortedCollection::DeleteAll() {
  for (const auto& item : items_) ItemRemoved(item.get());
  std::vector<std::unique_ptr<TStreamable>> all = std::move(items_);
  items_.clear();
  // The move took the old capacity along, so it is reserved anew.
  items_.reserve(static_cast<std::size_t>(limit_));
  return all;
}

// The pointer Delete returns is dropped at once, which destroys the item.
void TSortedCollection::Free(const TStreamable* item) { Delete(item); }

void TSortedCollection::FreeAll() {
  for (const auto& item : items_) ItemRemoved(item.get());
  items_.clear();
}

}  // namespace platform
