// The record lists' order on a book full of ties and case differences:
// sorting a list again, and finding a record's place, give what placing
// the records one at a time by upper-cased copies of their keys gave.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "foundation/TextUtil.h"

#include "support/RecordsFixture.h"
#include "support/TiedBook.h"

namespace {

struct Kind {
  const char* name;
  TDataList& (*list)(TPhoneFile&);
  RecordOrder (*order)();
};
const Kind kKinds[] = {
    {"persons", [](TPhoneFile& b) -> TDataList& { return b.GetPersons(); }, PersonOrder},
    {"addresses", [](TPhoneFile& b) -> TDataList& { return b.GetAddresses(); }, AddressOrder},
    {"marriages", [](TPhoneFile& b) -> TDataList& { return b.GetMarriages(); }, MarriageOrder},
    {"ZIP codes", [](TPhoneFile& b) -> TDataList& { return b.GetZipCodes(); }, ZipCodeOrder},
};

template <class T>
platform::ShortString KeyOf(const TDataObject& record) {
  return static_cast<const T&>(record).GetSortKey();
}

// Neighbours whose keys differ in case alone: ties that their ids break.
int CaseTies(const TDataList& list, platform::ShortString (*key)(const TDataObject&)) {
  int ties = 0;
  for (int i = 1; i < list.Count(); ++i) {
    const platform::ShortString x = key(*list.ItemAt(i - 1)), y = key(*list.ItemAt(i));
    if (x != y && UpperStr(x) == UpperStr(y)) ++ties;
  }
  return ties;
}

// Every record at the position its list says it has.
void ExpectPositionsFound(const TDataList& list, const char* name) {
  for (int i = 0; i < list.Count(); ++i) {
    EXPECT_EQ(list.PositionOf(list.ItemAt(i)), i) << name;
    EXPECT_EQ(list.IndexOfId(list.ItemAt(i)->Id()), i) << name;
  }
}

TEST(ListOrder, ResortKeepsTheOrderOfPlacingOneByOne) {
  RegisterAllStreamTypes();
  std::unique_ptr<TPhoneFile> book = TiedBook();
  TPhoneFile& b = *book;

  EXPECT_GE(CaseTies(b.GetPersons(), KeyOf<TPerson>), 2);
  EXPECT_GE(CaseTies(b.GetAddresses(), KeyOf<TAddress>), 2);
  EXPECT_GE(CaseTies(b.GetMarriages(), KeyOf<TMarriage>), 1);

  // As made: each record placed by the list's own insert, in creation
  // order, which the ids follow.
  for (const Kind& kind : kKinds) {
    TDataList& list = kind.list(b);
    std::vector<const TDataObject*> byId = RecordsOf(list);
    std::sort(byId.begin(), byId.end(), [](auto* x, auto* y) { return x->Id() < y->Id(); });
    EXPECT_EQ(RecordsOf(list), PlacedOneByOne(byId, kind.order())) << kind.name;
  }

  // Out of order, the positions are still found; sorted again, the lists
  // hold what they held, in the order placing them one by one gives.
  ChangeEveryKey(b);
  for (const Kind& kind : kKinds) {
    TDataList& list = kind.list(b);
    const std::vector<const TDataObject*> before = RecordsOf(list);
    ExpectPositionsFound(list, kind.name);
    const std::vector<const TDataObject*> expected = PlacedOneByOne(before, kind.order());
    ASSERT_NE(expected, before) << kind.name << ": the change left the list in order";
    list.Resort();
    EXPECT_EQ(RecordsOf(list), expected) << kind.name;
    ExpectPositionsFound(list, kind.name);
  }

  // Addresses still tie after the change (their streets stayed).
  EXPECT_GE(CaseTies(b.GetAddresses(), KeyOf<TAddress>), 2);
}

}  // namespace
