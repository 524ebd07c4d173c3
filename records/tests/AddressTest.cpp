// The address record: telephone text, display text and sort key through
// its ZIP code link, its rule of sameness, and its transfer record.
#include <gtest/gtest.h>

#include <cstring>

#include "records/Address.h"
#include "records/CurrentLists.h"
#include "support/RecordsFixture.h"

namespace {

// Exercises the address record against a fresh ZIP code list and address list, which SetUp builds
// for the test about to run. An address holds its ZIP code as the id of a record in the ZIP code
// list, so the tests put a ZIP code in that list first, hand its id to an address and then read
// texts, keys and list order back through the link. The remaining tests go through TAddressRec in
// both directions, or parse typed text into an address. Addresses from MakeAddress belong to the
// test until they are inserted.
class AddressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAllStreamTypes();
    zips = platform::New<TZipCodeList>();
    addresses = platform::New<TAddressList>();
  }

  // Insert takes the record over, so the pointer is fetched before the move leaves z null. It
  // stays usable until the list frees the record.
  TZipCode* AddZip(std::int32_t zip) {
    auto z = std::make_unique<TZipCode>();
    z->Zip = zip;
    TZipCode* kept = z.get();
    EXPECT_EQ(zips->Insert(std::move(z)), nullptr);
    return kept;
  }

  // The link receives the id alone, so an address made here can outlive its ZIP code record.
  // Without a zip the link keeps the state of a new address.
  static std::unique_ptr<TAddress> MakeAddress(std::string_view street, const TZipCode* zip = nullptr) {
    auto a = std::make_unique<TAddress>();
    a->Street = street;
    if (zip != nullptr) a->ZipCode.SetTargetId(zip->Id());
    return a;
  }

  std::unique_ptr<TZipCodeList> zips;
  std::unique_ptr<TAddressList> addresses;
};

// Each part is padded with zeros to its width, then the whole is cut: 1234, 5, 7 would give
// "(1234) 005-0007", 15 characters, and loses its last digit. The padding goes before a minus
// sign, so -1 becomes "0-1".
TEST_F(AddressTest, PhoneText) {
  struct Case {
    std::int16_t area, exchange, number;
    const char* text;
  } cases[] = {
      {617, 555, 1212, "(617) 555-1212"},
      {12, 5, 7, "(012) 005-0007"},
      {0, 555, 1212, "(000) 000-0000"},  // no area code: no number at all
      {1234, 5, 7, "(1234) 005-000"},     // a longer part stays whole, and
      {1234, 12345, 7, "(1234) 12345-0"},  // the text is cut to 14
      {-1, 5, 7, "(0-1) 005-0007"},
  };
  for (const Case& c : cases) {
    TAddress a;
    a.AreaCode = c.area;
    a.Exchange = c.exchange;
    a.Number = c.number;
    EXPECT_EQ(a.PhoneText().str(), c.text) << c.area;
  }
}

TEST_F(AddressTest, DisplayTextAndSortKeyGoThroughTheZipLink) {
  TZipCode* boston = AddZip(2134);
  auto a = MakeAddress("12 Main St\r\nApt 3", boston);
  // The display text pads the ZIP code with zeros and turns the line break into "; ". The sort key
  // below pads with a blank and keeps the break as it is.
  EXPECT_EQ(a->GetText().str(), "02134 : 12 Main St; Apt 3");
  EXPECT_EQ(a->GetSortKey().str(), " 2134" "12 Main St\r\nApt 3");

  auto none = MakeAddress("1 Elm St");
  EXPECT_EQ(none->GetText().str(), "00000 : 1 Elm St");
  EXPECT_EQ(none->GetSortKey().str(), "000001 Elm St");

  // A ZIP code that was deleted reads as none.
  auto gone = MakeAddress("1 Elm St", boston);
  // This frees the record that boston points to, so from here on the id is compared through the
  // link of a, which still holds it. The link of gone keeps its id although it finds no target.
  zips->Free(boston);
  EXPECT_EQ(gone->ZipCode.GetZipCode(), nullptr);
  EXPECT_EQ(gone->GetText().str(), "00000 : 1 Elm St");
  EXPECT_EQ(gone->ZipCode.TargetId(), a->ZipCode.TargetId());
}

// The two streets that differ in case are created as a, then b, but inserted as b, then a. Finding
// a first therefore shows that the id decides and not the order of insertion.
TEST_F(AddressTest, ListSortsByZipThenStreetThenId) {
  TZipCode* low = AddZip(2134);
  TZipCode* high = AddZip(90210);
  auto sameA = MakeAddress("1 main st", high);
  auto sameB = MakeAddress("1 MAIN ST", high);
  TAddress* a = sameA.get();
  TAddress* b = sameB.get();
  ASSERT_EQ(addresses->Insert(std::move(sameB)), nullptr);
  ASSERT_EQ(addresses->Insert(MakeAddress("Zebra Rd", low)), nullptr);
  ASSERT_EQ(addresses->Insert(MakeAddress("Alder Rd")), nullptr);  // "00000"
  ASSERT_EQ(addresses->Insert(std::move(sameA)), nullptr);
  ASSERT_EQ(addresses->Insert(MakeAddress("Alder Rd", low)), nullptr);
  std::vector<std::string> texts;
  addresses->ForEach([&](const platform::TStreamable* item) {
    texts.push_back(static_cast<const TAddress*>(item)->GetText().str());
  });
  // A ZIP code below 10000 (a leading blank in the key) comes before an
  // address without one ("00000").
  EXPECT_EQ(texts, (std::vector<std::string>{"02134 : Alder Rd", "02134 : Zebra Rd", "00000 : Alder Rd",
                                             "90210 : 1 main st", "90210 : 1 MAIN ST"}));
  EXPECT_EQ(addresses->At(3), a);  // alike apart from case: by id
  EXPECT_EQ(addresses->At(4), b);
}

