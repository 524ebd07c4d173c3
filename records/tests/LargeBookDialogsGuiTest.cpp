// The marriage dialog over a phone book at the lists' limits: eleven link
// boxes of 16,381 entries each, which the dialog must open on at once.
#include <gtest/gtest.h>

#include <string>

#include "FullPhoneBook.h"
#include "platform/Application.h"
#include "platform/ControlMessages.h"
#include "platform/GuiHarness.h"
#include "platform/MessageBox.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowApi.h"
#include "records/PersonDialog.h"
#include "records/PhoneFile.h"
#include "support/RecordsFixture.h"

namespace {

using platform::GetDlgItem;
using platform::GetDlgItemText;
using platform::HWND;
using platform::SendMessage;
using platform::testing::Click;
using platform::testing::ModalScript;
using platform::testing::SelectComboItem;

// Opens the marriage and person dialogs over one full phone book and drives them as a user would,
// through control messages in the first test and native keys and mouse clicks in the others. A
// test queues its handlers in a ModalScript and then calls EditItem, which runs the modal dialog
// and tells whether it ended with OK. The links of the record are compared with ids saved
// beforehand. The book is shared by the whole suite, so a change taken with OK stays in it for the
// tests that follow. The four ids equal those in TMarriageDialog, and the children's boxes count
// up from 13009.
constexpr int kHusbandBox = 13018, kWifeBox = 13019, kHomeBox = 13017, kFirstChildBox = 13009;

class LargeBookDialogs : public ::testing::Test {
 protected:
  // The stream types are registered before the book is built. The static pointer takes ownership
  // from the unique_ptr, and TearDownTestSuite deletes it after the last test.
  static void SetUpTestSuite() {
    RegisterAllStreamTypes();
    book = FullPhoneBook().release();
  }
  static void TearDownTestSuite() {
    delete book;
    book = nullptr;
  }
  // Pending messages are handled here, while app still exists: the fixture's members are destroyed
  // after TearDown.
  void TearDown() override { platform::testing::PumpMessages(); }

  // A link without a target gives the same "(none)" that stands first in a link box, so the result
  // can be compared with the box's text directly.
  static std::string TextOf(const TDataConnection& link) {
    const TDataObject* target = link.GetTarget();
    return target ? target->GetText().str() : std::string("(none)");
  }

