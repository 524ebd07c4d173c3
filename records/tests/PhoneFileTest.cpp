// The phone book file as a whole: the bytes of a new and of a small phone
// book, list capacities, the current lists, ids of a loaded file, and every
// kind of damaged file.
#include <gtest/gtest.h>

#include <cstring>

#include "OneOfEachBook.h"
#include "foundation/Stamps.h"
#include "platform/MessageBoxRecorder.h"
#include "records/CurrentLists.h"
#include "records/PhoneFile.h"
#include "support/RecordsFixture.h"

namespace {

using platform::stGetError;
using platform::stOk;
using platform::stReadError;

// Holds the phone book's file format to its bytes: most tests save a book to memory, often cut or
// change the bytes at a known offset, and load them again. A load answers through the book or
// null, the stream's status, and the message boxes caught by the fixture's recorder. The offsets
// below describe the book from OneOfEachBook and build on one another. Loading also changes state
// outside the book: the current lists, through which links find their records, and LastStamp, from
// which new ids come.
const char* const kEmptyBook =
    "FF11 00 00"
    "1211 0000 0001 1000 00 00 00"
    "3211 0000 0001 1000 00 00 00"
    "0311 0000 0001 1000 00 00 00"
    "2111 0000 4000 0800 00 00 00";

class PhoneFile : public ::testing::Test {
 protected:
  void SetUp() override { RegisterAllStreamTypes(); }

  platform::MessageBoxRecorder boxes;
};

// Where the parts of OneOfEachBook's file lie.
constexpr std::size_t kPersonAt = 12;                 // the person's type word
// A record's size counts its type word. The 3 bytes after the last item close the list; the last
// two are the versions of TDataList and of the list's own class.
constexpr std::size_t kZipListAt = kPersonAt + 124 + 3;
// Type word, Count, Limit and Delta, two bytes each, come before a list's first item.
constexpr std::size_t kZipAt = kZipListAt + 8;
constexpr std::size_t kAddressListAt = kZipAt + 35 + 3;
constexpr std::size_t kAddressAt = kAddressListAt + 8;
constexpr std::size_t kMarriageListAt = kAddressAt + 277 + 3;
constexpr std::size_t kMarriageAt = kMarriageListAt + 8;
constexpr std::size_t kOneOfEachSize = kMarriageAt + 103 + 3;
static_assert(kOneOfEachSize == 48 + 124 + 35 + 277 + 103);

TEST_F(PhoneFile, NewPhoneBookIs48BytesAndReadsBackTheSame) {
  TPhoneFile book;
  Bytes saved = SavedBytes(book);
  // Two bytes of type and two versions, then four lists of 11 bytes: 4 + 4 * 11 = 48. Words are
  // stored low byte first, so 0001 is Limit 256 and 1000 is Delta 16.
  EXPECT_EQ(HexOf(saved), HexOf(Hex(kEmptyBook)));

  std::int16_t status;
  std::unique_ptr<TPhoneFile> loaded = LoadBytes(saved, &status);
  ASSERT_EQ(status, stOk);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetPersons().Count(), 0);
  EXPECT_EQ(loaded->GetPersons().Limit(), 256);
  EXPECT_EQ(loaded->GetMarriages().Limit(), 64);
  EXPECT_EQ(loaded->GetMarriages().Delta(), 8);
  EXPECT_EQ(HexOf(SavedBytes(*loaded)), HexOf(saved));
  EXPECT_FALSE(loaded->Modified());
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(PhoneFile, OnePersonIs172Bytes) {
  TPhoneFile book;
  auto person = std::make_unique<TPerson>();
  TObjectId id = person->Id();
  ASSERT_EQ(book.GetPersons().Insert(std::move(person)), nullptr);
  Bytes saved = SavedBytes(book);
  // 48 for the empty book and 124 for the person, whose birthday starts 85 bytes in (97 in the
  // file) and takes 7, followed by four address links of 8.
  ASSERT_EQ(saved.size(), 172u);
  EXPECT_EQ(HexOf(Bytes(saved.begin() + 4, saved.begin() + 12)), "1211010000011000");
  // Its empty links and birthday are stored all the same.
  EXPECT_EQ(HexOf(Bytes(saved.begin() + 97, saved.begin() + 136)),
            HexOf(Hex("01F8 00 0000 00 00"
                      "0411 00 00000000 00" "0411 00 00000000 00" "0411 00 00000000 00" "0411 00 00000000 00")));
  auto loaded = LoadBytes(saved);
  ASSERT_NE(loaded, nullptr);
  ASSERT_EQ(loaded->GetPersons().Count(), 1);
  EXPECT_EQ(loaded->GetPersons().ItemAt(0)->Id(), id);
}

TEST_F(PhoneFile, OneOfEachReadsBackWithItsLinks) {
  auto book = OneOfEachBook();
  Bytes saved = SavedBytes(*book);
  ASSERT_EQ(saved.size(), kOneOfEachSize);
  // With the first book gone, the current lists and links checked below can only lead to the
  // loaded one.
  book.reset();
  std::int16_t status;
  auto loaded = LoadBytes(saved, &status);
  ASSERT_EQ(status, stOk);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(CurrentPersonList, &loaded->GetPersons());
  EXPECT_EQ(CurrentZipCodeList, &loaded->GetZipCodes());
  EXPECT_EQ(CurrentAddressList, &loaded->GetAddresses());
  EXPECT_EQ(CurrentMarriageList, &loaded->GetMarriages());
  auto* marriage = static_cast<TMarriage*>(loaded->GetMarriages().ItemAt(0));
  ASSERT_NE(marriage->Husband.GetPerson(), nullptr);
  TAddress* home = marriage->Home.GetAddress();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->GetText().str(), "02138 : 12 Main St");
  EXPECT_EQ(marriage->GetNames().str(), "Jack Smith &  ");
  EXPECT_EQ(marriage->Husband.GetPerson()->Current.GetAddress(), home);
  EXPECT_EQ(HexOf(SavedBytes(*loaded)), HexOf(saved));