// A typed street carries no ZIP code, so it equals a stored address when that has none either and
// the streets match apart from case. A ZIP code link, a trailing blank or a second line each make
// the two differ.
TEST_F(AddressTest, TypedStreetMatchesOnlyAnAddressWithoutZipCode) {
  TZipCode* zip = AddZip(2134);
  TAddressConnection link;
  auto typed = link.NewFromText("12 main st");
  auto& key = static_cast<TAddress&>(*typed);
  EXPECT_EQ(key.Street.str(), "12 main st");
  EXPECT_EQ(key.ZipCode.TargetId(), NullId);
  EXPECT_EQ(addresses->CompareContents(key, *MakeAddress("12 Main St")), 0);
  EXPECT_NE(addresses->CompareContents(key, *MakeAddress("12 Main St", zip)), 0);
  EXPECT_NE(addresses->CompareContents(key, *MakeAddress("12 Main St ")), 0);
  EXPECT_NE(addresses->CompareContents(key, *MakeAddress("12 Main St\r\nApt 3")), 0);

  std::string longText(300, 'x');
  auto cut = link.NewFromText(longText.c_str());
  EXPECT_EQ(static_cast<TAddress&>(*cut).Street.size(), 250u);
}

TEST_F(AddressTest, TransferRecordRoundTrip) {
  TZipCode* zip = AddZip(2134);
  auto a = MakeAddress("12 Main St\r\nApt 3", zip);
  a->AreaCode = 617;
  a->Exchange = 555;
  a->Number = 1212;
  a->Plus4 = 42;
  TAddressRec rec;
  // Filling the record with a nonzero byte first makes a text that GetData leaves without its
  // closing NUL fail the comparisons below.
  std::memset(&rec, 0x55, sizeof rec);
  ASSERT_EQ(a->DataSize(), 275);
  a->GetData(&rec);
  EXPECT_STREQ(rec.Phone, "(617) 555-1212");
  EXPECT_STREQ(rec.Street, "12 Main St\r\nApt 3");
  EXPECT_EQ(std::int32_t{rec.ZipId}, zip->Id());  // a copy: the field is unaligned
  EXPECT_STREQ(rec.Plus4, "0042");

  TAddress b;
  b.SetData(&rec);
  EXPECT_EQ(b.AreaCode, 617);
  EXPECT_EQ(b.Exchange, 555);
  EXPECT_EQ(b.Number, 1212);
  EXPECT_EQ(b.Street.str(), "12 Main St\r\nApt 3");
  EXPECT_EQ(b.ZipCode.TargetId(), zip->Id());
  EXPECT_EQ(b.Plus4, 42);

  // The id of a ZIP code that no longer exists goes out unchanged.
  a->ZipCode.SetTargetId(987654);
  a->GetData(&rec);
  EXPECT_EQ(std::int32_t{rec.ZipId}, 987654);
  EXPECT_EQ(a->GetTypeNameId(), 16417);
}

// The parts are read from fixed places, the area code from characters 1 to 3, the exchange from 6
// to 8 and the number from 10 to 13, counting from 0. A part that is no number, such as "6x7",
// becomes 0 without disturbing the others, and a text that ends early leaves the later parts 0.
TEST_F(AddressTest, SetDataReadsTheTelephoneByPosition) {
  struct Case {
    const char* phone;
    std::int16_t area, exchange, number;
  } cases[] = {
      {"(617) 555-1212", 617, 555, 1212},
      {"", 0, 0, 0},
      {"(000) 000-0000", 0, 0, 0},
      {"( 12)   5-   7", 12, 5, 7},  // leading blanks skipped
      {"(6x7) 555-1212", 0, 555, 1212},
      {"(617", 617, 0, 0},
  };
  for (const Case& c : cases) {
    TAddressRec rec{};
    std::strcpy(rec.Phone, c.phone);
    TAddress a;
    a.SetData(&rec);
    EXPECT_EQ(a.AreaCode, c.area) << c.phone;
    EXPECT_EQ(a.Exchange, c.exchange) << c.phone;
    EXPECT_EQ(a.Number, c.number) << c.phone;
  }
  // The text has to be a number as a whole: "12a" gives 0, not 12.
  struct Plus4Case {
    const char* text;
    std::int32_t plus4;
  } plus4s[] = {{"0000", 0}, {"", 0}, {"9999", 9999}, {"12a", 0}, {"$FF", 0}};  // decimal only
  for (const Plus4Case& c : plus4s) {
    TAddressRec rec{};
    std::strcpy(rec.Plus4, c.text);
    TAddress a;
    a.SetData(&rec);
    EXPECT_EQ(a.Plus4, c.plus4) << c.text;
  }
  // A new address fills both fields with zeros instead of leaving them empty.
  TAddress fresh;
  TAddressRec rec;
  fresh.GetData(&rec);
  EXPECT_STREQ(rec.Plus4, "0000");
  EXPECT_STREQ(rec.Phone, "(000) 000-0000");
}

}  // namespace