  static TPhoneFile* book;
  platform::TApplication app{"Dialvex"};
};
TPhoneFile* LargeBookDialogs::book = nullptr;

// The dialog is opened twice on the same marriage. The first pass changes the last child and ends
// with OK. The second finds that child shown, sets the husband to "(none)" and cancels, so of the
// two changes just the first may reach the record.
TEST_F(LargeBookDialogs, TheMarriageDialogShowsEveryLinkAndOkKeepsThem) {
  TMarriageList& marriages = book->GetMarriages();
  auto* couple = static_cast<TMarriage*>(marriages.ItemAt(marriages.Count() / 2));
  // The ids are copied now because OK writes the dialog's choices into this same record.
  const TObjectId husband = couple->Husband.TargetId(), wife = couple->Wife.TargetId(),
                  home = couple->Home.TargetId();
  TObjectId children[kChildren];
  for (int c = 0; c < kChildren; ++c) children[c] = couple->Children[static_cast<std::size_t>(c)].TargetId();
  // A person from the far end of the list, picked for the last child.
  TPersonList& persons = book->GetPersons();
  const int picked = persons.Count() - 3;
  const auto* pickedPerson = static_cast<const TDataObject*>(persons.ItemAt(picked));

  // Handlers are queued before EditItem is called, since that call does not return until the
  // dialog has closed. Both carry the same title and are met in order, one for each opening.
  ModalScript script;
  script.OnDialog("Edit Existing Marriage", [&](HWND d) {
    EXPECT_EQ(GetDlgItemText(d, kHusbandBox), TextOf(couple->Husband));
    EXPECT_EQ(GetDlgItemText(d, kWifeBox), TextOf(couple->Wife));
    EXPECT_EQ(GetDlgItemText(d, kHomeBox), TextOf(couple->Home));
    for (int c = 0; c < kChildren; ++c)
      EXPECT_EQ(GetDlgItemText(d, kFirstChildBox + c), TextOf(couple->Children[static_cast<std::size_t>(c)])) << c;
    // "(none)", then every person.
    EXPECT_EQ(SendMessage(GetDlgItem(d, kWifeBox), platform::CB_GETCOUNT, 0, 0), kFullBookRecords + 1);
    // Entry 0 is "(none)", so a person's entry is its list index plus 1. With 16380 persons,
    // picked is 16377 and the entry is 16378.
    SelectComboItem(GetDlgItem(d, kFirstChildBox + kChildren - 1), picked + 1);
    Click(GetDlgItem(d, platform::IDOK));
  });
  script.OnDialog("Edit Existing Marriage", [&](HWND d) {
    EXPECT_EQ(GetDlgItemText(d, kFirstChildBox + kChildren - 1), pickedPerson->GetText().str());
    SelectComboItem(GetDlgItem(d, kHusbandBox), 0);
    Click(GetDlgItem(d, platform::IDCANCEL));
  });
  ASSERT_TRUE(marriages.EditItem(nullptr, couple));
  EXPECT_FALSE(marriages.EditItem(nullptr, couple));
  EXPECT_TRUE(script.AllMet());

  EXPECT_EQ(couple->Husband.TargetId(), husband);
  EXPECT_EQ(couple->Wife.TargetId(), wife);
  EXPECT_EQ(couple->Home.TargetId(), home);
  // The loop stops before the last child, the one link that was changed; it is compared with the
  // picked person afterwards.
  for (int c = 0; c + 1 < kChildren; ++c)
    EXPECT_EQ(couple->Children[static_cast<std::size_t>(c)].TargetId(), children[c]) << c;
  EXPECT_EQ(couple->Children[kChildren - 1].TargetId(), pickedPerson->Id());
}

// The user drops a link box's list down with the keyboard, goes to its
// far end and picks the last person there.
TEST_F(LargeBookDialogs, ALinkBoxDropsDownEveryPersonAndTakesTheLast) {
  using namespace platform::testing;
  TMarriageList& marriages = book->GetMarriages();
  auto* couple = static_cast<TMarriage*>(marriages.ItemAt(0));
  TPersonList& persons = book->GetPersons();
  const auto* last = static_cast<const TDataObject*>(persons.ItemAt(persons.Count() - 1));
  const TObjectId wife = couple->Wife.TargetId();

  ModalScript script;
  script.OnDialog("Edit Existing Marriage", [&](HWND d) {
    const HWND box = GetDlgItem(d, kWifeBox);
    // Native keys go to the window that has the focus, so without it the steps are passed over and
    // the test is marked failed. The Cancel click after the branch ends the dialog in either case.
    if (FocusNatively(box)) {
      PressKeyNatively(platform::VK_DOWN, kAlt);
      PumpMessages();
      PressKeyNatively(platform::VK_END);
      PumpMessages();
      EXPECT_TRUE(RenderScreenToPng(OutputDir() + "/marriage-dropped-wife.png"));
      PressKeyNatively(platform::VK_RETURN);
      for (int i = 0; i < 20; ++i) PumpMessages();
      // Entries run from 0, "(none)", to kFullBookRecords, so the last person's index equals the
      // number of records and not one less.
      EXPECT_EQ(SendMessage(box, platform::CB_GETCURSEL, 0, 0), kFullBookRecords);
      EXPECT_EQ(GetDlgItemText(d, kWifeBox), last->GetText().str());
      EXPECT_EQ(platform::GetFocus(), box);
    } else {
      ADD_FAILURE() << "the X server gives this window no focus";
    }
    Click(GetDlgItem(d, platform::IDCANCEL));
  });
  EXPECT_FALSE(marriages.EditItem(nullptr, couple));
  EXPECT_TRUE(script.AllMet());
  // The box showed another wife when the dialog was cancelled, yet the record must still hold the
  // old link.
  EXPECT_EQ(couple->Wife.TargetId(), wife);
}

// As a user's mouse does with no window manager, where the keyboard's
// focus follows the pointer onto the list: the pointer comes to a row of
// the person's address list, then the button goes down and up. Keys in
// the list are the list's alone: Enter chooses and Escape takes it up,
// and neither reaches the dialog's buttons.
TEST_F(LargeBookDialogs, TheAddressListTakesARowClickedAndItsOwnEnterAndEscape) {
  using namespace platform::testing;
  auto* person = static_cast<TPerson*>(book->GetPersons().ItemAt(0));
  const TObjectId current = person->Current.TargetId();
  const auto dropped = [](HWND box) { return SendMessage(box, platform::CB_GETDROPPEDSTATE, 0, 0) == 1; };

  ModalScript script;
  script.OnDialog("Edit Existing Person", [&](HWND d) {
    const HWND box = GetDlgItem(d, TPersonDialog::kCurrentId);
    // The dialog is cancelled before returning, because EditItem would otherwise go on waiting for
    // it.
    if (!FocusNatively(box)) {
      ADD_FAILURE() << "the X server gives this window no focus";
      Click(GetDlgItem(d, platform::IDCANCEL));
      return;
    }
    // Later selections are counted from this starting entry: the mouse picks chosen + 2, Down and
    // Enter move on to chosen + 3, and Escape leaves it there. The list therefore needs at least
    // three entries below the starting one.
    const int chosen = static_cast<int>(SendMessage(box, platform::CB_GETCURSEL, 0, 0));
    FocusFollowsPointerNatively();
    ASSERT_TRUE(ClickComboArrowNatively(box));
    ASSERT_TRUE(dropped(box));
    ASSERT_TRUE(ClickDroppedComboRowNatively(box, chosen + 2));
    PumpMessages();
    EXPECT_FALSE(dropped(box));
    EXPECT_EQ(SendMessage(box, platform::CB_GETCURSEL, 0, 0), chosen + 2);

    // The focus is put back on the box before the keyboard steps, as the pointer may have taken it
    // elsewhere.
    ASSERT_TRUE(FocusNatively(box));
    PressKeyNatively(platform::VK_DOWN, kAlt);
    EXPECT_TRUE(dropped(box));
    PressKeyNatively(platform::VK_DOWN);
    PressKeyNatively(platform::VK_RETURN);
    PumpMessages();
    EXPECT_TRUE(platform::IsWindow(d)) << "Enter also pressed a button of the dialog";
    EXPECT_FALSE(dropped(box));
    EXPECT_EQ(SendMessage(box, platform::CB_GETCURSEL, 0, 0), chosen + 3);
    PressKeyNatively(platform::VK_DOWN, kAlt);
    PressKeyNatively(platform::VK_ESCAPE);
    PumpMessages();
    EXPECT_TRUE(platform::IsWindow(d)) << "Escape also cancelled the dialog";
    EXPECT_FALSE(dropped(box));
    EXPECT_EQ(SendMessage(box, platform::CB_GETCURSEL, 0, 0), chosen + 3);
    // If Escape did close the dialog, the check above has already reported it and there is no
    // Cancel button left to click.
    if (platform::IsWindow(d)) Click(GetDlgItem(d, platform::IDCANCEL));
  });
  EXPECT_FALSE(book->GetPersons().EditItem(nullptr, person));
  EXPECT_TRUE(script.AllMet());
  EXPECT_EQ(person->Current.TargetId(), current);
}

}  // namespace
