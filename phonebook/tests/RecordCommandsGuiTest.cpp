// Add, Edit and Delete from the main window for every kind of record, each
// answered with OK and Cancel (Yes, No and Cancel for Delete): what the
// book holds afterwards, whether it is marked modified, and that the view
// shows the book as it now is. Also the changes made inside a cancelled
// dialog, the orders that follow other records, and Help.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "records/AddressDialog.h"
#include "records/MarriageDialog.h"
#include "records/PersonDialog.h"
#include "records/ZipCodeDialog.h"
#include "support/ViewWindowFixture.h"

namespace {

using platform::GetDlgItem;
using platform::HWND;
using platform::IDCANCEL;
using platform::IDNO;
using platform::IDOK;
using platform::IDYES;
using platform::testing::Click;
using platform::testing::ModalScript;
using platform::testing::PumpMessages;
using platform::testing::TypeText;

void Press(HWND dialog, int button) { Click(GetDlgItem(dialog, button)); }

// Replaces a field's or a link box's text, as a user does by selecting it
// first.
void Retype(HWND control, std::string_view text) {
  platform::SetFocus(control);
  platform::SetWindowText(control, "");
  TypeText(control, text);
}

// The focus leaving a link box links the name typed into it. A dialog over
// the main window does not hold the test server's input focus (there is no
// window manager to give it), so the toolkit tells no control of it that
// the focus moved; the box is told as the toolkit would tell it.
void LeaveBox(HWND dialog, int box) {
  const auto handle = static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(GetDlgItem(dialog, box)));
  platform::SendMessage(dialog, platform::WM_COMMAND, static_cast<platform::WPARAM>(box),
                        platform::MakeLong(handle, platform::CBN_KILLFOCUS));
}

struct AddCase;

class RecordCommands : public ViewWindowFixture {
 protected:
  void SetUp() override {
    ViewWindowFixture::SetUp();
    StartOn(fixture);
  }
  void Push(int button) {
    Click(Control(button));
    PumpMessages();
  }
  // Add on the kind shown, its dialog filled in and ended with answer.
  void AddAnswering(const AddCase& c, int answer);
  // The window shows what the book now holds, with the remembered entry.
  void ExpectViewRebuilt(int kind) const {
    EXPECT_EQ(Listed(), ExpectedList(kind));
    EXPECT_EQ(Shown(), Expected(kind, Selected()));
  }

  FixtureBook fixture;
};

struct AddCase {
  int kind;
  const char* caption;
  std::function<void(HWND)> fill;
  const char* listed;  // the new record's list text
  int field;           // a control that shows what fill entered
  const char* entered;
  const char* full;  // the box that says the kind's list is full
  std::function<std::unique_ptr<TDataObject>()> blank;
};

const AddCase kAddCases[] = {
    {vkPeople, "Add New Person",
     [](HWND d) {
       TypeText(GetDlgItem(d, TPersonDialog::kFirstId), "Zoe");
       TypeText(GetDlgItem(d, TPersonDialog::kCommonNameId), "Zoe");
       TypeText(GetDlgItem(d, TPersonDialog::kLastId), "Zed");
     },
     "Zoe Zed", TPersonDialog::kLastId, "Zed", "The list of People is full: a book holds at most 16380 of them.",
     [] { return std::make_unique<TPerson>(); }},
    {vkMarriages, "Add New Marriage", [](HWND) {}, " &  ", TMarriageDialog::kHusbandId, "(none)",
     "The list of Marriages is full: a book holds at most 16380 of them.",
     [] { return std::make_unique<TMarriage>(); }},
    {vkAddresses, "Add New Address",
     [](HWND d) { TypeText(GetDlgItem(d, TAddressDialog::kStreetId), "7 New St"); }, "00000 : 7 New St",
     TAddressDialog::kStreetId, "7 New St", "The list of Addresses is full: a book holds at most 16380 of them.",
     [] { return std::make_unique<TAddress>(); }},
    {vkZipCodes, "Add New Zip Code",
     [](HWND d) {
       TypeText(GetDlgItem(d, TZipCodeDialog::kCityId), "Nowhere");
       TypeText(GetDlgItem(d, TZipCodeDialog::kStateId), "NH");
       TypeText(GetDlgItem(d, TZipCodeDialog::kZipId), "03999");
     },
     "Nowhere, NH 03999", TZipCodeDialog::kCityId, "Nowhere",
     "The list of ZipCodes is full: a book holds at most 16380 of them.",
     [] { return std::make_unique<TZipCode>(); }},
};

