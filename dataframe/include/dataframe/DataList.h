// The sorted, owning list of the records of one kind.
//
// Order: ascending by Compare; the base compares ids, and the record lists
// compare their sort text first and fall back on it, so two different
// records never compare equal. A list that orders by a sort text gives it
// through SortKeyOf and compares with CompareBySortKey, so that sorting, or
// finding a record's place, builds each record's key once, not at every
// comparison. The list keeps an index of its records by id that follows
// every insert and removal, so FindById costs no scan.
//
// Made with platform::New<T>(...) or read with TStream::Get: both end by
// calling MakeCurrent on the complete list, so a record list's own
// MakeCurrent (which makes it the current list of its kind) runs.
//
// Stored form: the sorted collection's, then the version byte 0.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "dataframe/DataObject.h"
#include "platform/FixedString.h"
#include "platform/SortedCollection.h"

class TDataList : public platform::TSortedCollection {
 public:
  // Init: the record lists pass 256 and 16, the marriage list 64 and 8.
  TDataList(int limit, int delta);
  // Load: accept decides which items may be in the list (a record list
  // takes records of its own kind only); another item fails the load.
  explicit TDataList(platform::TStream& s, ItemCheck accept = platform::IsItemOf<TDataObject>);
  ~TDataList() override;

  void Store(platform::TStream& s) override;
  void AfterConstruction() override;

  // By id, signed.
  int Compare(const TStreamable& key1, const TStreamable& key2) const override;

  // The first item in list order with this id; nullptr when none (NullId
  // finds nothing).
  virtual TDataObject* FindById(TObjectId id) const;
  // The position of what FindById gives; -1 when it gives nothing.
  virtual int IndexOfId(TObjectId id) const;
  // Empty here; the record lists make themselves the current list of their
  // kind.
  virtual void MakeCurrent() {}
  // 0 when item stands for the same thing as key, a record that is not in
  // the list (made from typed text); here by id, so a new record matches
  // nothing.
  virtual int CompareContents(const TDataObject& key, const TDataObject& item) const;
  // Edits an item of the list in its dialog and puts it back in order,
  // whatever the answer.
  virtual bool EditItem(TWindowsObject* parent, TDataObject* item);
  // EditItem of the item at index; index follows the item. An index out of
  // range gives false and shows nothing.
  virtual bool EditAt(TWindowsObject* parent, int& index);
  // Lets the user fill in a new record in its "Add New %s" dialog; on OK the
  // list takes it, otherwise it is disposed. A full list refuses OK with a
  // box over the dialog, which stays open for the user to cancel.
  virtual bool NewItem(TWindowsObject* parent, std::unique_ptr<TDataObject> item);
  // Asks whether to delete the item; on Yes removes and disposes it.
  virtual bool DeleteItem(TWindowsObject* parent, TDataObject* item);
  // The string id of the list's name as the user knows it ("People", ...),
  // for the box that says it is full; 0: it is called "records".
  virtual std::uint16_t GetListNameId() const { return 0; }

  // The last item in list order for which CompareContents(key, item) is 0.
  TDataObject* FindMatching(const TDataObject& key) const;
  // Puts every item back in the order that Compare now gives.
  void Resort();
  // DeleteItem of the item at index; index becomes -1 whatever the answer.
  bool DeleteAt(TWindowsObject* parent, int& index);

  // The item at a position; nullptr outside 0 .. Count - 1.
  TDataObject* ItemAt(int index) const { return static_cast<TDataObject*>(At(index)); }
  // The position of an item of the list; -1 when it is not there.
  int PositionOf(const TDataObject* item) const;

  // Grows with every record that joins or leaves the list and every edit
  // that changed a record, whatever its dialog's answer (a link combo box
  // can relink or add records inside a cancelled dialog). Moving records
  // to their places (EditItem, Resort) is no change. A window that compares
  // it before and after a command knows whether the data changed.
  std::uint32_t ChangeCount() const { return changes_; }

 protected:
  void ItemAdded(TStreamable* item) override;
  void ItemRemoved(TStreamable* item) override;
  // The text a record sorts by before its id; none here. A list that gives
  // one compares with CompareBySortKey; one that gives none orders by its
  // Compare alone.
  virtual std::optional<platform::ShortString> SortKeyOf(const TDataObject& record) const;
  // By SortKeyOf apart from the case of a to z, then by id.
  int CompareBySortKey(const TStreamable& key1, const TStreamable& key2) const;

 private:
  // An item with its sort key, built once for a sort or a placement.
  struct Keyed {
    const TStreamable* item;
    std::optional<platform::ShortString> key;
  };
  Keyed KeyedOf(const TStreamable* item) const;
  // By key where both have one, then by id.
  int ByKeyThenId(const Keyed& a, const Keyed& b) const;
  // Compare of the two items, from their keys where the list has them.
  int CompareKeyed(const Keyed& a, const Keyed& b) const;
  // Where the item goes: before the first item that does not come before it.
  int PlaceOf(const Keyed& item) const;
  // Inserts in order; an item equal to one already there (two records with
  // one id, which only a damaged file holds) is kept beside it rather than
  // lost. False, with the item disposed, only when the list is full.
  bool InsertKept(std::unique_ptr<TStreamable> item);
  // Whether one more record fits; when not, a box over owner says so.
  bool HasRoomOrSays(TWindowsObject& owner) const;

  std::unordered_multimap<TObjectId, TDataObject*> byId_;
  std::uint32_t changes_ = 0;
  bool moving_ = false;  // records leave and rejoin only to find their places
};
