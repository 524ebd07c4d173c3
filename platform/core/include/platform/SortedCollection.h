// The class library's sorted collection: an owning, ordered list of stored
// objects of at most kMaxCollectionSize items, with its stored form:
//
//   Count, Limit, Delta    signed 16-bit each
//   Count items            object references (Put), in position order
//   Duplicates             1 byte, 0 unless equal keys are allowed
//
// Limit is the capacity the list had when it was written; it grows by Delta
// when an insert finds the list full. Reading puts the items at positions 0
// to Count - 1 as stored, without sorting. A stored Count above
// kMaxCollectionSize or below 0, or a Limit below Count, is no list this
// class writes: the read fails as stGetError (the stream check's "not a ...
// file or it is corrupted") and places no item.
//
// The key of an item is the item itself; the descendant supplies Compare.
//
// A descendant that keeps an index of its items (a list that finds its
// records by id) is told of every item that enters or leaves the collection
// through ItemAdded and ItemRemoved. The load constructor places its items
// before the descendant exists, so it tells nothing: the descendant's own
// load constructor indexes what it finds there.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Stream.h"

namespace platform {

inline constexpr int kMaxCollectionSize = 16380;

class TSortedCollection : public TStreamable {
 public:
  // Whether a loaded item may be in the collection (its class, nil).
  using ItemCheck = bool (*)(const TStreamable* item);

  TSortedCollection(int limit, int delta);
  // Reads the stored form. Without a check every item but nil is taken; an
  // item that fails the check is disposed and sets stGetError (the file is
  // not what the reader expects). Reading stops at the first failure; the
  // items read before it stay.
  explicit TSortedCollection(TStream& s, ItemCheck accept = nullptr);
  ~TSortedCollection() override;

  void Store(TStream& s) override;

  // -1, 0 or 1: the order of the items.
  virtual int Compare(const TStreamable& key1, const TStreamable& key2) const = 0;

  int Count() const { return static_cast<int>(items_.size()); }
  int Limit() const { return limit_; }
  int Delta() const { return delta_; }
  // Whether one more item fits: below the limit, or the limit can still grow.
  bool HasRoom() const { return Count() < limit_ || (delta_ > 0 && limit_ < kMaxCollectionSize); }
  bool Duplicates() const { return duplicates_; }
  void SetDuplicates(bool allowed) { duplicates_ = allowed; }

  // nullptr outside 0 .. Count - 1.
  TStreamable* At(int index) const;
  // Linear search by pointer; -1 when absent.
  int IndexOf(const TStreamable* item) const;
  // Bisection with Compare: true when an item equal to key is there, with
  // index its position; otherwise index is where key belongs.
  bool Search(const TStreamable& key, int& index) const;

  // Inserts in order and returns nullptr; gives the item back, not
  // inserted, when an equal item is already there (unless Duplicates) or
  // the collection cannot grow.
  [[nodiscard]] std::unique_ptr<TStreamable> Insert(std::unique_ptr<TStreamable> item);
  // Puts the item at index (0 .. Count) without comparing: for a caller
  // that found the item's place itself. Gives the item back, not placed,
  // when the index is out of range or the collection cannot grow.
  [[nodiscard]] std::unique_ptr<TStreamable> AtInsert(int index, std::unique_ptr<TStreamable> item);
  // Removal without disposal: the caller gets the item (nullptr when the
  // index is out of range or the item is absent).
  std::unique_ptr<TStreamable> AtDelete(int index);
  std::unique_ptr<TStreamable> Delete(const TStreamable* item);
  std::vector<std::unique_ptr<TStreamable>> DeleteAll();
  // Removal and disposal.
  void Free(const TStreamable* item);
  void FreeAll();

  template <class F>
  void ForEach(F&& visit) const {
    for (const auto& item : items_) visit(item.get());
  }
  // The first (last) item in position order for which test holds, or nullptr.
  template <class F>
  TStreamable* FirstThat(F&& test) const {
    for (const auto& item : items_)
      if (test(item.get())) return item.get();
    return nullptr;
  }
  template <class F>
  TStreamable* LastThat(F&& test) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
      if (test(it->get())) return it->get();
    return nullptr;
  }

 protected:
  // ItemRemoved runs while the item still exists, before it is handed out
  // or disposed.
  virtual void ItemAdded(TStreamable* /*item*/) {}
  virtual void ItemRemoved(TStreamable* /*item*/) {}

 private:
  bool Grow();

  std::vector<std::unique_ptr<TStreamable>> items_;
  int limit_ = 0;
  int delta_ = 0;
  bool duplicates_ = false;
};

// An ItemCheck that takes items of class T (or a descendant) only.
template <class T>
bool IsItemOf(const TStreamable* item) {
  return dynamic_cast<const T*>(item) != nullptr;
}

}  // namespace platform