  // Readers stop at the phone book's end: old bytes of a longer file stay
  // unread.
  Bytes longer = saved;
  longer.insert(longer.end(), 500, 0xEE);
  EXPECT_NE(LoadBytes(longer, &status), nullptr);
  EXPECT_EQ(status, stOk);

  // A disposed list is no longer anyone's current list.
  loaded.reset();
  EXPECT_EQ(CurrentPersonList, nullptr);
  EXPECT_EQ(CurrentAddressList, nullptr);
}

TEST_F(PhoneFile, ListPast256RecordsStoresLimit272) {
  TPhoneFile book;
  // One more than the starting Limit of 256, so the list grows by its Delta: 256 + 16 = 272.
  for (int i = 0; i < 257; ++i) {
    auto zip = std::make_unique<TZipCode>();
    zip->Zip = i;
    ASSERT_EQ(book.GetZipCodes().Insert(std::move(zip)), nullptr);
  }
  // Offset 15 is the 4-byte head plus 11 bytes of empty person list. The six bytes checked are
  // type 0x1132, Count 0x0101 = 257 and Limit 0x0110 = 272.
  Bytes saved = SavedBytes(book);
  // The ZIP code list follows the empty person list.
  EXPECT_EQ(HexOf(Bytes(saved.begin() + 15, saved.begin() + 21)), "321101011001");
  auto loaded = LoadBytes(saved);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetZipCodes().Count(), 257);
  EXPECT_EQ(loaded->GetZipCodes().Limit(), 272);
  EXPECT_EQ(loaded->GetZipCodes().Delta(), 16);
}

TEST_F(PhoneFile, EveryCutOfTheFileIsAReadErrorAndNoPhoneBook) {
  // The book is a temporary, gone after this line, so the null current lists at the end speak of
  // the failed loads alone.
  Bytes saved = SavedBytes(*OneOfEachBook());
  for (std::size_t n = 0; n < saved.size(); ++n) {
    std::int16_t status;
    auto loaded = LoadBytes(Bytes(saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(n)), &status);
    EXPECT_EQ(loaded, nullptr) << n;
    EXPECT_EQ(status, stReadError) << n;
  }
  EXPECT_TRUE(boxes.Boxes().empty());
  // What the failed loads read is gone; no link reaches it.
  EXPECT_EQ(CurrentPersonList, nullptr);
  EXPECT_EQ(CurrentMarriageList, nullptr);
}

TEST_F(PhoneFile, ASaveThatFailsAtAnyByteIsReportedAndItsBytesNeverLoad) {
  auto book = OneOfEachBook();
  Bytes whole = SavedBytes(*book);
  for (std::size_t limit = 0; limit < whole.size(); ++limit) {
    platform::TMemoryStream out;
    // The stream takes at most this many bytes. What it took must also come up short on reading,
    // or a partial save could pass for a smaller phone book.
    out.SetWriteLimit(limit);
    out.Put(book.get());
    EXPECT_EQ(out.Status(), platform::stWriteError) << limit;
    ASSERT_LE(out.Bytes().size(), limit);
    std::int16_t status;
    EXPECT_EQ(LoadBytes(out.Bytes(), &status), nullptr) << limit;
    EXPECT_EQ(status, stReadError) << limit;
  }
}