void RecordCommands::AddAnswering(const AddCase& c, int answer) {
  ModalScript script;
  script.OnDialog(c.caption, [&](HWND d) {
    c.fill(d);
    Press(d, answer);
  });
  Push(idAddButton);
  EXPECT_TRUE(script.AllMet());
}

// OK adds the record, selects and shows it and marks the book modified;
// Cancel changes nothing.
TEST_F(RecordCommands, AddEveryKind) {
  for (const AddCase& c : kAddCases) {
    SCOPED_TRACE(c.caption);
    ShowKind(c.kind);
    const std::vector<std::string> before = Listed();
    for (int answer : {IDCANCEL, IDOK}) {
      AddAnswering(c, answer);
      if (answer == IDCANCEL) {
        EXPECT_EQ(Listed(), before);
        EXPECT_FALSE(Modified());
      }
    }
    ASSERT_EQ(Listed().size(), before.size() + 1);
    ASSERT_GE(Selected(), 0);
    EXPECT_EQ(Listed()[static_cast<std::size_t>(Selected())], c.listed);
    ExpectViewRebuilt(c.kind);
    EXPECT_TRUE(Modified());
    Main().DataFile->SetModified(false);
  }
}

// One short of full, a kind's list takes the record Add makes. Full, OK is
// refused with a box over the record's dialog, which keeps what the user
// entered until Cancel, and the book is left as it was.
TEST_F(RecordCommands, AddToAFullListIsRefusedOverTheDialog) {
  for (const AddCase& c : kAddCases) {
    SCOPED_TRACE(c.caption);
    ShowKind(c.kind);
    TDataList& list = *ViewList(Book(), c.kind);
    std::set<TObjectId> fixtureIds;
    list.ForEach([&](const platform::TStreamable* item) { fixtureIds.insert(static_cast<const TDataObject*>(item)->Id()); });
    while (list.Count() < platform::kMaxCollectionSize - 1) ASSERT_EQ(list.Insert(c.blank()), nullptr);
    AddAnswering(c, IDOK);
    ASSERT_EQ(list.Count(), platform::kMaxCollectionSize);
    ASSERT_GE(Selected(), 0);
    EXPECT_EQ(Listed()[static_cast<std::size_t>(Selected())], c.listed);
    EXPECT_TRUE(Modified());
    Main().DataFile->SetModified(false);

    const std::uint32_t changes = Book().ChangeCount();
    const int selected = Selected();
    HWND dialog = nullptr;
    std::string kept;
    ModalScript script;
    script.OnDialog(c.caption, [&](HWND d) {
      dialog = d;
      c.fill(d);
      Press(d, IDOK);
      kept = platform::IsWindowVisible(d) ? platform::GetDlgItemText(d, c.field) : "(closed)";
      Press(d, IDCANCEL);
    });
    script.OnMessageBox(c.full, IDOK);
    Push(idAddButton);
    EXPECT_TRUE(script.AllMet());
    ASSERT_EQ(script.Boxes().size(), 1u);
    EXPECT_EQ(script.Boxes()[0].Owner, dialog);
    EXPECT_EQ(script.Boxes()[0].Flags, platform::MB_OK | platform::MB_ICONEXCLAMATION);
    EXPECT_EQ(kept, c.entered);
    EXPECT_EQ(list.Count(), platform::kMaxCollectionSize);
    EXPECT_EQ(Book().ChangeCount(), changes);
    EXPECT_FALSE(Modified());
    EXPECT_EQ(Selected(), selected);
    // The next kind's dialog lists this one in its link boxes, which would
    // take the window layer minutes to fill with all of them.
    for (auto& item : list.DeleteAll()) {
      if (fixtureIds.count(static_cast<TDataObject&>(*item).Id()) != 0) {
        ASSERT_EQ(list.Insert(std::move(item)), nullptr);
      }
    }
  }
}

// Without a record to act on (a calendar, nothing selected, no book) the
// buttons' commands show nothing.
TEST_F(RecordCommands, NothingToActOnShowsNoDialog) {
  ShowKind(vkBirthdays);
  for (int button : {idAddButton, idEditButton, idDeleteButton})
    platform::SendMessage(Window(), platform::WM_COMMAND, static_cast<platform::WPARAM>(button),
                          platform::MakeLong(0, platform::BN_CLICKED));
  ShowKind(vkPeople);
  platform::SendMessage(Control(idItemList), platform::LB_SETCURSEL, static_cast<platform::WPARAM>(-1), 0);
  Push(idEditButton);
  Push(idDeleteButton);
  EXPECT_FALSE(Modified());
  Main().DataFile.reset();
  for (int button : {idAddButton, idEditButton, idDeleteButton})
    platform::SendMessage(Window(), platform::WM_COMMAND, static_cast<platform::WPARAM>(button),
                          platform::MakeLong(0, platform::BN_CLICKED));
}

