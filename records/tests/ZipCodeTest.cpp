// The ZIP code record: its texts, what a typed text makes of it, its order
// and rule of sameness, and its transfer record.
#include <gtest/gtest.h>

#include <cstring>

#include "records/CurrentLists.h"
#include "records/ZipCode.h"
#include "support/RecordsFixture.h"

namespace {

class ZipCodeTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterAllStreamTypes(); }
};

std::unique_ptr<TZipCode> MakeZip(std::int32_t zip, std::string_view city = "", std::string_view state = "") {
  auto z = std::make_unique<TZipCode>();
  z->Zip = zip;
  z->City = city;
  z->State = state;
  return z;
}

std::unique_ptr<TZipCode> FromText(const char* text) {
  TZipCodeConnection link;
  std::unique_ptr<TDataObject> made = link.NewFromText(text);
  return std::unique_ptr<TZipCode>(static_cast<TZipCode*>(made.release()));
}

TEST_F(ZipCodeTest, ZipTextPadsTheCodeAndTheAddOn) {
  struct Case {
    std::int32_t zip, plus4;
    const char* text;
  } cases[] = {
      {2138, -1, "02138"},
      {2138, 0, "02138     "},  // five blanks: lines up with an add-on
      {2138, 42, "02138-0042"},
      {501, 7, "00501-0007"},
      {0, -1, "00000"},
      {123456, -1, "123456"},       // a longer code stays whole
      {-12, -1, "00-12"},           // the zeros go in front of the sign
      {99999, 12345, "99999-1234"},  // cut to 10 characters
  };
  for (const Case& c : cases) {
    auto z = MakeZip(c.zip);
    EXPECT_EQ(z->ZipText(c.plus4).str(), c.text) << c.zip << " " << c.plus4;
  }
}

TEST_F(ZipCodeTest, DisplayTextAndAddressLine) {
  auto z = MakeZip(2138, "Cambridge", "MA");
  EXPECT_EQ(z->GetText().str(), "Cambridge, MA 02138");
  EXPECT_EQ(z->CityStateZip(-1).str(), "Cambridge, MA 02138");
  EXPECT_EQ(z->CityStateZip(0).str(), "Cambridge, MA 02138     ");
  EXPECT_EQ(z->CityStateZip(42).str(), "Cambridge, MA 02138-0042");
  // The longest city with an add-on takes 34 characters and keeps every
  // digit of its ZIP+4.
  auto longCity = MakeZip(2138, "Abcdefghijklmnopqrs", "MA");
  EXPECT_EQ(longCity->CityStateZip(42).str(), "Abcdefghijklmnopqrs, MA 02138-0042");
  EXPECT_EQ(MakeZip(7)->GetText().str(), ",  00007");
}

TEST_F(ZipCodeTest, LookupCityStateFillsOnlyWhatTheLibraryKnows) {
  auto known = MakeZip(2138, "Old", "XX");
  known->LookupCityState();
  EXPECT_EQ(known->City.str(), "Cambridge");
  EXPECT_EQ(known->State.str(), "MA");
  auto unknown = MakeZip(1, "Old", "XX");
  unknown->LookupCityState();
  EXPECT_EQ(unknown->City.str(), "Old");
  EXPECT_EQ(unknown->State.str(), "XX");
}

TEST_F(ZipCodeTest, NewFromTextReadsANumberOrCityStateAndZip) {
  struct Case {
    const char* text;
    std::int32_t zip;
    const char* city;
    const char* state;
  } cases[] = {
      {"02138", 2138, "Cambridge", "MA"},  // completed by the library
      {"  501", 501, "Holtsville", "NY"},  // leading blanks allowed
      {"00001", 1, "", ""},                // a number the library does not know
      {"Boston, MA 02134", 2134, "Boston", "MA"},
      {"Boston,ma   2134", 2134, "Boston", "MA"},
      {"Boston, m 02134", 2134, "Boston", "M "},  // one letter and the blank
      {"Boston, MA zip", 0, "Boston", "MA"},
      {"Boston,", 0, "Boston", ""},
      {" Boston , MA", 0, " Boston ", "MA"},  // the city keeps its blanks
      {"62701", 62701, "Springfield", "IL"},
      {"  62701", 62701, "Springfield", "IL"},
      {"Springfield, IL 62701", 62701, "Springfield", "IL"},
      {"02138-1234", 0, "02138-1234", ""},    // not a number, no comma
      {"62701-1234", 0, "62701-1234", ""},
      {"$10", 0, "$10", ""},                  // decimal only: not 00016
      {"Springfield, IL $10", 0, "Springfield", "IL"},
      {"2138 ", 0, "2138 ", ""},              // something after the number
      {"Springfield", 0, "Springfield", ""},
      {"A city name far too long", 0, "A city name far too", ""},
      // Not five digits: no record takes a ZIP code its field cannot show.
      {"123456", 0, "123456", ""},
      {"-5", 0, "-5", ""},
      {"Boston, MA 123456", 0, "Boston", "MA"},
  };
  for (const Case& c : cases) {
    auto z = FromText(c.text);
    EXPECT_EQ(z->Zip, c.zip) << c.text;
    EXPECT_EQ(z->City.str(), c.city) << c.text;
    EXPECT_EQ(z->State.str(), c.state) << c.text;
    EXPECT_NE(z->Id(), NullId) << c.text;
  }
}