TEST_F(PhoneFile, RootReferenceZeroIsNoPhoneBookAndNoMessage) {
  std::int16_t status;
  // A first word of 0 means no object. Null with stOk is therefore not a failed load: only the
  // status tells the two apart.
  EXPECT_EQ(LoadBytes(Hex("0000 FF11 0000"), &status), nullptr);
  EXPECT_EQ(status, stOk);
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(PhoneFile, VersionBeforeAClasssFieldsFailsTheLoadAfterItsMessage) {
  struct Case {
    const char* className;
    // A record starts with its type word (2), the TDataObject version (1) and the id (4), so its
    // own class's version is byte 7. Nested parts have a type word too: the birthday begins 2 + 83
    // into the person, its version 2 further on.
    std::size_t at;
  } cases[] = {
      {"TPhoneFile", 3},
      {"TDataObject", kPersonAt + 2},
      {"TPerson", kPersonAt + 7},
      {"TDate", kPersonAt + 2 + 83 + 2},
      {"TDataConnection", kPersonAt + 2 + 90 + 2},
      {"TZipCode", kZipAt + 7},
      {"TAddress", kAddressAt + 7},
      {"TDataConnection", kAddressAt + 2 + 267 + 2},
      {"TMarriage", kMarriageAt + 7},
  };
  Bytes saved = SavedBytes(*OneOfEachBook());
  for (const Case& c : cases) {
    Bytes damaged = saved;
    damaged[c.at] = 7;
    boxes.Clear();
    std::int16_t status;
    EXPECT_EQ(LoadBytes(damaged, &status), nullptr) << c.className << " at " << c.at;
    EXPECT_EQ(status, stGetError) << c.className << " at " << c.at;
    ASSERT_EQ(boxes.Boxes().size(), 1u) << c.className << " at " << c.at;
    EXPECT_EQ(boxes.Boxes()[0].text, std::string("Illegal ") + c.className + " version.");
  }
}

TEST_F(PhoneFile, VersionThatEndsAClassPartIsReportedAndLoadingGoesOn) {
  struct Case {
    const char* className;
    // No fields of the class follow these versions, so the reader still knows where the next part
    // starts. Bytes 2 and 3 show the difference: TDataFile's version has nothing behind it,
    // TPhoneFile's has the four lists.
    std::size_t at;
  } cases[] = {
      {"TDataFile", 2},
      {"TPersonConnection", kMarriageAt + 2 + 6 + 7},
      {"TAddressConnection", kPersonAt + 2 + 90 + 7},
      {"TZipCodeConnection", kAddressAt + 2 + 267 + 7},
      {"TDataList", kZipListAt - 2},
      {"TPersonList", kZipListAt - 1},
      {"TZipCodeList", kAddressListAt - 1},
      {"TAddressList", kMarriageListAt - 1},
      {"TMarriageList", kOneOfEachSize - 1},
  };
  Bytes saved = SavedBytes(*OneOfEachBook());
  for (const Case& c : cases) {
    Bytes damaged = saved;
    damaged[c.at] = 1;
    boxes.Clear();
    std::int16_t status;
    auto loaded = LoadBytes(damaged, &status);
    EXPECT_NE(loaded, nullptr) << c.className;
    EXPECT_EQ(status, stOk) << c.className;
    ASSERT_EQ(boxes.Boxes().size(), 1u) << c.className;
    EXPECT_EQ(boxes.Boxes()[0].text, std::string("Illegal ") + c.className + " version.");
    if (loaded) {
      // Saving writes the class's own version, not the one read, so the damaged byte is restored.
      EXPECT_EQ(HexOf(SavedBytes(*loaded)), HexOf(saved)) << c.className;
    }
  }
}

TEST_F(PhoneFile, DamagedStructureFailsTheLoad) {
  Bytes saved = SavedBytes(*OneOfEachBook());
  // Overwrites bytes in a fresh copy, so the length stays and no case sees another's damage.
  auto with = [&](std::size_t at, std::initializer_list<std::uint8_t> bytes) {
    Bytes damaged = saved;
    std::copy(bytes.begin(), bytes.end(), damaged.begin() + static_cast<std::ptrdiff_t>(at));
    return damaged;
  };
  // Offsets 4, 6 and 8 are the person list's type word, Count and Limit. FF FF is Count -1, FD 3F
  // is 0x3FFD = 16381, one above the maximum, and Limit 0 lies below the Count of 1.
  struct Case {
    const char* what;
    Bytes bytes;
    std::int16_t status;
  } cases[] = {
      {"root is a person", Hex(std::string("1011") + HexOf(Bytes(saved.begin() + kPersonAt + 2,
                                                                   saved.begin() + kPersonAt + 124))),
       stGetError},
      {"root is a plain record", Hex("010F 01 01000000"), stGetError},
      {"unregistered root", Hex("3412 0000"), platform::stGetError},
      {"negative Count", with(6, {0xFF, 0xFF}), stGetError},
      {"Count above 16380", with(6, {0xFD, 0x3F}), stGetError},
      {"Limit below Count", with(8, {0x00, 0x00}), stGetError},
      {"a ZIP code list in the persons' place", with(4, {0x32, 0x11}), stGetError},
      {"a ZIP code among the persons", with(kPersonAt, {0x30, 0x11}), stGetError},
      {"a nil list", Hex("FF11 00 00 0000"), stGetError},
      {"a nil birthday", with(kPersonAt + 2 + 83, {0x00, 0x00}), stGetError},
      {"a link where the birthday goes", with(kPersonAt + 2 + 83, {0x04, 0x11}), stGetError},
      {"a person link where an address link goes", with(kPersonAt + 2 + 90, {0x13, 0x11}), stGetError},
      {"an unregistered item", with(kZipAt, {0x99, 0x77}), stGetError},
  };
  for (const Case& c : cases) {
    std::int16_t status;
    EXPECT_EQ(LoadBytes(c.bytes, &status), nullptr) << c.what;
    // Bad content gives stGetError, unlike the stReadError of a file that runs out.
    EXPECT_EQ(status, c.status) << c.what;
  }
}

TEST_F(PhoneFile, NewRecordsNeverTakeAnIdOfTheLoadedFile) {
  // A file written by a clock ahead of this one.
  auto book = OneOfEachBook();
  Bytes saved = SavedBytes(*book);
  std::int32_t ahead = LastStamp + 1000000;
  // The id starts 3 bytes into the record, after type word and version. Links that hold the old id
  // are left as they are.
  std::memcpy(&saved[kAddressAt + 3], &ahead, 4);
  book.reset();
  std::int32_t before = LastStamp;
  auto loaded = LoadBytes(saved);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetAddresses().ItemAt(0)->Id(), ahead);
  TAddress fresh;
  // Loading has to move the stamps past the highest id read; going on from before, new ids would
  // in time reach ahead.
  EXPECT_GT(fresh.Id(), ahead);
  EXPECT_GT(fresh.Id(), before);

  // A file from the past changes nothing: ids go on from the clock.
  std::int32_t now = LastStamp;
  ASSERT_NE(LoadBytes(Hex(kEmptyBook)), nullptr);
  // The empty book holds no ids to raise the stamp, and making it uses none up.
  EXPECT_EQ(NextStamp(), now + 1);
}

