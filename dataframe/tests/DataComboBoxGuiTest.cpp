// The link combo box in the note dialog: its entries, what it transfers,
// typed names linked at focus loss and at OK, and two boxes of one dialog
// over the same list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/NoteListFixture.h"
#include "platform/Application.h"
#include "platform/ControlMessages.h"
#include "platform/GuiHarness.h"
#include "platform/MessageBox.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowApi.h"

namespace {

using platform::GetDlgItem;
using platform::HWND;
using platform::IDCANCEL;
using platform::IDOK;
using platform::testing::Click;
using platform::testing::ModalScript;
using platform::testing::SelectComboItem;
using platform::testing::TypeText;

std::vector<std::string> Entries(HWND box) { return platform::testing::ComboBoxItems(box); }
int Selection(HWND box) {
  return static_cast<int>(platform::SendMessage(box, platform::CB_GETCURSEL, 0, 0));
}
void Press(HWND dialog, int button) { Click(GetDlgItem(dialog, button)); }
// Moves the focus out of the boxes, to the name field.
void LeaveBox(HWND dialog) { Click(GetDlgItem(dialog, kNoteNameEditId)); }

class DataComboBox : public NoteListFixture {
 protected:
  void SetUp() override {
    NoteListFixture::SetUp();
    ann = Add("Ann");
    bo = Add("Bo");
    note.first->SetTargetId(bo->Id());
  }
  // Edits the outer note; act runs in its dialog.
  bool EditNote(ModalScript& script, std::function<void(HWND)> act) {
    script.OnDialog("Edit Existing Note", std::move(act));
    return note.Edit(nullptr, false);
  }

