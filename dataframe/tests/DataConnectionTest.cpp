// Links by id: resolving against the current list, deleted targets, and
// linking a typed text to an existing record. The "Add New %s" dialog of a
// text that matches nothing is in DataConnectionGuiTest.
#include <gtest/gtest.h>

#include "support/NoteListFixture.h"
#include "platform/MemoryStream.h"
#include "platform/MessageBoxRecorder.h"

namespace {

class DataConnection : public NoteListFixture {
 protected:
  platform::MessageBoxRecorder boxes;
};

TEST_F(DataConnection, NewLinkFindsNothing) {
  Add("Ann");
  TNoteConnection link;
  EXPECT_EQ(link.TargetId(), NullId);
  EXPECT_EQ(link.GetTarget(), nullptr);
}

TEST_F(DataConnection, DeletedTargetGivesNilAndTheIdSurvivesStoreAndLoad) {
  TNote* ann = Add("Ann");
  TObjectId annId = ann->Id();
  TNoteConnection link;
  link.SetTargetId(annId);
  ASSERT_EQ(link.GetTarget(), ann);

  boxes.Answer(platform::IDYES);
  ASSERT_TRUE(list->DeleteItem(nullptr, ann));
  EXPECT_EQ(link.GetTarget(), nullptr);
  EXPECT_EQ(link.TargetId(), annId);

  platform::TMemoryStream s;
  s.Put(&link);
  s.Seek(0);
  auto loaded = s.GetAs<TNoteConnection>();
  ASSERT_EQ(s.Status(), platform::stOk);
  EXPECT_EQ(loaded->TargetId(), annId);
  EXPECT_EQ(loaded->GetTarget(), nullptr);

  // A record that comes back with that id (the file read again) is found.
  platform::TMemoryStream note;
  TNote again("Ann");
  again.Store(note);
  std::vector<std::uint8_t> bytes = note.Bytes();
  for (int i = 0; i < 4; ++i) bytes[1 + i] = static_cast<std::uint8_t>(annId >> (8 * i));
  platform::TMemoryStream in(bytes);
  (void)list->Insert(std::make_unique<TNote>(in));
  EXPECT_NE(loaded->GetTarget(), nullptr);
}

TEST_F(DataConnection, ResolvesAgainstTheListMadeOrLoadedLast) {
  TNote* ann = Add("Ann");
  TNoteConnection link;
  link.SetTargetId(ann->Id());
  ASSERT_EQ(link.GetTarget(), ann);
  platform::TMemoryStream s;
  s.Put(list.get());
  list.reset();  // the old phone book is closed
  CurrentNoteList = nullptr;
  EXPECT_EQ(link.GetTarget(), nullptr);
  s.Seek(0);
  auto reopened = s.GetAs<TNoteList>();
  ASSERT_NE(reopened, nullptr);
  ASSERT_NE(link.GetTarget(), nullptr);
  EXPECT_EQ(link.GetTarget(), reopened->Note(0));
  auto fresh = platform::New<TNoteList>();  // File New
  EXPECT_EQ(link.GetTarget(), nullptr);
}

TEST_F(DataConnection, TypedTextMatchingRecordsLinksTheLastWithoutADialog) {
  Add("Ann");
  TNote* later = Add("ANN");
  Add("Bo");
  TNoteConnection link;
  EXPECT_EQ(link.LinkByText(nullptr, "ann"), later->Id());
  EXPECT_EQ(link.TargetId(), later->Id());
  EXPECT_EQ(link.GetTarget(), later);
  EXPECT_EQ(list->Count(), 3);  // the record made from the text is gone
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(DataConnection, WithoutAListTypedTextChangesNothing) {
  TNote* ann = Add("Ann");
  TNoteConnection link;
  link.SetTargetId(ann->Id());
  CurrentNoteList = nullptr;
  EXPECT_EQ(link.LinkByText(nullptr, "Bo"), ann->Id());
  EXPECT_EQ(link.GetTarget(), nullptr);
}

}  // namespace
