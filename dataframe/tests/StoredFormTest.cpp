// The stored bytes of the object part, a record list and a link, against
// fixtures made by hand from the data file's layout.
#include <gtest/gtest.h>

#include "support/NoteRecord.h"
#include "StoredBytes.h"
#include "dataframe/DataConnectionList.h"
#include "dataframe/RegisterDataObjects.h"
#include "platform/MemoryStream.h"
#include "platform/MessageBoxRecorder.h"

namespace {

using platform::TMemoryStream;

class StoredForm : public ::testing::Test {
 protected:
  void SetUp() override { RegisterNoteTypes(); }
  platform::MessageBoxRecorder boxes;
};

// A note named "Ann" with id 0x01020304 whose first link goes to id 7.
// After the type number: object part (version 1, id), the note's version 0,
// the name (length byte, 30 characters), two link references (type number,
// link part: version 0 and target id, the link class's version 0).
const char* const kAnn =
    "017A"
    "01 04030201"
    "00"
    "03 416E6E 000000000000000000000000000000000000000000000000000000"
    "037A 00 07000000 00"
    "037A 00 00000000 00";

TEST_F(StoredForm, ObjectPartVersion1IsFiveBytesAndRoundTrips) {
  TMemoryStream in(Hex(kAnn));
  auto note = in.GetAs<TNote>();
  ASSERT_EQ(in.Status(), platform::stOk);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->Id(), 0x01020304);
  EXPECT_EQ(note->name, "Ann");
  EXPECT_EQ(note->first->TargetId(), 7);
  EXPECT_EQ(note->second->TargetId(), NullId);
  EXPECT_EQ(HexOf(PutBytes(note.get())), HexOf(Hex(kAnn)));
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(StoredForm, ANewRecordWritesVersion1AndItsFreshId) {
  TNote note("Bo");
  TNote other("Cy");
  EXPECT_NE(note.Id(), NullId);
  EXPECT_NE(note.Id(), other.Id());
  Bytes body = StoreBytes(note);
  ASSERT_EQ(body.size(), 5u + 1 + 31 + 8 + 8);
  EXPECT_EQ(body[0], 1);
  TMemoryStream idBytes(Bytes(body.begin() + 1, body.begin() + 5));
  EXPECT_EQ(idBytes.ReadLong(), note.Id());
}

TEST_F(StoredForm, ObjectPartVersion0IsReadAsSixBytes) {
  // Version 0, the id, one byte that is dropped; then the note as usual.
  TMemoryStream in(Hex("017A 00 04030201 EE 00"
                       "03 416E6E 000000000000000000000000000000000000000000000000000000"
                       "037A 00 07000000 00 037A 00 00000000 00"));
  auto note = in.GetAs<TNote>();
  ASSERT_EQ(in.Status(), platform::stOk);
  EXPECT_EQ(note->Id(), 0x01020304);
  EXPECT_EQ(note->name, "Ann");
  EXPECT_EQ(note->first->TargetId(), 7);
  // Written back, it carries version 1.
  EXPECT_EQ(HexOf(PutBytes(note.get())), HexOf(Hex(kAnn)));
  EXPECT_TRUE(boxes.Boxes().empty());
}

// A version the program does not know: the box once, and the load fails as
// a file that is not the program's or is corrupted, so the record never
// joins a list.
TEST_F(StoredForm, UnknownObjectVersionFailsTheLoadAfterItsBox) {
  for (const char* version : {"02", "FF"}) {
    SCOPED_TRACE(version);
    boxes.Clear();
    TMemoryStream in(Hex(std::string("027A 0100 0001 1000 017A") + version +
                         "04030201 00 03416E6E"));  // a note list holding it
    auto list = in.GetAs<TNoteList>();
    EXPECT_EQ(in.Status(), platform::stGetError);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Illegal TDataObject version.");
    EXPECT_EQ(boxes.Boxes()[0].flags, platform::MB_OK | platform::MB_ICONSTOP);
    if (list) {
      EXPECT_EQ(list->Count(), 0);
    }
  }
}

// Count 2, Limit 256, Delta 16, the two notes in list order, Duplicates 0,
// the version of TDataList 0, the version of the list class 0.
TEST_F(StoredForm, ListIsItsCollectionPartThenTwoVersionBytes) {
  const std::string kBo =
      "017A 01 05000000 00 02 426F 00000000000000000000000000000000000000000000000000000000"
      "037A 00 04030201 00 037A 00 00000000 00";
  const std::string kList = "027A 0200 0001 1000" + std::string(kAnn) + kBo + "00 00 00";
  TMemoryStream in(Hex(kList));
  auto list = in.GetAs<TNoteList>();
  ASSERT_EQ(in.Status(), platform::stOk);
  ASSERT_EQ(list->Count(), 2);
  EXPECT_EQ(list->Limit(), 256);
  EXPECT_EQ(list->Delta(), 16);
  EXPECT_EQ(list->Note(0)->name, "Ann");
  EXPECT_EQ(list->Note(1)->name, "Bo");
  EXPECT_EQ(CurrentNoteList, list.get());  // the loaded list's own MakeCurrent ran
  EXPECT_EQ(list->FindById(5), list->Note(1));
  EXPECT_EQ(HexOf(PutBytes(list.get())), HexOf(Hex(kList)));

  // Bo's first link goes to Ann, found in the list just read.
  EXPECT_EQ(list->Note(1)->first->GetTarget(), list->Note(0));
}

TEST_F(StoredForm, NewEmptyListIsElevenBytes) {
  auto list = platform::New<TNoteList>();
  EXPECT_EQ(CurrentNoteList, list.get());
  EXPECT_EQ(HexOf(PutBytes(list.get())), HexOf(Hex("027A 0000 0001 1000 00 00 00")));
}

TEST_F(StoredForm, UnknownListVersionIsReportedAndTheItemsStay) {
  auto list = platform::New<TNoteList>();
  (void)list->Insert(std::make_unique<TNote>("Ann"));
  Bytes bytes = PutBytes(list.get());
  bytes[bytes.size() - 2] = 3;  // the version of TDataList
  CurrentNoteList = nullptr;
  TMemoryStream in(bytes);
  auto loaded = in.GetAs<TNoteList>();
  EXPECT_EQ(in.Status(), platform::stOk);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Illegal TDataList version.");
  ASSERT_EQ(loaded->Count(), 1);
  EXPECT_EQ(loaded->Note(0)->name, "Ann");
  EXPECT_EQ(CurrentNoteList, loaded.get());
}

TEST_F(StoredForm, LinkPartIsVersion0AndTheTargetId) {
  TNoteConnection link;
  link.SetTargetId(-2);
  EXPECT_EQ(HexOf(PutBytes(&link)), HexOf(Hex("037A 00 FEFFFFFF 00")));
  TMemoryStream in(Hex("037A 00 FEFFFFFF 00"));
  auto loaded = in.GetAs<TNoteConnection>();
  ASSERT_EQ(in.Status(), platform::stOk);
  EXPECT_EQ(loaded->TargetId(), -2);
}

TEST_F(StoredForm, UnknownLinkVersionFailsTheLoadAfterItsBox) {
  TMemoryStream in(Hex("037A 01 07000000 00"));
  auto link = in.GetAs<TNoteConnection>();
  EXPECT_EQ(in.Status(), platform::stGetError);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Illegal TDataConnection version.");
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->TargetId(), NullId);
}