  platform::TApplication app{"Dialvex"};
  TNote* ann = nullptr;
  TNote* bo = nullptr;
  TNote note{"Outer"};
};

TEST_F(DataComboBox, EntriesInListOrderAfterNoneAndTheLinkSelected) {
  ModalScript script;
  std::vector<std::string> entries;
  std::string text;
  EXPECT_TRUE(EditNote(script, [&](HWND dialog) {
    HWND box = GetDlgItem(dialog, kNoteFirstBoxId);
    entries = Entries(box);
    text = platform::GetWindowText(box);
    EXPECT_EQ(Selection(box), 2);
    EXPECT_EQ(Selection(GetDlgItem(dialog, kNoteSecondBoxId)), 0);  // NullId: "(none)"
    Press(dialog, IDOK);
  }));
  EXPECT_EQ(entries, (std::vector<std::string>{"(none)", "Ann", "Bo"}));
  EXPECT_EQ(text, "Bo");
  EXPECT_EQ(note.first->TargetId(), bo->Id());
  EXPECT_EQ(note.second->TargetId(), NullId);
}

TEST_F(DataComboBox, WithoutNoneTheEntriesAreTheListAlone) {
  note.allowNone = false;
  ModalScript script;
  std::vector<std::string> entries;
  EXPECT_TRUE(EditNote(script, [&](HWND dialog) {
    HWND box = GetDlgItem(dialog, kNoteFirstBoxId);
    entries = Entries(box);
    EXPECT_EQ(Selection(box), 1);
    EXPECT_EQ(Selection(GetDlgItem(dialog, kNoteSecondBoxId)), -1);
    Press(dialog, IDOK);
  }));
  EXPECT_EQ(entries, (std::vector<std::string>{"Ann", "Bo"}));
  EXPECT_EQ(note.first->TargetId(), bo->Id());
  EXPECT_EQ(note.second->TargetId(), NullId);
}

// A deleted target opens on "(none)" (on nothing without it); OK stores
// NullId.
TEST_F(DataComboBox, DeletedTargetOpensOnNoneAndOkStoresNullId) {
  for (bool allowNone : {true, false}) {
    SCOPED_TRACE(allowNone);
    note.allowNone = allowNone;
    note.first->SetTargetId(123456);
    ModalScript script;
    std::string text;
    int sel = 99;
    EXPECT_TRUE(EditNote(script, [&](HWND dialog) {
      HWND box = GetDlgItem(dialog, kNoteFirstBoxId);
      text = platform::GetWindowText(box);
      sel = Selection(box);
      Press(dialog, IDOK);
    }));
    EXPECT_EQ(sel, allowNone ? 0 : -1);
    EXPECT_EQ(text, allowNone ? "(none)" : "");
    EXPECT_EQ(note.first->TargetId(), NullId);
    EXPECT_EQ(list->Count(), 2);
  }
}

TEST_F(DataComboBox, NoneChosenIsNullIdAndMakesNoRecord) {
  ModalScript script;
  EXPECT_TRUE(EditNote(script, [&](HWND dialog) {
    HWND box = GetDlgItem(dialog, kNoteFirstBoxId);
    SelectComboItem(box, 0);
    LeaveBox(dialog);
    Press(dialog, IDOK);
  }));
  EXPECT_EQ(note.first->TargetId(), NullId);
  EXPECT_EQ(list->Count(), 2);
}

TEST_F(DataComboBox, PickedEntryStaysSelectedWhenTheBoxIsLeft) {
  ModalScript script;
  int sel = -2;
  EXPECT_TRUE(EditNote(script, [&](HWND dialog) {
    HWND box = GetDlgItem(dialog, kNoteFirstBoxId);
    SelectComboItem(box, 1);
    LeaveBox(dialog);
    sel = Selection(box);
    Press(dialog, IDOK);
  }));
  EXPECT_EQ(sel, 1);
  EXPECT_EQ(note.first->TargetId(), ann->Id());
}

TEST_F(DataComboBox, TypedNameMatchingARecordIsLinkedWithoutADialog) {
  ModalScript script;
  std::string text;
  EXPECT_TRUE(EditNote(script, [&](HWND dialog) {
    HWND box = GetDlgItem(dialog, kNoteSecondBoxId);
    platform::SetWindowText(box, "");
    TypeText(box, "ann");
    LeaveBox(dialog);
    text = platform::GetWindowText(box);
    EXPECT_EQ(Selection(box), 1);
    Press(dialog, IDOK);
  }));
  EXPECT_TRUE(script.AllMet());
  EXPECT_EQ(text, "Ann");
  EXPECT_EQ(note.second->TargetId(), ann->Id());
  EXPECT_EQ(list->Count(), 2);
}

// Edits inside a dialog that was then cancelled still change the data: the
// list's change count tells the window so.
TEST_F(DataComboBox, ChangesInsideACancelledEditMoveTheChangeCount) {
  TNote* outer = Add("Outer");
  outer->first->SetTargetId(bo->Id());
  struct Case {
    const char* typed;  // into the first box; nullptr: nothing
    int answer;
    bool added;         // the typed name's new record was completed
    bool changed;
  } const kCases[] = {
      {nullptr, IDCANCEL, false, false},
      {nullptr, IDOK, false, false},   // OK alone changes nothing
      {"ann", IDCANCEL, false, true},  // relinked to Ann
      {"Cy", IDCANCEL, true, true},    // Cy added to the list
      {"Dee", IDCANCEL, false, false}, // Dee's own dialog cancelled too
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed ? c.typed : "(nothing)");
    const std::uint32_t before = list->ChangeCount();
    const int count = list->Count();
    ModalScript script;
    script.OnDialog("Edit Existing Note", [&](HWND dialog) {
      if (c.typed) {
        HWND box = GetDlgItem(dialog, kNoteFirstBoxId);
        platform::SetWindowText(box, "");
        TypeText(box, c.typed);
        LeaveBox(dialog);
      }
      Press(dialog, c.answer);
    });
    if (c.typed && std::string(c.typed) != "ann")
      script.OnDialog("Add New Note", [&](HWND dialog) { Press(dialog, c.added ? IDOK : IDCANCEL); });
    int index = list->PositionOf(outer);
    EXPECT_EQ(list->EditAt(nullptr, index), c.answer == IDOK);
    EXPECT_TRUE(script.AllMet());
    EXPECT_EQ(list->Count(), count + (c.added ? 1 : 0));
    EXPECT_EQ(list->ChangeCount() != before, c.changed);
    EXPECT_EQ(list->Note(index), outer);
  }
  auto* target = static_cast<TNote*>(outer->first->GetTarget());
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->name, "Cy");
}

