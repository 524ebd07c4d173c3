// The sorted record list: order, lookups by id and by contents, resorting,
// and the delete question. Editing through dialogs is in DataListGuiTest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/NoteListFixture.h"
#include "platform/MemoryStream.h"
#include "platform/MessageBoxRecorder.h"

namespace {

using platform::IDCANCEL;
using platform::IDNO;
using platform::IDYES;

// Drives a list of notes through inserts, lookups, removals and key changes, and checks names,
// positions and ids after each step. The tests keep plain pointers to records the list holds, so
// an id needed after a record is destroyed is copied first. Message boxes go to the recorder,
// which supplies the prepared answer and keeps text, flags and beeps; the answer has to be set
// before the call that asks.
class DataList : public NoteListFixture {
 protected:
  platform::MessageBoxRecorder boxes;
};

TEST_F(DataList, MadeListIsCurrentThroughItsOwnMakeCurrent) {
  EXPECT_EQ(CurrentNoteList, list.get());
  // The first list still exists here, so this shows that construction alone moves the current
  // pointer to the newest list.
  auto second = platform::New<TNoteList>();
  EXPECT_EQ(CurrentNoteList, second.get());
}

TEST_F(DataList, SortedInsertBreaksTiesById) {
  TNote* bob1 = Add("bob");
  Add("Carl");
  TNote* bob2 = Add("BOB");
  Add("al");
  // Case does not count in the order: "bob" and "BOB" tie, and the lower id, given to the record
  // made first, goes in front.
  EXPECT_EQ(Names(), (std::vector<std::string>{"al", "bob", "BOB", "Carl"}));
  ASSERT_LT(bob1->Id(), bob2->Id());
  EXPECT_EQ(list->Note(1), bob1);
  EXPECT_EQ(list->Note(2), bob2);
}

TEST_F(DataList, FindByIdAndIndexOfId) {
  TNote* ann = Add("Ann");
  TNote* cy = Add("Cy");
  TNote* bo = Add("Bo");
  EXPECT_EQ(list->FindById(cy->Id()), cy);
  EXPECT_EQ(list->IndexOfId(cy->Id()), 2);
  EXPECT_EQ(list->IndexOfId(bo->Id()), 1);
  EXPECT_EQ(list->IndexOfId(ann->Id()), 0);
  // No record, an id beyond those handed out here, and a negative one: each must give nullptr and
  // -1 rather than a neighbouring record.
  for (TObjectId absent : {NullId, cy->Id() + 1000, -1}) {
    EXPECT_EQ(list->FindById(absent), nullptr);
    EXPECT_EQ(list->IndexOfId(absent), -1);
  }
  // The index follows removals.
  TObjectId bobId = bo->Id();
  list->Free(bo);
  EXPECT_EQ(list->FindById(bobId), nullptr);
  EXPECT_EQ(list->IndexOfId(cy->Id()), 1);
  // Holding the result keeps the removed records alive, so ann->Id() and cy->Id() can still be
  // read below.
  auto taken = list->DeleteAll();
  EXPECT_EQ(list->FindById(ann->Id()), nullptr);
  EXPECT_EQ(list->FindById(cy->Id()), nullptr);
}

TEST_F(DataList, FindMatchingKeepsTheLastMatch) {
  Add("Ann");
  Add("ann");
  TNote* last = Add("ANN");
  Add("Bo");
  // The key is a separate record with an id of its own; only its name, compared without case, can
  // match. The three Anns stand in id order, so the last match is the one added last.
  TNote key("aNN");
  EXPECT_EQ(list->FindMatching(key), last);
  TNote none("Cy");
  EXPECT_EQ(list->FindMatching(none), nullptr);
}

TEST_F(DataList, BaseMatchingRuleIsByIdSoANewRecordMatchesNothing) {
  // A plain TDataList keeps the base rule, unlike the note list, which matches by name. An equal
  // name is therefore not enough: typed has a fresh id and finds nothing.
  auto plain = platform::New<TDataList>(16, 4);
  auto note = std::make_unique<TNote>("Ann");
  TNote* kept = note.get();
  (void)plain->Insert(std::move(note));
  TNote typed("Ann");
  EXPECT_EQ(plain->FindMatching(typed), nullptr);
  EXPECT_EQ(plain->FindMatching(*kept), kept);
}

TEST_F(DataList, ResortAfterKeysChange) {
  list->Resort();  // empty: nothing happens
  EXPECT_EQ(list->Count(), 0);
  TNote* a = Add("a");
  Add("b");
  TNote* c = Add("c");
  list->Resort();
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c"}));
  // Changing a name in place does not move the record. Until Resort the list reads "z", "b", "0";
  // afterwards a has gone from position 0 to 2, and the id lookup must report the new place.
  a->name = "z";
  c->name = "0";
  list->Resort();
  EXPECT_EQ(Names(), (std::vector<std::string>{"0", "b", "z"}));
  EXPECT_EQ(list->IndexOfId(a->Id()), 2);
  EXPECT_EQ(list->Count(), 3);
}

// Records joining or leaving move the count; putting them back in order
// does not.
TEST_F(DataList, ChangeCountFollowsRecordsInAndOut) {
  std::uint32_t count = list->ChangeCount();
  TNote* a = Add("a");
  Add("b");
  EXPECT_EQ(list->ChangeCount(), count + 2);
  count = list->ChangeCount();
  a->name = "z";
  list->Resort();
  EXPECT_EQ(Names(), (std::vector<std::string>{"b", "z"}));
  EXPECT_EQ(list->ChangeCount(), count);
  // Delete hands the record over instead of destroying it, yet counts as a departure.
  std::unique_ptr<platform::TStreamable> taken = list->Delete(a);
  EXPECT_EQ(list->ChangeCount(), count + 1);
  // One record is left at this point, so the step of 1 does not tell whether FreeAll counts per
  // record or per call.
  list->FreeAll();
  EXPECT_EQ(list->ChangeCount(), count + 2);
}

// Out of order (keys changed, not yet resorted), positions are still right.
TEST_F(DataList, PositionsHoldWhileTheListIsOutOfOrder) {
  TNote* a = Add("a");
  TNote* b = Add("b");
  TNote* c = Add("c");
  // By its new name the record belongs at the end, but it still stands at 0. A position search
  // that relied on the sort order could miss it.
  a->name = "z";
  EXPECT_EQ(list->IndexOfId(a->Id()), 0);
  EXPECT_EQ(list->IndexOfId(b->Id()), 1);
  EXPECT_EQ(list->IndexOfId(c->Id()), 2);
}

TEST_F(DataList, DeleteItemAsksAndDisposesOnYesOnly) {
  TNote* ann = Add("Ann");
  for (int answer : {IDNO, IDCANCEL}) {
    // Clearing on each pass leaves only the last question and its beep for the checks after the
    // loop.
    boxes.Clear();
    boxes.Answer(answer);
    EXPECT_FALSE(list->DeleteItem(nullptr, ann));
    EXPECT_EQ(list->Count(), 1);
  }
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Should the following Note be deleted?\n\nAnn");
  EXPECT_EQ(boxes.Boxes()[0].flags, platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION);
  EXPECT_EQ(boxes.Beeps(), (std::vector<unsigned>{platform::MB_ICONQUESTION}));

  // Yes destroys the record, so its id is copied while ann is still valid.
  TObjectId id = ann->Id();
  boxes.Answer(IDYES);
  EXPECT_TRUE(list->DeleteItem(nullptr, ann));
  EXPECT_EQ(list->Count(), 0);
  EXPECT_EQ(list->FindById(id), nullptr);
}

TEST_F(DataList, DeleteQuestionShowsAmpersandsAndNamelessKinds) {
  auto nameless = std::make_unique<TNamelessNote>("Tom & Jerry");
  TNote* added = nameless.get();
  (void)list->Insert(std::move(nameless));
  boxes.Answer(IDNO);
  list->DeleteItem(nullptr, added);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  // The ampersand is doubled in the box text, and a kind without a name is called "object".
  EXPECT_EQ(boxes.Boxes()[0].text, "Should the following object be deleted?\n\nTom && Jerry");
}

TEST_F(DataList, DeleteAtBoundsAndIndexAfterwards) {
  Add("Ann");
  Add("Bo");
  // With two records the valid positions are 0 and 1, so 2 is the first one past the end. A bad
  // index is left as it was and no question appears.
  for (int bad : {-1, 2, 100}) {
    int index = bad;
    EXPECT_FALSE(list->DeleteAt(nullptr, index));
    EXPECT_EQ(index, bad);
  }
  EXPECT_TRUE(boxes.Boxes().empty());

  // For a valid position the index comes back as -1 whether the answer is No or Yes, so it must be
  // set again before the next call.
  int index = 1;
  boxes.Answer(IDNO);
  EXPECT_FALSE(list->DeleteAt(nullptr, index));
  EXPECT_EQ(index, -1);
  EXPECT_EQ(list->Count(), 2);
  index = 1;
  boxes.Answer(IDYES);
  EXPECT_TRUE(list->DeleteAt(nullptr, index));
  EXPECT_EQ(index, -1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ann"}));
}

TEST_F(DataList, EditAtOutOfRangeShowsNothing) {
  Add("Ann");
  for (int bad : {-1, 1}) {
    int index = bad;
    EXPECT_FALSE(list->EditAt(nullptr, index));
    EXPECT_EQ(index, bad);
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

// A record that cannot be edited: the box, no dialog, and it stays in order.
TEST_F(DataList, RecordThatCannotBeEditedGetsTheBox) {
  Add("Ann");
  auto frozen = std::make_unique<TFrozenNote>("Bo");
  TNote* bo = frozen.get();
  (void)list->Insert(std::move(frozen));
  Add("Cy");
  int index = 1;
  EXPECT_FALSE(list->EditAt(nullptr, index));
  // Unlike DeleteAt, a refused edit leaves the index on the record.
  EXPECT_EQ(index, 1);
  EXPECT_EQ(list->Note(1), bo);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "This object cannot be edited.");
  EXPECT_EQ(boxes.Boxes()[0].flags, platform::MB_OK | platform::MB_ICONINFORMATION);
  EXPECT_TRUE(boxes.Beeps().empty());

  boxes.Clear();
  // NewItem takes over the record even when it refuses it; the count stays at 3.
  EXPECT_FALSE(list->NewItem(nullptr, std::make_unique<TFrozenNote>("Dee")));
  EXPECT_EQ(list->Count(), 3);
  EXPECT_EQ(boxes.Boxes().size(), 1u);
}

// Two records with one id (only a damaged file holds them) are both kept by
// a resort, in the order placing them one by one gave, and FindById gives
// the first in list order.
TEST_F(DataList, RecordsSharingAnIdAreNotLost) {
  platform::TMemoryStream bytes;
  {
    auto source = platform::New<TNoteList>();
    (void)source->Insert(std::make_unique<TNote>("Ann"));
    source->Store(bytes);
  }
  std::vector<std::uint8_t> one = bytes.Bytes();
  // Count 2 and the note twice.
  std::vector<std::uint8_t> twice(one.begin(), one.begin() + 6);
  twice[0] = 2;
  // In the stored list, six bytes stand before the note and three after it. Cutting those off
  // leaves the note's own bytes, id included, so inserting them twice yields two records with one
  // id.
  std::vector<std::uint8_t> note(one.begin() + 6, one.end() - 3);
  twice.insert(twice.end(), note.begin(), note.end());
  twice.insert(twice.end(), note.begin(), note.end());
  twice.insert(twice.end(), {0, 0, 0});
  platform::TMemoryStream in(twice);
  auto loaded = platform::New<TNoteList>(in);
  ASSERT_EQ(in.Status(), platform::stOk);
  ASSERT_EQ(loaded->Count(), 2);
  TNote* first = loaded->Note(0);
  TNote* second = loaded->Note(1);
  EXPECT_EQ(loaded->FindById(first->Id()), first);
  // Name and id are both equal, so nothing but the placing rule orders the twins: first is placed,
  // then second goes in front of it, which reverses the loaded order.
  loaded->Resort();
  EXPECT_EQ(loaded->Count(), 2);
  // Placed one by one, the later of two equal records went before the
  // earlier one.
  EXPECT_EQ(loaded->Note(0), second);
  EXPECT_EQ(loaded->Note(1), first);
  int index = 0;
  boxes.Answer(IDYES);
  EXPECT_TRUE(loaded->DeleteAt(nullptr, index));
  EXPECT_EQ(loaded->Count(), 1);
  // The deleted twin was the one standing first in the list. The shared id must now lead to the
  // survivor and not be lost with the removed record.
  EXPECT_EQ(loaded->FindById(loaded->Note(0)->Id()), loaded->Note(0));
}

}  // namespace
