// A typed text that matches no record: the new record's "Add New %s"
// dialog, filled from the text.
#include <gtest/gtest.h>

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

}  // namespace