TEST_F(DataComboBox, TypedNewNameAtFocusLossAddsTheRecordOnOk) {
  ModalScript script;
  std::string shown;
  std::vector<std::string> entries;
  int sel = -2;
  script.OnDialog("Edit Existing Note", [&](HWND dialog) {
    HWND box = GetDlgItem(dialog, kNoteFirstBoxId);
    platform::SetWindowText(box, "");
    TypeText(box, "Cy");
    LeaveBox(dialog);  // the new record's dialog opens here
    entries = Entries(box);
    sel = Selection(box);
    Press(dialog, IDOK);
  });
  script.OnDialog("Add New Note", [&](HWND dialog) {
    shown = platform::GetDlgItemText(dialog, kNoteNameEditId);
    Press(dialog, IDOK);
  });
  EXPECT_TRUE(note.Edit(nullptr, false));
  EXPECT_TRUE(script.AllMet());
  EXPECT_EQ(shown, "Cy");
  EXPECT_EQ(entries, (std::vector<std::string>{"(none)", "Ann", "Bo", "Cy"}));
  EXPECT_EQ(sel, 3);
  ASSERT_EQ(list->Count(), 3);
  EXPECT_EQ(note.first->TargetId(), list->Note(2)->Id());
}

TEST_F(DataComboBox, TypedNewNameCancelledReturnsToThePreviousTarget) {
  for (bool allowNone : {true, false}) {
    SCOPED_TRACE(allowNone);
    note.allowNone = allowNone;
    ModalScript script;
    std::string text;
    script.OnDialog("Edit Existing Note", [&](HWND dialog) {
      HWND box = GetDlgItem(dialog, kNoteFirstBoxId);
      platform::SetWindowText(box, "");
      TypeText(box, "Cy");
      LeaveBox(dialog);
      text = platform::GetWindowText(box);
      Press(dialog, IDOK);
    });
    script.OnDialog("Add New Note", [](HWND dialog) { Press(dialog, IDCANCEL); });
    EXPECT_TRUE(note.Edit(nullptr, false));
    EXPECT_TRUE(script.AllMet());
    EXPECT_EQ(text, "Bo");
    EXPECT_EQ(note.first->TargetId(), bo->Id());
    EXPECT_EQ(list->Count(), 2);
  }
}

// OK while a typed name is still pending in the box that has the focus: the
// name is linked first, through one dialog only, even though the focus
// leaves the box for it; cancelled, the outer dialog still ends with OK.
TEST_F(DataComboBox, PendingNameAtOkOpensOneDialog) {
  ModalScript script;
  script.OnDialog("Edit Existing Note", [&](HWND dialog) {
    HWND box = GetDlgItem(dialog, kNoteFirstBoxId);
    platform::SetWindowText(box, "");
    TypeText(box, "Cy");
    platform::testing::PressKey(box, platform::VK_RETURN);
  });
  script.OnDialog("Add New Note", [](HWND dialog) { Press(dialog, IDCANCEL); });
  EXPECT_TRUE(note.Edit(nullptr, false));
  EXPECT_TRUE(script.AllMet());
  EXPECT_EQ(note.first->TargetId(), bo->Id());
  EXPECT_EQ(list->Count(), 2);
}

