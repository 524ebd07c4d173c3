#include "dataframe/DataList.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "ParentWindow.h"
#include "foundation/Compare.h"
#include "foundation/MessageBoxes.h"
#include "foundation/StoredVersion.h"
#include "foundation/ResText.h"
#include "foundation/TextUtil.h"

namespace {

constexpr std::uint16_t kDeleteQuestionId = 25;  // "Should the following %s be deleted?\n\n%s"
constexpr std::uint16_t kObjectNameId = 27;      // "object"
constexpr std::uint16_t kListFullId = 30;        // "The list of %s is full: a book holds at most %i of them."
constexpr std::uint16_t kRecordsNameId = 31;     // "records"

const TDataObject& AsRecord(const platform::TStreamable& item) {
  return static_cast<const TDataObject&>(item);
}

// What the record's dialog would show of it: the same image before and
// after an edit means the edit changed nothing.
std::vector<std::uint8_t> TransferImage(const TDataObject& record) {
  std::vector<std::uint8_t> image(record.DataSize());
  if (!image.empty()) record.GetData(image.data());
  return image;
}

}  // namespace

TDataList::TDataList(int limit, int delta) : TSortedCollection(limit, delta) {}

TDataList::TDataList(platform::TStream& s, ItemCheck accept) : TSortedCollection(s, accept) {
  // The collection placed its items before this list existed.
  for (int i = 0; i < Count(); ++i) ItemAdded(At(i));
  ReadTrailingVersion(s, "TDataList");
}

TDataList::~TDataList() = default;

void TDataList::Store(platform::TStream& s) {
  TSortedCollection::Store(s);
  s.WriteByte(0);
}

void TDataList::AfterConstruction() {
  TSortedCollection::AfterConstruction();
  MakeCurrent();
}

int TDataList::Compare(const TStreamable& key1, const TStreamable& key2) const {
  return CompareLong(AsRecord(key1).Id(), AsRecord(key2).Id());
}

int TDataList::CompareBySortKey(const TStreamable& key1, const TStreamable& key2) const {
  return ByKeyThenId(KeyedOf(&key1), KeyedOf(&key2));
}

std::optional<platform::ShortString> TDataList::SortKeyOf(const TDataObject&) const { return std::nullopt; }

TDataList::Keyed TDataList::KeyedOf(const TStreamable* item) const { return {item, SortKeyOf(AsRecord(*item))}; }

int TDataList::ByKeyThenId(const Keyed& a, const Keyed& b) const {
  if (a.key && b.key)
    if (int c = CompareText(*a.key, *b.key)) return c;
  return TDataList::Compare(*a.item, *b.item);
}

int TDataList::CompareKeyed(const Keyed& a, const Keyed& b) const {
  // With keys, what the list's Compare (CompareBySortKey) gives, from keys
  // built once; without, the list's own Compare, which builds none.
  if (!a.key || !b.key) return Compare(*a.item, *b.item);
  return ByKeyThenId(a, b);
}

int TDataList::PlaceOf(const Keyed& placed) const {
  // The collection's own bisection, step for step, so that a list out of
  // order (read from a file, or after keys changed) gets the same place.
  int low = 0;
  int high = Count() - 1;
  while (low <= high) {
    const int mid = (low + high) / 2;
    if (CompareKeyed(KeyedOf(At(mid)), placed) < 0)
      low = mid + 1;
    else
      high = mid - 1;
  }
  return low;
}

void TDataList::ItemAdded(TStreamable* item) {
  auto* record = static_cast<TDataObject*>(item);
  byId_.emplace(record->Id(), record);
  if (!moving_) ++changes_;
}

void TDataList::ItemRemoved(TStreamable* item) {
  if (!moving_) ++changes_;
  auto* record = static_cast<TDataObject*>(item);
  auto [first, last] = byId_.equal_range(record->Id());
  for (auto it = first; it != last; ++it) {
    if (it->second == record) {
      byId_.erase(it);
      return;
    }
  }
}

TDataObject* TDataList::FindById(TObjectId id) const {
  if (id == NullId) return nullptr;
  auto [first, last] = byId_.equal_range(id);
  if (first == last) return nullptr;
  TDataObject* found = first->second;
  if (std::next(first) == last) return found;
  // Several records with one id (a damaged file): the first in list order.
  int foundAt = PositionOf(found);
  for (auto it = std::next(first); it != last; ++it) {
    int at = PositionOf(it->second);
    if (at < foundAt) {
      found = it->second;
      foundAt = at;
    }
  }
  return found;
}

int TDataList::IndexOfId(TObjectId id) const {
  TDataObject* item = FindById(id);
  return item == nullptr ? -1 : PositionOf(item);
}

