/*
 * Builds a book in the order its links need: ZIP codes, addresses, persons, then marriages, since
 * each step refers to ids collected in an earlier one. ChangeEveryKey then edits the key fields
 * directly, without telling the lists. The RecordOrder functions compare by key and then by id.
 * PlacedOneByOne feeds such an order to PlaceByBisection to work out a sequence independently of
 * the list, in the same form that RecordsOf returns.
 */
#include "TiedBook.h"

#include <cstdlib>
#include <string_view>
#include <utility>

#include "foundation/Compare.h"
#include "foundation/TextUtil.h"

namespace {

struct Name {
  std::string_view common, last;
};
// Alike apart from case, one a beginning of another, around the letters,
// above 127, and empty.
constexpr Name kNames[] = {
    {"John", "Smith"},   {"JOHN", "SMITH"},  {"john", "smith"},     {"Al", "Smithe"},
    {"", "Smith"},       {"", ""},           {"Zed", "Smith"},      {"Ann", "O'Neil"},
    {"ann", "o'neil"},   {"Bob", "[Square"}, {"Bob", "`Tick"},      {"Bob", "{Brace"},
    {"Bob", "@At"},      {"Bob", "^Caret"},  {"Eve", "\xC9tienne"}, {"eve", "\xE9tienne"},
    {"Eve", "Etienne"},  {"Jo", "Smith"},    {"Jo", "SmithJohn"},   {"", "SMITHJOHN"},
};
// ZIP code (index into kZips, -1: none) and street.
struct Place {
  int zip;
  std::string_view street;
};
// 2134 stands twice on purpose: two records with one number, which only their ids can put in
// order.
constexpr std::int32_t kZips[] = {2134, 2134, 501, 99999, 10001, 0};
constexpr Place kPlaces[] = {
    {0, "1 Main St"},       {0, "1 MAIN ST"},   {1, "1 main st"},   {0, "1 Main St\r\nApt 2"},
    {3, "[Box]"},           {3, "@Home"},       {3, "`Quote"},      {3, "{Brace}"},
    {3, "Stra\xDF" "e 5"},  {3, "STRASSE 5"},   {3, "\xC9" "cole"}, {3, "\xE9" "cole"},
    {-1, ""},               {-1, "1 Main St"},  {-1, "1 main st"},  {2, "Low"},
    {5, "Zero"},            {4, "10001 St"},    {4, ""},            {2, "low"},
};
// Husband and wife (indexes into kNames, -1: none).
constexpr std::pair<int, int> kCouples[] = {
    {0, 7}, {1, 8}, {2, 1}, {-1, -1}, {-1, -1}, {-1, 6}, {3, -1}, {17, 4}, {18, -1}, {19, 5}, {14, 15}, {16, 14},
};

// The reference is taken before the move empties record, so callers can read the id after
// insertion. A non-null result from Insert ends the test program.
template <class T>
T& Add(TDataList& list, std::unique_ptr<T> record) {
  T& kept = *record;
  if (list.Insert(std::move(record)) != nullptr) std::abort();
  return kept;
}

// Keys that differ only in case compare equal here, so the ids decide.
int UpperCopiesThenIds(const platform::ShortString& a, const platform::ShortString& b, const TDataObject& x,
                       const TDataObject& y) {
  if (int c = CompareStr(UpperStr(a), UpperStr(b))) return c;
  return CompareLong(x.Id(), y.Id());
}

// The casts are unchecked: use the result only on records of type T.
template <class T>
RecordOrder BySortKey() {
  return [](const TDataObject& a, const TDataObject& b) {
    return UpperCopiesThenIds(static_cast<const T&>(a).GetSortKey(), static_cast<const T&>(b).GetSortKey(), a, b);
  };
}

}  // namespace

