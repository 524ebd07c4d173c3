// A typed text that matches no record: the new record's "Add New %s"
// dialog, filled from the text.
#include <gtest/gtest.h>

#include "support/NoteListFixture.h"
#include "support/NoteRecord.h"
#include "platform/Application.h"
#include "platform/GuiHarness.h"
#include "platform/MessageBox.h"
#include "platform/WindowApi.h"

namespace {

using platform::GetDlgItem;
using platform::testing::Click;
using platform::testing::ModalScript;

class LinkByText : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterNoteTypes();
    list = platform::New<TNoteList>();
    auto bo = std::make_unique<TNote>("Bo");
    boId = bo->Id();
    (void)list->Insert(std::move(bo));
    link.SetTargetId(boId);
  }
  platform::TApplication app{"Dialvex"};
  std::unique_ptr<TNoteList> list;
  TNoteConnection link;
  TObjectId boId = NullId;
};

TEST_F(LinkByText, NoMatchOpensTheNewRecordsDialogAndOkLinksIt) {
  std::string shown;
  ModalScript script;
  script.OnDialog("Add New Note", [&](platform::HWND dialog) {
    shown = platform::GetDlgItemText(dialog, kNoteNameEditId);
    Click(GetDlgItem(dialog, platform::IDOK));
  });
  TObjectId linked = link.LinkByText(nullptr, "Ann");
  EXPECT_TRUE(script.AllMet());
  EXPECT_EQ(shown, "Ann");
  ASSERT_NE(linked, boId);
  EXPECT_EQ(link.TargetId(), linked);
  ASSERT_EQ(list->Count(), 2);
  EXPECT_EQ(link.GetTarget(), list->Note(0));
  EXPECT_EQ(list->Note(0)->name, "Ann");
}

TEST_F(LinkByText, CancelKeepsTheOldTargetAndAddsNothing) {
  ModalScript script;
  script.OnDialog("Add New Note", [](platform::HWND dialog) { Click(GetDlgItem(dialog, platform::IDCANCEL)); });
  EXPECT_EQ(link.LinkByText(nullptr, "Ann"), boId);
  EXPECT_EQ(link.TargetId(), boId);
  EXPECT_EQ(list->Count(), 1);
}

// A link to a list of its own, not the current one, which the boxes of
// the new record's dialog list: those stay short and fill at once.
class TLinkInto : public TNoteConnection {
 public:
  explicit TLinkInto(TDataList& list) : list_(list) {}
  TDataList* GetList() const override { return &list_; }

 private:
  TDataList& list_;
};

// One short of full, the new record joins the list and is linked; a full
// list refuses it over its dialog, and once the user cancels the link
// keeps its target.
TEST_F(LinkByText, ANewRecordJoinsAListOneShortOfFullAndAFullOneRefusesIt) {
  auto notes = platform::New<TNoteList>();
  FillTo(*notes, platform::kMaxCollectionSize - 1);
  list = platform::New<TNoteList>();  // current again, and empty
  TLinkInto into(*notes);
  ModalScript script;
  script.OnDialog("Add New Note", [](platform::HWND dialog) { Click(GetDlgItem(dialog, platform::IDOK)); });
  const TObjectId ann = into.LinkByText(nullptr, "Ann");
  EXPECT_TRUE(script.AllMet());
  ASSERT_EQ(notes->Count(), platform::kMaxCollectionSize);
  ASSERT_NE(notes->FindById(ann), nullptr);

  script.OnDialog("Add New Note", [](platform::HWND dialog) {
    Click(GetDlgItem(dialog, platform::IDOK));
    Click(GetDlgItem(dialog, platform::IDCANCEL));
  });
  script.OnMessageBox("The list of Notes is full: a book holds at most 16380 of them.", platform::IDOK);
  EXPECT_EQ(into.LinkByText(nullptr, "Bea"), ann);
  EXPECT_TRUE(script.AllMet());
  EXPECT_EQ(into.TargetId(), ann);
  EXPECT_EQ(notes->Count(), platform::kMaxCollectionSize);
}

}  // namespace