// OK takes the change, moves the record to its place and marks the book;
// Cancel leaves both; either way the view shows the book as it is.
TEST_F(RecordCommands, EditEveryKind) {
  struct Case {
    int kind;
    TObjectId FixtureBook::*record;
    const char* caption;
  } const kCases[] = {
      {vkPeople, &FixtureBook::al, "Edit Existing Person"},
      {vkMarriages, &FixtureBook::lees, "Edit Existing Marriage"},
      {vkAddresses, &FixtureBook::pine, "Edit Existing Address"},
      {vkZipCodes, &FixtureBook::sunnyvale, "Edit Existing Zip Code"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.caption);
    for (int answer : {IDCANCEL, IDOK}) {
      ShowRecord(c.kind, fixture.*c.record);
      const std::string shown = Shown();
      ModalScript script;
      script.OnDialog(c.caption, [&](HWND d) { Press(d, answer); });
      Push(idEditButton);
      EXPECT_TRUE(script.AllMet());
      EXPECT_EQ(Modified(), answer == IDOK);
      EXPECT_EQ(Shown(), shown);
      ExpectViewRebuilt(c.kind);
    }
    Main().DataFile->SetModified(false);
  }
  // A new name moves the person, and the couples whose order follows it.
  ShowRecord(vkPeople, fixture.bob);
  ModalScript script;
  script.OnDialog("Edit Existing Person", [](HWND d) {
    Retype(GetDlgItem(d, TPersonDialog::kLastId), "Zed");
    Press(d, IDOK);
  });
  Push(idEditButton);
  EXPECT_EQ(Listed().back(), "Bob Zed");
  EXPECT_EQ(Selected(), static_cast<int>(Listed().size()) - 1);
  ExpectViewRebuilt(vkPeople);
  ShowKind(vkMarriages);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Dee Ng &  ", "Bob Zed & Ann Lee"}));
}

// A ZIP code that takes a higher number takes its addresses along.
TEST_F(RecordCommands, EditedZipCodeReordersTheAddresses) {
  ShowRecord(vkZipCodes, fixture.boston);
  ModalScript script;
  script.OnDialog("Edit Existing Zip Code", [](HWND d) {
    Retype(GetDlgItem(d, TZipCodeDialog::kZipId), "99999");
    Press(d, IDOK);
  });
  Push(idEditButton);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Sunnyvale Heights X, CA 94086", "Boston, MA 99999"}));
  EXPECT_EQ(Selected(), 1);
  ShowKind(vkAddresses);
  const std::vector<std::string> addresses = Listed();
  ASSERT_EQ(addresses.size(), 4u);
  EXPECT_EQ(addresses[0], "00000 : 9 Oak Rd");
  EXPECT_EQ(addresses[1], "94086 : 5 Pine Ave");
  EXPECT_EQ(addresses[3], "99999 : 12 Elm St; Apt 3");
}

// A link box can add a record, or relink the edited one, inside a dialog
// that is then cancelled: the book is changed all the same, so it is
// marked, and the view follows the record to its new place.
TEST_F(RecordCommands, ChangesInsideACancelledEditMarkTheBookAndRebuildTheView) {
  ShowRecord(vkPeople, fixture.ann);
  ModalScript script;
  script.OnDialog("Edit Existing Person", [](HWND d) {
    Retype(GetDlgItem(d, TPersonDialog::kCurrentId), "77 New Rd");
    LeaveBox(d, TPersonDialog::kCurrentId);
    Press(d, IDCANCEL);
  });
  script.OnDialog("Add New Address", [](HWND d) { Press(d, IDOK); });
  Push(idEditButton);
  EXPECT_TRUE(script.AllMet());
  EXPECT_TRUE(Modified());
  EXPECT_EQ(Book().GetAddresses().Count(), 5);
  // The link box linked the address at once: the text shows it.
  EXPECT_NE(Shown().find("current:  (000) 000-0000\r\n77 New Rd\r\n"), std::string::npos) << Shown();
  ExpectViewRebuilt(vkPeople);

  Main().DataFile->SetModified(false);
  ShowRecord(vkAddresses, fixture.oak);
  const int before = Selected();
  script.OnDialog("Edit Existing Address", [](HWND d) {
    Retype(GetDlgItem(d, TAddressDialog::kZipCodeId), "Boston, MA 02134");
    LeaveBox(d, TAddressDialog::kZipCodeId);
    Press(d, IDCANCEL);
  });
  Push(idEditButton);
  EXPECT_TRUE(Modified());
  ExpectViewRebuilt(vkAddresses);
  ASSERT_GE(Selected(), 0);
  EXPECT_NE(Selected(), before);
  EXPECT_EQ(Listed()[static_cast<std::size_t>(Selected())], "02134 : 9 Oak Rd");
}