// The framework's own numbers are read, and what is read stores back as
// it was.
TEST_F(StoredForm, FrameworkTypeNumbersAreReadAndStoredBack) {
  const char* const kCases[] = {
      "010F 01 2A000000",                     // TDataObject
      "020F 0100 0400 0200 010F 01 2A000000 00 00",  // TDataList holding one
      "050F 00 2A000000",                     // TDataConnection
      "060F 0100 0200 0200 050F 00 2A000000 00 00",  // TDataConnectionList
  };
  for (const char* fixture : kCases) {
    SCOPED_TRACE(fixture);
    TMemoryStream in(Hex(fixture));
    auto object = in.Get();
    ASSERT_EQ(in.Status(), platform::stOk);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(in.GetPos(), in.GetSize());
    EXPECT_EQ(HexOf(PutBytes(object.get())), HexOf(Hex(fixture)));
  }
  TMemoryStream in(Hex("010F 01 2A000000"));
  auto record = in.GetAs<TDataObject>();
  EXPECT_EQ(record->Id(), 42);
  EXPECT_EQ(record->GetText(), "");
  EXPECT_EQ(record->DataSize(), 0);
  TMemoryStream linkIn(Hex("050F 00 2A000000"));
  auto link = linkIn.GetAs<TDataConnection>();
  EXPECT_EQ(link->GetTarget(), nullptr);
  EXPECT_EQ(link->LinkByText(nullptr, "Ann"), 42);
}

TEST_F(StoredForm, ListOfAnotherKindOfItemFailsTheLoad) {
  // A note list holding a plain link.
  TMemoryStream in(Hex("027A 0100 0001 1000 050F 00 2A000000 00 00 00"));
  auto list = in.GetAs<TNoteList>();
  EXPECT_EQ(in.Status(), platform::stGetError);
}

TEST_F(StoredForm, ConnectionListOrdersByTargetIdUnfoundFirst) {
  auto notes = platform::New<TNoteList>();
  auto ann = std::make_unique<TNote>("Ann");
  TObjectId annId = ann->Id();
  (void)notes->Insert(std::move(ann));
  TDataConnectionList links(4, 4);
  auto toAnn = std::make_unique<TNoteConnection>();
  toAnn->SetTargetId(annId);
  auto toNothing = std::make_unique<TNoteConnection>();
  toNothing->SetTargetId(12345);
  TDataConnection* toAnnPtr = toAnn.get();
  (void)links.Insert(std::move(toAnn));
  (void)links.Insert(std::move(toNothing));
  ASSERT_EQ(links.Count(), 2);
  EXPECT_EQ(links.At(1), toAnnPtr);  // links without a target come first
}

}  // namespace