std::unique_ptr<TPhoneFile> TiedBook() {
  auto book = std::make_unique<TPhoneFile>();
  std::vector<TObjectId> zips, addresses, persons;
  for (std::int32_t number : kZips) {
    auto z = std::make_unique<TZipCode>();
    z->Zip = number;
    zips.push_back(Add(book->GetZipCodes(), std::move(z)).Id());
  }
  for (const Place& place : kPlaces) {
    auto a = std::make_unique<TAddress>();
    a->Street = place.street;
    // With zip -1 the link is left as the new address had it.
    if (place.zip >= 0) a->ZipCode.SetTargetId(zips[static_cast<std::size_t>(place.zip)]);
    addresses.push_back(Add(book->GetAddresses(), std::move(a)).Id());
  }
  for (std::size_t i = 0; i < std::size(kNames); ++i) {
    auto p = std::make_unique<TPerson>();
    p->CommonName = kNames[i].common;
    p->First = kNames[i].common;
    p->Last = kNames[i].last;
    // 20 names and 20 places pair off one to one; the remainder matters only if names outnumber
    // places.
    p->Current.SetTargetId(addresses[i % addresses.size()]);
    persons.push_back(Add(book->GetPersons(), std::move(p)).Id());
  }
  auto person = [&](int i) { return i < 0 ? NullId : persons[static_cast<std::size_t>(i)]; };
  for (const auto& [husband, wife] : kCouples) {
    auto m = std::make_unique<TMarriage>();
    m->Husband.SetTargetId(person(husband));
    m->Wife.SetTargetId(person(wife));
    Add(book->GetMarriages(), std::move(m));
  }
  return book;
}

void ChangeEveryKey(TPhoneFile& book) {
  TDataList& persons = book.GetPersons();
  const int n = persons.Count();
  std::vector<platform::FixedString<25>> lasts;
  // All last names are copied first, because the next loop overwrites them while still reading
  // others.
  for (int i = 0; i < n; ++i) lasts.push_back(static_cast<TPerson*>(persons.ItemAt(i))->Last);
  for (int i = 0; i < n; ++i) {
    auto* p = static_cast<TPerson*>(persons.ItemAt(i));
    // With 20 persons, 7 shares no factor with 20, so each old name is used exactly once: person 0
    // takes name 3, person 1 name 10, person 3 name 4 (24 % 20).
    p->Last = lasts[static_cast<std::size_t>((i * 7 + 3) % n)];
    if (i % 3 == 0) MakeLower(p->Last);
  }
  TDataList& zips = book.GetZipCodes();
  for (int i = 0; i < zips.Count(); ++i) {
    auto* z = static_cast<TZipCode*>(zips.ItemAt(i));
    // Reverses the numeric order but keeps ties: 501 becomes 99498, and both 2134s become 97865.
    z->Zip = 99999 - z->Zip;
  }
}

RecordOrder PersonOrder() { return BySortKey<TPerson>(); }
RecordOrder AddressOrder() { return BySortKey<TAddress>(); }
RecordOrder MarriageOrder() { return BySortKey<TMarriage>(); }
RecordOrder ZipCodeOrder() {
  return [](const TDataObject& a, const TDataObject& b) {
    if (int c = CompareLong(static_cast<const TZipCode&>(a).GetZip(), static_cast<const TZipCode&>(b).GetZip()))
      return c;
    return CompareLong(a.Id(), b.Id());
  };
}

// The pointers are borrowed from the list and last only as long as its records.
std::vector<const TDataObject*> RecordsOf(const TDataList& list) {
  std::vector<const TDataObject*> records;
  for (int i = 0; i < list.Count(); ++i) records.push_back(list.ItemAt(i));
  return records;
}

// placed must already be sorted by order. For a record that belongs between the second and third
// of three, mid 1 moves low to 2, mid 2 moves high to 1, and 2 is returned. An empty placed gives
// 0.
std::size_t PlaceByBisection(const std::vector<const TDataObject*>& placed, const TDataObject& record,
                             const RecordOrder& order) {
  int low = 0;
  int high = static_cast<int>(placed.size()) - 1;
  while (low <= high) {
    const int mid = (low + high) / 2;
    // An equal record sends the search left, so the result is the place before the first equal
    // one.
    if (order(*placed[static_cast<std::size_t>(mid)], record) < 0)
      low = mid + 1;
    else
      high = mid - 1;
  }
  return static_cast<std::size_t>(low);
}

std::vector<const TDataObject*> PlacedOneByOne(const std::vector<const TDataObject*>& records,
                                               const RecordOrder& order) {
  std::vector<const TDataObject*> placed;
  // Each insertion leaves placed sorted, which the next bisection relies on.
  for (const TDataObject* record : records)
    placed.insert(placed.begin() + static_cast<std::ptrdiff_t>(PlaceByBisection(placed, *record, order)), record);
  return placed;
}