// Yes deletes and selects the first entry; No and Cancel keep the record
// and the book's state, and the kind opens on no entry next time.
TEST_F(RecordCommands, DeleteEveryKind) {
  struct Case {
    int kind;
    TObjectId FixtureBook::*record;
    const char* question;
  } const kCases[] = {
      {vkPeople, &FixtureBook::eve, "Should the following Person be deleted?\n\nEve Ng"},
      // "&" doubled, so the box shows it and not a mnemonic.
      {vkMarriages, &FixtureBook::lees, "Should the following Marriage be deleted?\n\nBob && Ann Lee"},
      {vkAddresses, &FixtureBook::pine, "Should the following Address be deleted?\n\n94086 : 5 Pine Ave"},
      {vkZipCodes, &FixtureBook::sunnyvale, "Should the following Zip Code be deleted?\n\nSunnyvale Heights X, CA 94086"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.question);
    for (int answer : {IDNO, IDCANCEL, IDYES}) {
      ShowRecord(c.kind, fixture.*c.record);
      const std::vector<std::string> before = Listed();
      ModalScript script;
      script.OnMessageBox(c.question, answer);
      Push(idDeleteButton);
      EXPECT_TRUE(script.AllMet());
      if (answer != IDYES) {
        EXPECT_FALSE(Modified());
        EXPECT_EQ(Listed(), before);
        ShowKind(vkBirthdays);
        ShowKind(c.kind);
        EXPECT_EQ(Selected(), -1);
        EXPECT_EQ(Shown(), "");
      } else {
        EXPECT_TRUE(Modified());
        EXPECT_EQ(Listed().size(), before.size() - 1);
        EXPECT_EQ(ViewList(Book(), c.kind)->IndexOfId(fixture.*c.record), -1);
        EXPECT_EQ(Selected(), 0);
        ExpectViewRebuilt(c.kind);
      }
    }
    Main().DataFile->SetModified(false);
  }
}

// A couple's place follows its members' names, an address's its ZIP code:
// deleting either puts them back in order.
TEST_F(RecordCommands, DeletingAPersonOrAZipCodeReordersWhatFollowsIt) {
  ShowRecord(vkPeople, fixture.dee);
  ModalScript script;
  script.OnMessageBox("Dee Ng", IDYES);
  Push(idDeleteButton);
  ShowKind(vkMarriages);
  EXPECT_EQ(Listed(), (std::vector<std::string>{" &  ", "Bob & Ann Lee"}));

  ShowRecord(vkZipCodes, fixture.boston);
  script.OnMessageBox("Boston", IDYES);
  Push(idDeleteButton);
  ShowKind(vkAddresses);
  EXPECT_EQ(Listed(), ExpectedList(vkAddresses));
  const TAddressList& addresses = Book().GetAddresses();
  EXPECT_LT(addresses.IndexOfId(fixture.elm), addresses.IndexOfId(fixture.pine));
  EXPECT_LT(addresses.IndexOfId(fixture.mill), addresses.IndexOfId(fixture.pine));
}

TEST_F(RecordCommands, DeletingTheLastPersonLeavesOnlyAdd) {
  ShowKind(vkPeople);
  ModalScript script;
  while (!Listed().empty()) {
    Select(0);
    script.OnMessageBox("Person", IDYES);
    Push(idDeleteButton);
  }
  EXPECT_TRUE(script.AllMet());
  EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(Shown(), "");
}

TEST_F(RecordCommands, HelpButtonShowsTheWindowsTopic) {
  help.clear();
  Push(idHelpButton);
  EXPECT_EQ(help, (std::vector<HelpCall>{{platform::HELP_CONTEXT, 20044}}));
}

}  // namespace
