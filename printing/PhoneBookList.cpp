/*
 * Keeps phone book entries in order, with a second index by name and address id for removal. A
 * counting pass leaves page starts and name widths that serve until the entries or the device
 * change. Page starts hold iterators into the entries, so a successful insertion or removal drops
 * them.
 */
#include "printing/PhoneBookList.h"

#include <iterator>

#include "foundation/Compare.h"
#include "platform/Gdi.h"
#include "records/Address.h"

int TPhoneBookList::Compare(const TPhoneBookEntry& key1, const TPhoneBookEntry& key2) {
  // Each part on its own: joined into one text, "Smith" + "Zed" would sort
  // after "Smithers" + "Al", and two different people of one name at two
  // addresses would count as one entry.
  if (int c = CompareText(key1.Last, key2.Last)) return c;
  if (int c = CompareText(key1.First, key2.First)) return c;
  if (int c = CompareText(key1.Label, key2.Label)) return c;
  return CompareLong(key1.Address->Id(), key2.Address->Id());
}

// The label is left out, so entries differing only in it share a key. The zero bytes keep "Lee" +
// "Ann" apart from "LeeA" + "nn".
std::string TPhoneBookList::RemovalKey(std::string_view last, std::string_view first,
                                       std::int32_t id) {
  std::string key(last);
  key += '\0';
  key += first;
  key += '\0';
  key.append(reinterpret_cast<const char*>(&id), sizeof id);
  return key;
}

bool TPhoneBookList::Insert(std::unique_ptr<TPhoneBookEntry> entry) {
  const TPhoneBookEntry& e = *entry;
  auto [at, inserted] = entries_.insert(std::move(entry));
  if (inserted) {
    // Only the pointer was moved, so the reference still holds; after a refused insertion the
    // entry may be gone.
    byName_.emplace(RemovalKey(e.Last, e.First, e.Address->Id()), at);
    ForgetPageCount();
  }
  return inserted;
}

void TPhoneBookList::RemoveEntry(std::string_view last, std::string_view first,
                                 const TAddress& address) {
  auto [from, to] = byName_.equal_range(RemovalKey(last, first, address.Id()));
  if (from == to) return;
  // Of labels "Home" and "Work" under one key, "Home" goes.
  auto earliest = from;
  for (auto it = std::next(from); it != to; ++it)
    if (Compare(**it->second, **earliest->second) < 0) earliest = it;
  // The index entry holds this iterator, so it is erased second.
  entries_.erase(earliest->second);
  byName_.erase(earliest);
  ForgetPageCount();
}

TPhoneBookList::Device TPhoneBookList::Device::Of(platform::HDC dc) {
  using platform::GetDeviceCaps;
  return Device{dc,
                GetDeviceCaps(dc, platform::TECHNOLOGY),
                GetDeviceCaps(dc, platform::LOGPIXELSX),
                GetDeviceCaps(dc, platform::LOGPIXELSY),
                GetDeviceCaps(dc, platform::HORZRES),
                GetDeviceCaps(dc, platform::VERTRES)};
}

int TPhoneBookList::PageCount(platform::HDC dc) {
  if (pageStarts_.empty() || counted_ != Device::Of(dc)) {
    const int mode = platform::SetMapMode(dc, platform::MM_TWIPS);
    Render(0, dc);
    if (mode != 0) platform::SetMapMode(dc, mode);
  }
  // An empty list has no page starts: it is counted anew on each call and gives 0.
  return static_cast<int>(pageStarts_.size());
}

void TPhoneBookList::ForgetPageCount() {
  counted_ = Device{};
  pageStarts_.clear();
  nameLeaders_.clear();
}
