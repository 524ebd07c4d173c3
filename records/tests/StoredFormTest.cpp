// The stored form of every record, link and list of the phone book, byte
// for byte, against fixtures made by hand from the data file's layout.
#include <gtest/gtest.h>

#include "platform/MessageBoxRecorder.h"
#include "records/PhoneFile.h"
#include "support/RecordsFixture.h"

namespace {

using platform::TMemoryStream;

// Reading a stream needs the classes registered, since an object is found by the type number it
// starts with. The recorder is a member, so it is in place before SetUp and catches message boxes
// for the whole test.
class StoredForm : public ::testing::Test {
 protected:
  void SetUp() override { RegisterAllStreamTypes(); }
  platform::MessageBoxRecorder boxes;
};

// Reads bytes as one object of class T and writes it back.
template <class T>
Bytes RoundTrip(const Bytes& bytes) {
  TMemoryStream in(bytes);
  std::unique_ptr<T> object = in.GetAs<T>();
  EXPECT_EQ(in.Status(), platform::stOk);
  // The position must be at the end, so a reader that takes too few bytes fails even if the fields
  // it read look right.
  EXPECT_EQ(in.GetPos(), static_cast<std::int64_t>(bytes.size()));
  // Empty bytes make the caller's comparison fail and avoid writing out a null object.
  if (object == nullptr) return {};
  return PutBytes(object.get());
}

// Gives the 8 bytes of a link in hex: type, a zero, target and a zero, with the low byte first.
// Link(0x1104, 5) is 04 11 00 05 00 00 00 00. The target is shifted as unsigned, so -2 gives FE FF
// FF FF.
std::string Link(std::uint16_t type, std::int32_t target) {
  Bytes b{static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(type >> 8), 0};
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(target) >> (8 * i)));
  b.push_back(0);
  return HexOf(b);
}

TEST_F(StoredForm, PersonIs124Bytes) {
  TPerson p;
  p.Title = "Dr";
  p.First = "John";
  p.CommonName = "Jack";
  p.Last = "Smith";
  p.Birthday.SetDate(1960, 2, 29);
  p.Current.SetTargetId(5);
  p.Extra.SetTargetId(-2);
  Bytes id = PutBytes(&p);
  ASSERT_EQ(id.size(), 124u);
  // The new record's id is not known beforehand, so its four bytes are copied from the output; the
  // rest is built independently. A text field takes one byte more than its width, so the sum is 8
  // + 77 for five texts + 7 for the date + 32 for four links = 124. The year 1960 is A8 07.
  std::string expected = "1011" "01" + HexOf(Bytes(id.begin() + 3, id.begin() + 7)) + "00" +
                         HexField("Dr", 2) + HexField("John", 15) + HexField("Jack", 15) + HexField("", 15) +
                         HexField("Smith", 25) + "01F8 00 A807 02 1D" + Link(0x1104, 5) + Link(0x1104, 0) +
                         Link(0x1104, 0) + Link(0x1104, -2);
  EXPECT_EQ(HexOf(id), HexOf(Hex(expected)));
  EXPECT_EQ(HexOf(RoundTrip<TPerson>(id)), HexOf(id));
}

TEST_F(StoredForm, EachRecordKindHasItsFixedBytes) {
  struct Case {
    const char* name;
    std::string bytes;
    Bytes (*roundTrip)(const Bytes&);
  } cases[] = {
      {"zip code",
       "3011 01 2A000000 00 8A080000" + HexField("Cambridge", 19) + HexField("MA", 2),
       RoundTrip<TZipCode>},
      {"address",
       "0011 01 2B000000 00" + HexField("12 Main St\r\nApt 3", 250) + "2A000000 6902 2B02 BC04" +
           Link(0x1133, 42),
       RoundTrip<TAddress>},
      {"marriage",
       "2011 01 2C000000 00" + Link(0x1113, 1) + Link(0x1113, 2) + "01F8 00 CB07 06 11" + Link(0x1104, 43) +
           Link(0x1113, 7) + Link(0x1113, 0) + Link(0x1113, 0) + Link(0x1113, 0) + Link(0x1113, 0) +
           Link(0x1113, 0) + Link(0x1113, 0) + Link(0x1113, 8),
       RoundTrip<TMarriage>},
      {"person, nothing set",
       "1011 01 2D000000 00" + HexField("", 2) + HexField("", 15) + HexField("", 15) + HexField("", 15) +
           HexField("", 25) + "01F8 00 0000 00 00" + Link(0x1104, 0) + Link(0x1104, 0) + Link(0x1104, 0) +
           Link(0x1104, 0),
       RoundTrip<TPerson>},
  };
  // In the order of the cases above. The marriage, for example, has 8 bytes of head, 7 of date and
  // 11 links of 8, which makes 103.
  const std::size_t sizes[] = {35, 277, 103, 124};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    Bytes bytes = Hex(cases[i].bytes);
    EXPECT_EQ(bytes.size(), sizes[i]) << cases[i].name;
    EXPECT_EQ(HexOf(cases[i].roundTrip(bytes)), HexOf(bytes)) << cases[i].name;
  }
  // Loading and storing these records must not have shown a message to the user.
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(StoredForm, LoadedRecordsHoldTheStoredFields) {
  TMemoryStream in(Hex("0011 01 2B000000 00" + HexField("12 Main St", 250) + "2A000000 6902 2B02 BC04" +
                       Link(0x1133, 42)));
  auto a = in.GetAs<TAddress>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Id(), 43);
  EXPECT_EQ(a->Street.str(), "12 Main St");
  EXPECT_EQ(a->Plus4, 42);
  // Stored as 69 02, low byte first: 0x0269 is 617.
  EXPECT_EQ(a->AreaCode, 617);
  EXPECT_EQ(a->Exchange, 555);
  EXPECT_EQ(a->Number, 1212);
  EXPECT_EQ(a->ZipCode.TargetId(), 42);
}

TEST_F(StoredForm, ObjectPartOfVersion0IsSixBytes) {
  // Version 0 of the object part: the id, then one byte that is skipped.
  std::string zipBody = "00" "8A080000" + HexField("Cambridge", 19) + HexField("MA", 2);
  // The 00 after the type selects version 0. The skipped byte is FF here, so a reader that did not
  // skip it would get the number and the city wrong.
  TMemoryStream in(Hex("3011 00 2A000000 FF" + zipBody));
  auto z = in.GetAs<TZipCode>();
  ASSERT_EQ(in.Status(), platform::stOk);
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->Id(), 42);
  EXPECT_EQ(z->Zip, 2186);
  EXPECT_EQ(z->City.str(), "Cambridge");
  // Written back, it takes version 1.
  EXPECT_EQ(HexOf(PutBytes(z.get())), HexOf(Hex("3011 01 2A000000" + zipBody)));
}

TEST_F(StoredForm, LinksAreEightBytes) {
  TPersonConnection person;
  // Four different bytes, so a wrong byte order would show; they are stored as 04 03 02 01.
  person.SetTargetId(0x01020304);
  TZipCodeConnection zip;
  TAddressConnection address;
  address.SetTargetId(-1);
  EXPECT_EQ(HexOf(PutBytes(&person)), "1311000403020100");
  // A link that was never set stores a target of 0.
  EXPECT_EQ(HexOf(PutBytes(&zip)), "3311000000000000");
  EXPECT_EQ(HexOf(PutBytes(&address)), "041100FFFFFFFF00");
  EXPECT_EQ(HexOf(RoundTrip<TAddressConnection>(PutBytes(&address))), "041100FFFFFFFF00");
}

}  // namespace
