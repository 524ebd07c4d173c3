// The edit protocol and the list operations that run it: real dialogs,
// answered by the harness's script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/NoteListFixture.h"
#include "platform/Application.h"
#include "platform/GuiHarness.h"
#include "platform/MessageBox.h"
#include "platform/WindowApi.h"

namespace {

using platform::GetDlgItem;
using platform::IDOK;
using platform::testing::Click;
using platform::testing::ModalScript;

// Types name into the note dialog and presses OK (or Cancel).
std::function<void(platform::HWND)> Rename(std::string name, int button = IDOK) {
  return [name, button](platform::HWND dialog) {
    platform::SetDlgItemText(dialog, kNoteNameEditId, name);
    Click(GetDlgItem(dialog, button));
  };
}
std::function<void(platform::HWND)> Press(int button) {
  return [button](platform::HWND dialog) { Click(GetDlgItem(dialog, button)); };
}

class EditProtocol : public NoteListFixture {
 protected:
  platform::TApplication app{"Dialvex"};
};

TEST_F(EditProtocol, OkTakesTheDialogsValuesAndCancelLeavesTheRecord) {
  TNote note("Ann");
  note.first->SetTargetId(77);  // a target that is not there any more
  {
    ModalScript script;
    script.OnDialog("", Rename("Bea", platform::IDCANCEL));
    EXPECT_FALSE(note.Edit(nullptr, false));
    EXPECT_TRUE(script.AllMet());
  }
  EXPECT_EQ(note.name, "Ann");
  EXPECT_EQ(note.first->TargetId(), 77);
  {
    ModalScript script;
    script.OnDialog("", [](platform::HWND dialog) { platform::testing::RequestClose(dialog); });
    EXPECT_FALSE(note.Edit(nullptr, false));
  }
  EXPECT_EQ(note.name, "Ann");
  {
    ModalScript script;
    script.OnDialog("", Rename("Bea"));
    EXPECT_TRUE(note.Edit(nullptr, false));
  }
  EXPECT_EQ(note.name, "Bea");
  EXPECT_EQ(note.first->TargetId(), NullId);  // the box showed "(none)"
}

// The caption comes from the kind's name; a kind without one keeps its
// template's.
TEST_F(EditProtocol, CaptionNamesTheKind) {
  struct Case {
    bool nameless;
    bool isNew;
    const char* caption;
  } const kCases[] = {
      {false, true, "Add New Note"},
      {false, false, "Edit Existing Note"},
      {true, true, "Note"},
      {true, false, "Note"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.caption);
    std::unique_ptr<TNote> note =
        c.nameless ? std::make_unique<TNamelessNote>("Ann") : std::make_unique<TNote>("Ann");
    ModalScript script;
    script.OnDialog(c.caption, Press(IDOK));
    EXPECT_TRUE(note->Edit(nullptr, c.isNew));
    EXPECT_TRUE(script.AllMet());
  }
}

TEST_F(EditProtocol, DialogThatCannotBeMadeIsACancel) {
  TNote note("Ann");
  note.dialogId = 29999;  // no such template
  EXPECT_FALSE(note.Edit(nullptr, true));
  EXPECT_EQ(note.name, "Ann");
}

TEST_F(EditProtocol, EditAtReinsertsAfterOkAndAfterCancel) {
  Add("Ann");
  TNote* bo = Add("Bo");
  Add("Cy");
  int index = 1;
  {
    ModalScript script;
    script.OnDialog("Edit Existing Note", Rename("Zed", platform::IDCANCEL));
    EXPECT_FALSE(list->EditAt(nullptr, index));
  }
  EXPECT_EQ(index, 1);
  EXPECT_EQ(list->Note(1), bo);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Bo", "Cy"}));
  {
    ModalScript script;
    script.OnDialog("Edit Existing Note", Rename("Zed"));
    EXPECT_TRUE(list->EditAt(nullptr, index));
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Cy", "Zed"}));
  EXPECT_EQ(index, 2);
  EXPECT_EQ(list->Note(index), bo);
  EXPECT_EQ(list->FindById(bo->Id()), bo);
}

TEST_F(EditProtocol, NewItemInsertsOnOkAndDisposesOnCancel) {
  Add("Bo");
  bool disposed = false;
  auto cancelled = std::make_unique<TNote>("Ann");
  cancelled->disposed = &disposed;
  {
    ModalScript script;
    script.OnDialog("Add New Note", Press(platform::IDCANCEL));
    EXPECT_FALSE(list->NewItem(nullptr, std::move(cancelled)));
  }
  EXPECT_TRUE(disposed);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Bo"}));

  auto kept = std::make_unique<TNote>("Ann");
  TObjectId id = kept->Id();
  {
    ModalScript script;
    script.OnDialog("Add New Note", Press(IDOK));
    EXPECT_TRUE(list->NewItem(nullptr, std::move(kept)));
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Bo"}));
  EXPECT_EQ(list->IndexOfId(id), 0);
}

// One short of full, the list takes the record. Full, OK is refused with a
// box over the dialog, which keeps what the user typed until Cancel, and
// the list stays as it was. A list without a name of its own calls its
// records "records".
TEST_F(EditProtocol, AFullListRefusesOkOverTheDialogUntilCancelled) {
  auto plain = platform::New<TDataList>(256, 16);
  struct Case {
    TDataList* notes;
    const char* box;
  } const kCases[] = {
      {list.get(), "The list of Notes is full: a book holds at most 16380 of them."},
      {plain.get(), "The list of records is full: a book holds at most 16380 of them."},
  };
  // The dialog's link boxes list the current list: kept empty, they fill
  // at once.
  auto shown = platform::New<TNoteList>();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.box);
    FillTo(*c.notes, platform::kMaxCollectionSize - 1);
    {
      ModalScript script;
      script.OnDialog("Add New Note", Rename("Last"));
      EXPECT_TRUE(c.notes->NewItem(nullptr, std::make_unique<TNote>()));
      EXPECT_TRUE(script.AllMet());
    }
    ASSERT_EQ(c.notes->Count(), platform::kMaxCollectionSize);

    const std::uint32_t changes = c.notes->ChangeCount();
    bool disposed = false;
    auto refused = std::make_unique<TNote>();
    refused->disposed = &disposed;
    platform::HWND dialog = nullptr;
    std::vector<std::string> kept;
    ModalScript script;
    script.OnDialog("Add New Note", [&](platform::HWND d) {
      dialog = d;
      platform::SetDlgItemText(d, kNoteNameEditId, "One too many");
      for (int tries = 0; tries < 2; ++tries) {
        Click(GetDlgItem(d, IDOK));
        kept.push_back(platform::IsWindowVisible(d) ? platform::GetDlgItemText(d, kNoteNameEditId) : "(closed)");
      }
      Click(GetDlgItem(d, platform::IDCANCEL));
    });
    script.OnMessageBox(c.box, IDOK);
    script.OnMessageBox(c.box, IDOK);
    EXPECT_FALSE(c.notes->NewItem(nullptr, std::move(refused)));
    EXPECT_TRUE(script.AllMet());
    EXPECT_EQ(kept, (std::vector<std::string>{"One too many", "One too many"}));
    ASSERT_EQ(script.Boxes().size(), 2u);
    EXPECT_EQ(script.Boxes()[0].Text, c.box);
    EXPECT_EQ(script.Boxes()[0].Owner, dialog);
    EXPECT_EQ(script.Boxes()[0].Flags, platform::MB_OK | platform::MB_ICONEXCLAMATION);
    EXPECT_TRUE(disposed);
    EXPECT_EQ(c.notes->Count(), platform::kMaxCollectionSize);
    EXPECT_EQ(c.notes->ChangeCount(), changes);
  }
}

}  // namespace