TEST_F(DataComboBox, PendingNameAtOkAddedThroughItsDialog) {
  note.first->SetTargetId(NullId);
  ModalScript script;
  script.OnDialog("Edit Existing Note", [&](HWND dialog) {
    HWND box = GetDlgItem(dialog, kNoteFirstBoxId);
    platform::SetWindowText(box, "");
    TypeText(box, "Al");
    platform::testing::PressKey(box, platform::VK_RETURN);
  });
  script.OnDialog("Add New Note", [](HWND dialog) { Press(dialog, IDOK); });
  EXPECT_TRUE(note.Edit(nullptr, false));
  EXPECT_TRUE(script.AllMet());
  ASSERT_EQ(list->Count(), 3);
  EXPECT_EQ(list->Note(0)->name, "Al");
  EXPECT_EQ(note.first->TargetId(), list->Note(0)->Id());
}

// A record added through one box goes before the entries of the other box
// in list order; the other box's choice is still the record it showed.
TEST_F(DataComboBox, AnotherBoxsAdditionDoesNotShiftThisBoxsChoice) {
  ModalScript script;
  std::string secondText;
  script.OnDialog("Edit Existing Note", [&](HWND dialog) {
    HWND second = GetDlgItem(dialog, kNoteSecondBoxId);
    SelectComboItem(second, 2);  // "Bo"
    HWND first = GetDlgItem(dialog, kNoteFirstBoxId);
    platform::SetWindowText(first, "");
    TypeText(first, "Al");
    LeaveBox(dialog);  // "Al" joins the list at position 0
    secondText = platform::GetWindowText(second);
    Press(dialog, IDOK);
  });
  script.OnDialog("Add New Note", [](HWND dialog) { Press(dialog, IDOK); });
  EXPECT_TRUE(note.Edit(nullptr, false));
  EXPECT_TRUE(script.AllMet());
  ASSERT_EQ(list->Count(), 3);
  EXPECT_EQ(list->Note(0)->name, "Al");
  EXPECT_EQ(secondText, "Bo");
  EXPECT_EQ(note.second->TargetId(), bo->Id());
  EXPECT_EQ(note.first->TargetId(), list->Note(0)->Id());
}

// A name typed into one box that matches the record another box of the
// dialog added: linked without a dialog, and the box now lists and shows it.
TEST_F(DataComboBox, ATypedNameThatAnotherBoxAddedIsShown) {
  ModalScript script;
  std::string secondText;
  std::vector<std::string> secondEntries;
  script.OnDialog("Edit Existing Note", [&](HWND dialog) {
    HWND first = GetDlgItem(dialog, kNoteFirstBoxId);
    platform::SetWindowText(first, "");
    TypeText(first, "Al");
    LeaveBox(dialog);
    HWND second = GetDlgItem(dialog, kNoteSecondBoxId);
    platform::SetWindowText(second, "");
    TypeText(second, "al");
    LeaveBox(dialog);
    secondText = platform::GetWindowText(second);
    secondEntries = Entries(second);
    Press(dialog, IDOK);
  });
  script.OnDialog("Add New Note", [](HWND dialog) { Press(dialog, IDOK); });
  EXPECT_TRUE(note.Edit(nullptr, false));
  EXPECT_TRUE(script.AllMet());
  ASSERT_EQ(list->Count(), 3);
  EXPECT_EQ(secondText, "Al");
  EXPECT_EQ(secondEntries, (std::vector<std::string>{"(none)", "Al", "Ann", "Bo"}));
  EXPECT_EQ(note.second->TargetId(), list->Note(0)->Id());
}

// Cancel by Escape while a typed name is pending: the focus leaves the box
// as the dialog goes, and nothing is linked or asked.
TEST_F(DataComboBox, EscapeWithAPendingNameLinksNothing) {
  ModalScript script;
  script.OnDialog("Edit Existing Note", [&](HWND dialog) {
    HWND box = GetDlgItem(dialog, kNoteFirstBoxId);
    platform::SetWindowText(box, "");
    TypeText(box, "Cy");
    platform::testing::PressKey(box, platform::VK_ESCAPE);
  });
  EXPECT_FALSE(note.Edit(nullptr, false));
  EXPECT_TRUE(script.AllMet());
  EXPECT_EQ(list->Count(), 2);
}

}  // namespace
