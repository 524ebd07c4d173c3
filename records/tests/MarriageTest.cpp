// The marriage record: a couple's names, its sort key and order, and its
// transfer record.
#include <gtest/gtest.h>

#include <cstring>

#include "records/CurrentLists.h"
#include "records/Marriage.h"
#include "support/RecordsFixture.h"

namespace {

// Checks marriages against a live person list: the fixture makes the list first, fills it with
// people, and builds couples that hold nothing but their ids. Names and sort keys come from
// looking those ids up in the current person list, so people must be added before a couple is
// asked for its text. The last test needs no people: it copies a marriage into its packed transfer
// record and back, and compares ids as plain numbers.
class MarriageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAllStreamTypes();
    persons = platform::New<TPersonList>();
  }

  TObjectId AddPerson(std::string_view common, std::string_view last) {
    auto p = std::make_unique<TPerson>();
    p->CommonName = common;
    p->Last = last;
    // Read before the move below, which leaves p null.
    TObjectId id = p->Id();
    EXPECT_EQ(persons->Insert(std::move(p)), nullptr);
    return id;
  }

  std::unique_ptr<TMarriage> Couple(TObjectId husband, TObjectId wife) {
    auto m = std::make_unique<TMarriage>();
    m->Husband.SetTargetId(husband);
    m->Wife.SetTargetId(wife);
    return m;
  }

  std::unique_ptr<TPersonList> persons;
};

TEST_F(MarriageTest, NamesOfTheCouple) {
  TObjectId john = AddPerson("John", "Smith");
  TObjectId marySmith = AddPerson("Mary", "smith");
  TObjectId maryJones = AddPerson("Mary", "Jones");
  TObjectId padded = AddPerson("Al  ", "Brown ");
  // Last names that agree apart from case are written once, after both common names. Two missing
  // people agree too, as empty names: " & " between empty common names, then a space and an empty
  // last name.
  struct Case {
    TObjectId husband, wife;
    const char* names;
  } cases[] = {
      {john, marySmith, "John & Mary Smith"},  // the husband's last name as stored
      {john, maryJones, "John Smith & Mary Jones"},
      {NullId, NullId, " &  "},
      {NullId, maryJones, "  & Mary Jones"},
      {john, NullId, "John Smith &  "},
      {padded, maryJones, "Al Brown & Mary Jones"},  // trimmed...
      {padded, padded, "Al & Al Brown "},            // ...but not the last name
      {424242, maryJones, "  & Mary Jones"},         // an id not in the list
  };
  for (const Case& c : cases) {
    auto m = Couple(c.husband, c.wife);
    EXPECT_EQ(m->GetNames().str(), c.names) << c.names;
    EXPECT_EQ(m->GetText().str(), c.names);
  }
}

TEST_F(MarriageTest, SortKeyAndOrder) {
  TObjectId john = AddPerson("John ", "Smith");
  TObjectId mary = AddPerson("Mary", "Jones");
  TObjectId adam = AddPerson("Adam", "Zane");
  // Last and common name of each, joined untrimmed: the one blank is the end of "John ".
  EXPECT_EQ(Couple(john, mary)->GetSortKey().str(), "SmithJohn JonesMary");
  EXPECT_EQ(Couple(NullId, NullId)->GetSortKey().str(), "");
  EXPECT_EQ(Couple(NullId, mary)->GetSortKey().str(), "JonesMary");

  auto list = platform::New<TMarriageList>();
  EXPECT_EQ(CurrentMarriageList, list.get());
  EXPECT_EQ(list->Limit(), 64);
  EXPECT_EQ(list->Delta(), 8);
  // Made before second but inserted after it, so equal keys must be ordered by id for a to precede
  // b.
  auto first = Couple(john, mary);
  auto second = Couple(john, mary);
  TMarriage* a = first.get();
  TMarriage* b = second.get();
  ASSERT_EQ(list->Insert(Couple(adam, NullId)), nullptr);
  ASSERT_EQ(list->Insert(std::move(second)), nullptr);
  ASSERT_EQ(list->Insert(std::move(first)), nullptr);
  ASSERT_EQ(list->Insert(Couple(NullId, NullId)), nullptr);
  EXPECT_EQ(static_cast<TMarriage*>(list->At(0))->GetSortKey().str(), "");
  EXPECT_EQ(list->At(1), a);
  EXPECT_EQ(list->At(2), b);
  EXPECT_EQ(static_cast<TMarriage*>(list->At(3))->Husband.TargetId(), adam);
  // Sameness stays by id: a new marriage matches nothing.
  EXPECT_EQ(list->FindMatching(*Couple(john, mary)), nullptr);
}

TEST_F(MarriageTest, TransferRecordRoundTrip) {
  TMarriage m;
  m.Husband.SetTargetId(1);
  m.Wife.SetTargetId(2);
  m.Anniversary.SetDate(1995, 6, 17);
  m.Home.SetTargetId(3);
  for (int i = 0; i < kChildren; ++i) m.Children[static_cast<std::size_t>(i)].SetTargetId(100 + i);
  TMarriageRec rec;
  // Filled with a pattern so that a field GetData leaves unwritten can't pass for zero.
  std::memset(&rec, 0x55, sizeof rec);
  // Two ids, a 6-byte date, the home's id and eight children: 4 + 4 + 6 + 4 + 32 = 50, which puts
  // Home at offset 14.
  ASSERT_EQ(m.DataSize(), 50);
  m.GetData(&rec);
  EXPECT_EQ(rec.Husband, 1);
  EXPECT_EQ(rec.Wife, 2);
  EXPECT_EQ(rec.Anniversary.Year, 1995);
  EXPECT_EQ(rec.Anniversary.Empty, 0);
  // Copies: the packed record leaves these fields unaligned.
  EXPECT_EQ(std::int32_t{rec.Home}, 3);
  EXPECT_EQ(std::int32_t{rec.Children[0]}, 100);
  EXPECT_EQ(std::int32_t{rec.Children[7]}, 107);

  TMarriage n;
  n.SetData(&rec);
  EXPECT_EQ(n.Husband.TargetId(), 1);
  EXPECT_EQ(n.Wife.TargetId(), 2);
  EXPECT_EQ(n.Anniversary.GetMonth(), 6);
  EXPECT_EQ(n.Home.TargetId(), 3);
  for (int i = 0; i < kChildren; ++i) EXPECT_EQ(n.Children[static_cast<std::size_t>(i)].TargetId(), 100 + i);

  TMarriage empty;
  empty.GetData(&rec);
  EXPECT_EQ(rec.Anniversary.Empty, 1);
  // n still holds the first couple's date and children here, so the empty record has to clear
  // them.
  n.SetData(&rec);
  EXPECT_TRUE(n.Anniversary.IsEmpty());
  EXPECT_EQ(n.Children[3].TargetId(), NullId);
  EXPECT_EQ(m.GetTypeNameId(), 16418);
}

}  // namespace