TEST_F(PhoneFile, IdsPastTheTopOfTheRangeNeverRepeatAnIdOfTheFile) {
  // A book whose ids sit at the top of the range and at the wrapped values.
  Bytes saved = SavedBytes(*OneOfEachBook());
  const std::int32_t top = 2147483647, bottom = -2147483647 - 1;
  const std::pair<std::size_t, std::int32_t> ids[] = {
      {kPersonAt, top}, {kZipAt, bottom}, {kAddressAt, bottom + 1}, {kMarriageAt, bottom + 3}};
  for (const auto& [at, id] : ids) std::memcpy(&saved[at + 3], &id, 4);
  auto loaded = LoadBytes(saved);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetPersons().ItemAt(0)->Id(), top);
  // After top the stamps wrap to bottom. bottom and bottom + 1 are in the file, so the first free
  // id is bottom + 2; bottom + 3 is taken too, so the next is bottom + 4. The checks depend on
  // their order, since each uses up an id.
  EXPECT_EQ(TPerson().Id(), bottom + 2);
  EXPECT_EQ(TAddress().Id(), bottom + 4);
}

TEST_F(PhoneFile, RegistrationOrderAndNumbers) {
  struct Case {
    // The type word a reader goes by to make the object, so changing a number makes saved files
    // unreadable.
    std::uint16_t number;
    Bytes bytes;
  } cases[] = {
      {0x11FF, PutBytes(std::make_unique<TPhoneFile>().get())},
      {0x1112, PutBytes(platform::New<TPersonList>().get())},
      {0x1132, PutBytes(platform::New<TZipCodeList>().get())},
      {0x1103, PutBytes(platform::New<TAddressList>().get())},
      {0x1121, PutBytes(platform::New<TMarriageList>().get())},
      {0x1110, PutBytes(std::make_unique<TPerson>().get())},
      {0x1130, PutBytes(std::make_unique<TZipCode>().get())},
      {0x1100, PutBytes(std::make_unique<TAddress>().get())},
      {0x1120, PutBytes(std::make_unique<TMarriage>().get())},
      {0x1113, PutBytes(std::make_unique<TPersonConnection>().get())},
      {0x1133, PutBytes(std::make_unique<TZipCodeConnection>().get())},
      {0x1104, PutBytes(std::make_unique<TAddressConnection>().get())},
  };
  for (const Case& c : cases) {
    ASSERT_GE(c.bytes.size(), 2u);
    // Low byte first: FF 11 gives 0x11FF.
    EXPECT_EQ(c.bytes[0] | (c.bytes[1] << 8), c.number);
  }
}

}  // namespace