TEST_F(ZipCodeTest, ListSortsByNumberThenId) {
  auto list = platform::New<TZipCodeList>();
  EXPECT_EQ(CurrentZipCodeList, list.get());
  EXPECT_EQ(list->Limit(), 256);
  EXPECT_EQ(list->Delta(), 16);
  auto first = MakeZip(2138);
  auto second = MakeZip(2138);
  TZipCode* a = first.get();
  TZipCode* b = second.get();
  ASSERT_EQ(list->Insert(std::move(second)), nullptr);
  ASSERT_EQ(list->Insert(MakeZip(90210)), nullptr);
  ASSERT_EQ(list->Insert(MakeZip(-1)), nullptr);  // signed
  ASSERT_EQ(list->Insert(std::move(first)), nullptr);
  ASSERT_EQ(list->Count(), 4);
  EXPECT_EQ(static_cast<TZipCode*>(list->At(0))->Zip, -1);
  EXPECT_EQ(list->At(1), a);  // the same number: the smaller id first
  EXPECT_EQ(list->At(2), b);
  EXPECT_EQ(static_cast<TZipCode*>(list->At(3))->Zip, 90210);
}

TEST_F(ZipCodeTest, SamenessIgnoresTheCaseOfCityAndState) {
  auto list = platform::New<TZipCodeList>();
  auto listed = MakeZip(2138, "Cambridge", "MA");
  struct Case {
    const char* text;
    bool same;
  } cases[] = {
      {"cambridge, ma 02138", true},
      {"CAMBRIDGE, Ma 2138", true},
      {"Cambridge, MA 02139", false},
      {"Cambridge , MA 02138", false},  // blanks count
      {"Cambridge, NY 02138", false},
      {"02138", true},  // the library gives the same city and state
  };
  for (const Case& c : cases) {
    auto key = FromText(c.text);
    EXPECT_EQ(list->CompareContents(*key, *listed) == 0, c.same) << c.text;
  }
  // The order of the matching texts: the ZIP code comes first, right-aligned.
  EXPECT_LT(list->CompareContents(*MakeZip(999, "Z"), *MakeZip(1000, "A")), 0);
}

TEST_F(ZipCodeTest, TransferRecordRoundTrip) {
  auto z = MakeZip(501, "Holtsville", "NY");
  TZipCodeRec rec;
  std::memset(&rec, 0x55, sizeof rec);
  ASSERT_EQ(z->DataSize(), 29);
  z->GetData(&rec);
  EXPECT_STREQ(rec.City, "Holtsville");
  EXPECT_STREQ(rec.State, "NY");
  EXPECT_STREQ(rec.Zip, "00501");

  std::strcpy(rec.City, "Yaphank");
  std::strcpy(rec.State, "ny");
  std::strcpy(rec.Zip, "11980");
  z->SetData(&rec);
  EXPECT_EQ(z->City.str(), "Yaphank");
  EXPECT_EQ(z->State.str(), "ny");
  EXPECT_EQ(z->Zip, 11980);

  struct Case {
    const char* text;
    std::int32_t zip;
  } zips[] = {{"", 0}, {"00000", 0}, {"?", 0}, {"1x", 0}, {"  42", 42}, {"$10", 0}};
  for (const Case& c : zips) {
    std::strcpy(rec.Zip, c.text);
    z->SetData(&rec);
    EXPECT_EQ(z->Zip, c.zip) << c.text;
  }

  // A new record opens with "00000"; a code too long for the field shows
  // what fits.
  TZipCode fresh;
  fresh.GetData(&rec);
  EXPECT_STREQ(rec.Zip, "00000");
  fresh.Zip = 1234567;
  fresh.GetData(&rec);
  EXPECT_STREQ(rec.Zip, "12345");
  EXPECT_EQ(fresh.GetTypeNameId(), 16419);
}

TEST_F(ZipCodeTest, SetDataTakesAtMostTheFieldWidths) {
  TZipCode z;
  TZipCodeRec rec;
  std::memset(&rec, 'A', sizeof rec);  // no NUL anywhere
  z.SetData(&rec);
  EXPECT_EQ(z.City.size(), 19u);
  EXPECT_EQ(z.State.size(), 2u);
  EXPECT_EQ(z.Zip, 0);
}

}  // namespace
