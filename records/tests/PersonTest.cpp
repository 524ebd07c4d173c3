// The person record: its texts, order, rule of sameness, what a typed name
// makes of it, and its transfer record.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "records/CurrentLists.h"
#include "records/Person.h"
#include "support/RecordsFixture.h"

namespace {

class PersonTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterAllStreamTypes(); }
};

std::unique_ptr<TPerson> MakePerson(std::string_view common, std::string_view last) {
  auto p = std::make_unique<TPerson>();
  p->CommonName = common;
  p->First = common;
  p->Last = last;
  return p;
}

std::unique_ptr<TPerson> FromText(const char* text) {
  TPersonConnection link;
  std::unique_ptr<TDataObject> made = link.NewFromText(text);
  return std::unique_ptr<TPerson>(static_cast<TPerson*>(made.release()));
}

TEST_F(PersonTest, NewFromTextSplitsAtTheFirstSpace) {
  struct Case {
    const char* text;
    const char* common;  // also First
    const char* last;
  } cases[] = {
      {"John Smith", "John", "Smith"},
      {"John Paul Smith", "John", "Paul Smith"},  // the rest, with its space
      {"Cher", "Cher", ""},
      {" Smith", "", "Smith"},
      {"John    Smith", "John", "Smith"},  // every space between is dropped
      {"John Smith ", "John", "Smith "},   // a trailing one stays
      {"John\tSmith", "John\tSmith", ""},  // only the space separates
      {"Bartholomewsworth Smith", "Bartholomewswor", "Smith"},
      {"Al Abcdefghijklmnopqrstuvwxyz", "Al", "Abcdefghijklmnopqrstuvwxy"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    auto p = FromText(c.text);
    EXPECT_EQ(p->CommonName.str(), c.common) << c.text;
    EXPECT_EQ(p->First.str(), c.common) << c.text;
    EXPECT_EQ(p->Last.str(), c.last) << c.text;
    EXPECT_TRUE(p->Title.empty() && p->Middle.empty()) << c.text;
    EXPECT_TRUE(p->Birthday.IsEmpty()) << c.text;
    EXPECT_EQ(p->Current.TargetId(), NullId) << c.text;
  }
}

TEST_F(PersonTest, DisplayTextAndSortKey) {
  auto p = MakePerson("Al   ", "Smith");
  EXPECT_EQ(p->GetText().str(), "Al Smith");
  EXPECT_EQ(p->GetSortKey().str(), "SmithAl   ");
  EXPECT_EQ(MakePerson("", "Smith")->GetText().str(), " Smith");
  EXPECT_EQ(p->GetTypeNameId(), 16416);
}

TEST_F(PersonTest, ListOrderJoinsLastAndCommonName) {
  auto list = platform::New<TPersonList>();
  EXPECT_EQ(CurrentPersonList, list.get());
  auto twinA = MakePerson("Ann", "smith");
  auto twinB = MakePerson("Ann", "Smith");
  TPerson* a = twinA.get();
  TPerson* b = twinB.get();
  ASSERT_EQ(list->Insert(MakePerson("John", "Smith")), nullptr);
  ASSERT_EQ(list->Insert(std::move(twinB)), nullptr);
  ASSERT_EQ(list->Insert(MakePerson("Al", "Smithe")), nullptr);
  ASSERT_EQ(list->Insert(MakePerson("Zed", "Adams")), nullptr);
  ASSERT_EQ(list->Insert(std::move(twinA)), nullptr);
  ASSERT_EQ(list->Insert(MakePerson("", "Jones")), nullptr);
  std::vector<std::string> texts;
  list->ForEach([&](const platform::TStreamable* item) {
    texts.push_back(static_cast<const TPerson*>(item)->GetText().str());
  });
  // SMITHANN < SMITHEAL < SMITHJOHN: the common name takes part.
  EXPECT_EQ(texts, (std::vector<std::string>{"Zed Adams", " Jones", "Ann smith", "Ann Smith", "Al Smithe",
                                             "John Smith"}));
  EXPECT_EQ(list->At(2), a);  // alike apart from case: the smaller id first
  EXPECT_EQ(list->At(3), b);
}

TEST_F(PersonTest, TypedNameMatchesLastAndCommonNameIgnoringCase) {
  auto list = platform::New<TPersonList>();
  ASSERT_EQ(list->Insert(MakePerson("John", "Smith")), nullptr);
  auto later = MakePerson("JOHN", "SMITH");
  TPerson* second = later.get();
  ASSERT_EQ(list->Insert(std::move(later)), nullptr);
  ASSERT_EQ(list->Insert(MakePerson("Johnny", "Smith")), nullptr);

  EXPECT_EQ(list->FindMatching(*FromText("john smith")), second);  // the later of two
  EXPECT_EQ(list->FindMatching(*FromText("John Smith ")), nullptr);  // a trailing blank counts
  EXPECT_EQ(list->FindMatching(*FromText("John")), nullptr);
  auto middle = FromText("John Q Smith");
  EXPECT_EQ(list->FindMatching(*middle), nullptr);  // Last is "Q Smith"
}

TEST_F(PersonTest, TransferRecordFollowsTheDialogOrder) {
  TPerson p;
  p.Title = "Dr";
  p.First = "Jonathan";
  p.CommonName = "Jon";
  p.Middle = "Q";
  p.Last = "Public";
  p.Birthday.SetDate(1960, 2, 29);
  p.Current.SetTargetId(11);
  p.Work.SetTargetId(12);
  p.Parents.SetTargetId(13);
  p.Extra.SetTargetId(14);
  TPersonRec rec;
  std::memset(&rec, 0x55, sizeof rec);
  ASSERT_EQ(p.DataSize(), 99);
  p.GetData(&rec);
  EXPECT_STREQ(rec.Title, "Dr");
  EXPECT_STREQ(rec.First, "Jonathan");
  EXPECT_STREQ(rec.Middle, "Q");
  EXPECT_STREQ(rec.Last, "Public");
  EXPECT_STREQ(rec.CommonName, "Jon");
  // The birthday and the ids sit unaligned in the packed record: their bytes
  // are compared, as the dialog's controls read them.
  auto bytes = [&rec](std::size_t at, std::size_t n) {
    const auto* p = reinterpret_cast<const unsigned char*>(&rec) + at;
    return std::vector<unsigned>(p, p + n);
  };
  EXPECT_EQ(bytes(77, 6), (std::vector<unsigned>{0xA8, 0x07, 2, 29, 0, 0}));  // 1960-02-29, not empty
  EXPECT_EQ(bytes(83, 16), (std::vector<unsigned>{11, 0, 0, 0, 12, 0, 0, 0, 13, 0, 0, 0, 14, 0, 0, 0}));

  TPerson q;
  q.SetData(&rec);
  EXPECT_EQ(q.GetText().str(), "Jon Public");
  EXPECT_EQ(q.First.str(), "Jonathan");
  EXPECT_EQ(q.Middle.str(), "Q");
  EXPECT_EQ(q.Title.str(), "Dr");
  EXPECT_EQ(q.Birthday.GetYear(), 1960);
  EXPECT_EQ(q.Birthday.GetDay(), 29);
  EXPECT_EQ(q.Work.TargetId(), 12);
  EXPECT_EQ(q.Extra.TargetId(), 14);

  // No birthday transfers Empty = 1 and comes back as no date.
  TPerson none;
  none.GetData(&rec);
  EXPECT_EQ(bytes(77, 6), (std::vector<unsigned>{0, 0, 0, 0, 1, 0}));
  q.SetData(&rec);
  EXPECT_TRUE(q.Birthday.IsEmpty());

  // Texts without a NUL are cut to the fields' capacities.
  std::memset(&rec, 'A', offsetof(TPersonRec, Birthday));
  q.SetData(&rec);
  EXPECT_EQ(q.Title.size(), 2u);
  EXPECT_EQ(q.Last.size(), 25u);
  EXPECT_EQ(q.CommonName.size(), 15u);
}

}  // namespace