int TDataList::PositionOf(const TDataObject* item) const {
  if (item == nullptr) return -1;
  // Bisection finds it while the list is in order; a list read from a file
  // or whose keys changed since (before Resort) may not be.
  const int index = PlaceOf(KeyedOf(item));
  if (At(index) == item) return index;
  return IndexOf(item);
}

int TDataList::CompareContents(const TDataObject& key, const TDataObject& item) const {
  return Compare(key, item);
}

TDataObject* TDataList::FindMatching(const TDataObject& key) const {
  return static_cast<TDataObject*>(LastThat(
      [&](const TStreamable* item) { return CompareContents(key, AsRecord(*item)) == 0; }));
}

bool TDataList::InsertKept(std::unique_ptr<TStreamable> item) {
  // An equal item goes before the first one equal to it, as the ordered
  // insert places one when equal keys are allowed.
  const int index = PlaceOf(KeyedOf(item.get()));
  return AtInsert(index, std::move(item)) == nullptr;
}

void TDataList::Resort() {
  moving_ = true;
  std::vector<std::unique_ptr<TStreamable>> items = DeleteAll();
  std::vector<Keyed> keyed;
  keyed.reserve(items.size());
  for (const auto& item : items) keyed.push_back(KeyedOf(item.get()));
  // The order that inserting the items one by one in list order gave: a
  // later item equal to an earlier one went before it, so equal items end
  // in the reverse of their order before.
  std::vector<std::size_t> order(items.size());
  std::iota(order.rbegin(), order.rend(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return CompareKeyed(keyed[a], keyed[b]) < 0; });
  // They were all in the list, so all fit again.
  for (std::size_t i : order) (void)AtInsert(Count(), std::move(items[i]));
  moving_ = false;
}

bool TDataList::EditItem(TWindowsObject* parent, TDataObject* item) {
  const std::vector<std::uint8_t> before = TransferImage(*item);
  moving_ = true;
  std::unique_ptr<TStreamable> taken = Delete(item);
  moving_ = false;
  if (taken == nullptr) return false;
  // Records that the dialog adds to this list through a link count.
  bool ok = item->Edit(parent, false);
  moving_ = true;
  InsertKept(std::move(taken));
  moving_ = false;
  if (TransferImage(*item) != before) ++changes_;
  return ok;
}

bool TDataList::EditAt(TWindowsObject* parent, int& index) {
  TDataObject* item = ItemAt(index);
  if (item == nullptr) return false;
  bool ok = EditItem(parent, item);
  index = PositionOf(item);
  return ok;
}

bool TDataList::HasRoomOrSays(TWindowsObject& owner) const {
  if (HasRoom()) return true;
  std::uint16_t nameId = GetListNameId();
  if (nameId == 0) nameId = kRecordsNameId;
  char name[256];
  LoadResText(nameId, name);
  char text[512];
  FormatResStrInt(kListFullId, text, name, static_cast<std::int16_t>(platform::kMaxCollectionSize));
  AppMessageBox(ParentWindowHandle(&owner), text, platform::MB_OK | platform::MB_ICONEXCLAMATION);
  return false;
}

bool TDataList::NewItem(TWindowsObject* parent, std::unique_ptr<TDataObject> item) {
  if (item == nullptr) return false;
  // Asked when OK is pressed, so the user sees what was typed when told,
  // and nothing of the dialog has been taken yet.
  if (!item->Edit(parent, true, [this](TWindowsObject& dialog) { return HasRoomOrSays(dialog); })) return false;
  return InsertKept(std::move(item));
}

bool TDataList::DeleteItem(TWindowsObject* parent, TDataObject* item) {
  if (item == nullptr || PositionOf(item) < 0) return false;
  std::uint16_t nameId = item->GetTypeNameId();
  if (nameId == 0) nameId = kObjectNameId;
  char name[256];
  LoadResText(nameId, name);
  // Room for both texts and the question; DoubleAmpersands cuts the whole
  // to what a box shows.
  char question[1024];
  FormatRes2(kDeleteQuestionId, question, name, item->GetText().view());
  DoubleAmpersands(question, sizeof question);
  platform::MessageBeep(platform::MB_ICONQUESTION);
  int answer = AppMessageBox(ParentWindowHandle(parent), question,
                             platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION);
  if (answer != platform::IDYES) return false;
  Free(item);
  return true;
}

bool TDataList::DeleteAt(TWindowsObject* parent, int& index) {
  TDataObject* item = ItemAt(index);
  if (item == nullptr) return false;
  bool deleted = DeleteItem(parent, item);
  index = -1;
  return deleted;
}
