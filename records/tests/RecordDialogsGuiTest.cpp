// The four record dialogs driven as a user drives them, through the edit
// protocol that the main window's Add and Edit use: captions, what each
// control shows, typing into link boxes, the ZIP code dialog's Lookup, and
// what the records hold afterwards. Each dialog is also drawn to a PNG.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "appframe/CalendarDialog.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/ControlMessages.h"
#include "foundation/Settings.h"
#include "platform/GuiHarness.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowApi.h"
#include "records/CurrentLists.h"
#include "records/PhoneFile.h"
#include "support/RecordsFixture.h"

namespace {

using platform::GetDlgItem;
using platform::GetDlgItemText;
using platform::HWND;
using platform::IDCANCEL;
using platform::IDOK;
using platform::SendMessage;
using platform::testing::Click;
using platform::testing::ModalScript;
using platform::testing::OutputDir;
using platform::testing::RenderToPng;
using platform::testing::SelectComboItem;
using platform::testing::TypeText;

// Each test queues handlers by dialog caption in a ModalScript and then calls NewItem, EditItem or
// Edit. Those calls return once the dialog has closed, so the handlers run inside them, and what a
// handler learns for later goes into locals captured by reference. A handler has to close its
// dialog itself with OK or Cancel, or the opening call would not come back.
class RecordDialogs : public ::testing::Test {
 protected:
  // The phone file is made here and not in the member's initializer, so that the stream types are
  // registered before it exists.
  void SetUp() override {
    RegisterAllStreamTypes();
    book = std::make_unique<TPhoneFile>();
  }
  // The clock hook is global, so a date fixed by one test would otherwise reach the next. The
  // messages left over are handled here, while the application and the phone file still exist.
  void TearDown() override {
    platform::ClockProc = nullptr;
    platform::testing::PumpMessages();
  }

  // Replaces an edit's whole text, as a user does by selecting it first.
  static void Retype(HWND edit, std::string_view text) {
    platform::SetFocus(edit);
    // Start 0 and end -1 select the whole text, so the first character typed replaces it.
    SendMessage(edit, platform::EM_SETSEL, 0, platform::MakeLong(0, -1));
    // Typing an empty text would send no key and leave the old text standing, so the selection is
    // cleared instead.
    if (text.empty())
      SendMessage(edit, platform::WM_CLEAR, 0, 0);
    else
      TypeText(edit, text);
  }
  static void Png(HWND dialog, const char* name) {
    // A failed drawing is reported but does not end the handler, which still has to close the
    // dialog.
    EXPECT_TRUE(RenderToPng(dialog, OutputDir() + "/" + name + ".png")) << name;
  }

  // The list takes ownership; the pointer returned is only borrowed and ends with the phone file.
  // Insert gives null when it has taken the record.
  TZipCode* AddZip(std::int32_t zip, std::string_view city, std::string_view state) {
    auto z = std::make_unique<TZipCode>();
    z->Zip = zip;
    z->City = city;
    z->State = state;
    TZipCode* kept = z.get();
    EXPECT_EQ(book->GetZipCodes().Insert(std::move(z)), nullptr);
    return kept;
  }
  // The tests pick these by position in the list and not by street, so they do not depend on how
  // the list orders them.
  void AddThreeAddresses() {
    for (const char* street : {"1 First St", "2 Second St", "3 Third St"}) {
      auto address = std::make_unique<TAddress>();
      address->Street = street;
      EXPECT_EQ(book->GetAddresses().Insert(std::move(address)), nullptr);
    }
  }
  // The first argument fills both the common name and the first name, so either field of the
  // person dialog opens with it.
  TPerson* AddPerson(std::string_view common, std::string_view last) {
    auto p = std::make_unique<TPerson>();
    p->CommonName = common;
    p->First = common;
    p->Last = last;
    TPerson* kept = p.get();
    EXPECT_EQ(book->GetPersons().Insert(std::move(p)), nullptr);
    return kept;
  }

  // Declared before the phone file, so the application is built first and destroyed last.
  platform::TApplication app{"Dialvex"};
  std::unique_ptr<TPhoneFile> book;
};

// The two dialogs are nested: OK in the person dialog finds "12 Main St" in the address box with
// no address to match, opens the address dialog with that text as the street, and links the person
// to the new address when that dialog is accepted.
TEST_F(RecordDialogs, AddAPersonTypingANewAddressIntoALinkBox) {
  ModalScript script;
  script.OnDialog("Add New Person", [&](HWND d) {
    EXPECT_EQ(GetDlgItemText(d, 13022), "(none)");
    TypeText(GetDlgItem(d, 13028), "Dr");
    TypeText(GetDlgItem(d, 13024), "Jonathan");
    TypeText(GetDlgItem(d, 13025), "Public");
    TypeText(GetDlgItem(d, 13021), "Jon");
    Retype(GetDlgItem(d, 13022), "12 Main St");
    Png(d, "person-12003");
    Click(GetDlgItem(d, IDOK));  // collecting the box links its text first
  });
  script.OnDialog("Add New Address", [&](HWND d) {
    EXPECT_EQ(GetDlgItemText(d, 13002), "12 Main St");
    EXPECT_EQ(GetDlgItemText(d, 13000), "0000");
    Retype(GetDlgItem(d, 13001), "(617) 555-1212");
    Png(d, "address-12000");
    Click(GetDlgItem(d, IDOK));
  });
  ASSERT_TRUE(book->GetPersons().NewItem(nullptr, std::make_unique<TPerson>()));
  // Fails if a queued dialog never opened, for instance if the typed street had been dropped
  // without asking for an address.
  EXPECT_TRUE(script.AllMet());

  ASSERT_EQ(book->GetPersons().Count(), 1);
  ASSERT_EQ(book->GetAddresses().Count(), 1);
  auto* person = static_cast<TPerson*>(book->GetPersons().ItemAt(0));
  // The display name is built from the common name "Jon", not from the first name "Jonathan".
  EXPECT_EQ(person->GetText().str(), "Jon Public");
  EXPECT_EQ(person->Title.str(), "Dr");
  EXPECT_EQ(person->First.str(), "Jonathan");
  EXPECT_TRUE(person->Birthday.IsEmpty());
  TAddress* address = person->Current.GetAddress();
  ASSERT_NE(address, nullptr);
  EXPECT_EQ(address->Street.str(), "12 Main St");
  EXPECT_EQ(address->PhoneText().str(), "(617) 555-1212");
  // The work box was left on "(none)", so the address made for the current box must not turn up
  // here as well.
  EXPECT_EQ(person->Work.TargetId(), NullId);
}

// All the steps share one open dialog, and each starts from the fields the step before left, so
// their order matters.
TEST_F(RecordDialogs, ZipCodeLookupBothWays) {
  TZipCode* zip = AddZip(1, "", "");
  ModalScript script;
  script.OnDialog("Edit Existing Zip Code", [&](HWND d) {
    HWND city = GetDlgItem(d, 13030);
    HWND state = GetDlgItem(d, 13031);
    HWND code = GetDlgItem(d, 13032);
    HWND lookup = GetDlgItem(d, 155);
    EXPECT_EQ(GetDlgItemText(d, 13032), "00001");
    // A ZIP code the library does not have: "?" in both.
    Click(lookup);
    EXPECT_EQ(GetDlgItemText(d, 13030), "?");
    EXPECT_EQ(GetDlgItemText(d, 13031), "?");
    // Whatever the fields held, a known ZIP code gives its city and state.
    Retype(city, "Somewhere");
    Retype(code, "02138");
    Click(lookup);
    EXPECT_EQ(GetDlgItemText(d, 13030), "Cambridge");
    EXPECT_EQ(GetDlgItemText(d, 13031), "MA");
    // No ZIP code: the lowest one of the city, whatever its case.
    Retype(code, "");
    // Holtsville has more than one ZIP code: the search gives 00501, while 00544 is typed further
    // down.
    Retype(city, "holtsville");
    Retype(state, "ny");
    EXPECT_EQ(GetDlgItemText(d, 13031), "NY");  // the field takes capitals
    Click(lookup);
    EXPECT_EQ(GetDlgItemText(d, 13032), "00501");
    // A city the library does not know: "?".
    Retype(code, "00000");
    // "00000" counts as no ZIP code, just as an empty field does, so Lookup searches by city here
    // and writes its "?" into the code field.
    Retype(city, "Nowhere At All");
    Click(lookup);
    EXPECT_EQ(GetDlgItemText(d, 13032), "?");
    // A "?" left in the city is never looked up.
    Retype(code, "");
    Retype(city, "?");
    Click(lookup);
    // A search that ran and failed would have put "?" here; the field still being empty shows that
    // none was made.
    EXPECT_EQ(GetDlgItemText(d, 13032), "");
    Retype(city, "Holtsville");
    // No Lookup follows, so OK stores the code as typed and not the city's lowest one.
    Retype(code, "00544");
    Png(d, "zipcode-12004");
    Click(GetDlgItem(d, IDOK));
  });
  // Edit is called on the record itself, without going through the list; with false the dialog
  // takes the caption for an existing record. OK writes into this same object, so the pointer is
  // good for the checks below.
  ASSERT_TRUE(zip->Edit(nullptr, false));
  EXPECT_TRUE(script.AllMet());
  // "00544" is read as decimal in spite of its leading zeros; read as octal it would give 356.
  EXPECT_EQ(zip->Zip, 544);
  EXPECT_EQ(zip->City.str(), "Holtsville");
  EXPECT_EQ(zip->State.str(), "NY");
}

TEST_F(RecordDialogs, ZipCodeFieldRefusesAQuestionMarkOnOk) {
  TZipCode* zip = AddZip(2138, "Cambridge", "MA");
  ModalScript script;
  script.OnDialog("Edit Existing Zip Code", [&](HWND d) {
    // Three digits do not fill the picture. The refused OK raises a message box and leaves the
    // dialog open, so the handler goes on with the same window.
    Retype(GetDlgItem(d, 13032), "123");
    Click(GetDlgItem(d, IDOK));  // refused: the picture takes five digits
    Retype(GetDlgItem(d, 13032), "");
    Click(GetDlgItem(d, IDOK));  // an empty field passes
  });
  // Answers the message box raised by the refused OK, so that the first Click can return and the
  // handler can type again.
  script.OnMessageBox("", IDOK);
  ASSERT_TRUE(zip->Edit(nullptr, false));
  // The empty field is stored as 0 and replaces the 2138 the record began with.
  EXPECT_EQ(zip->Zip, 0);
}

TEST_F(RecordDialogs, AddressLinksATypedZipCodeThroughItsOwnDialog) {
  ModalScript script;
  script.OnDialog("Add New Address", [&](HWND d) {
    // A line break in the street is CR LF; the one-line text checked at the end shows it as "; ".
    Retype(GetDlgItem(d, 13002), "1 Elm St\r\nApt 2");
    Retype(GetDlgItem(d, 13003), "02138");
    Click(GetDlgItem(d, IDOK));  // collecting the box links its text first
  });
  script.OnDialog("Add New Zip Code", [&](HWND d) {
    // City and state are there without a press of Lookup: the record made from the typed "02138"
    // was completed from the library before its dialog opened.
    EXPECT_EQ(GetDlgItemText(d, 13030), "Cambridge");
    EXPECT_EQ(GetDlgItemText(d, 13031), "MA");
    EXPECT_EQ(GetDlgItemText(d, 13032), "02138");
    Click(GetDlgItem(d, IDOK));
  });
  ASSERT_TRUE(book->GetAddresses().NewItem(nullptr, std::make_unique<TAddress>()));
  EXPECT_TRUE(script.AllMet());
  // The ZIP code accepted in the inner dialog is a record of its own in the phone file's list, and
  // the address only links to it.
  ASSERT_EQ(book->GetZipCodes().Count(), 1);
  auto* address = static_cast<TAddress*>(book->GetAddresses().ItemAt(0));
  EXPECT_EQ(address->GetText().str(), "02138 : 1 Elm St; Apt 2");
}

// A street pasted from another program with control characters and a
// carriage return alone: the street keeps its line breaks as CR LF and
// nothing else of them, as the field showed it.
TEST_F(RecordDialogs, APastedStreetKeepsLineBreaksAndNoOtherControlCharacter) {
  // Pasting with real keys needs the real keyboard focus, which the window may not get. The
  // handler notes that and still presses OK; a skip inside it would leave only the lambda, with
  // the dialog open.
  bool focused = false;
  std::string shown;
  ModalScript script;
  script.OnDialog("Add New Address", [&](HWND d) {
    const HWND street = GetDlgItem(d, 13002);
    focused = platform::testing::FocusNatively(street);
    if (focused) {
      // The three control characters 01, 07 and 1B must vanish, the single CR must become CR LF,
      // and the tab must stay.
      platform::testing::SetClipboardText("12 Elm\x01 Street\x07\rBack\tDoor\x1B");
      platform::testing::PressKeyNatively('V', platform::testing::kControl);
    }
    // Read before OK, because the field is gone once the dialog has closed.
    shown = GetDlgItemText(d, 13002);
    Click(GetDlgItem(d, IDOK));
  });
  ASSERT_TRUE(book->GetAddresses().NewItem(nullptr, std::make_unique<TAddress>()));
  EXPECT_TRUE(script.AllMet());
  // The skip comes after the modal call has returned, so no dialog is left open by it.
  if (!focused) GTEST_SKIP() << "the X server gives this window no focus";
  auto* address = static_cast<TAddress*>(book->GetAddresses().ItemAt(0));
  EXPECT_EQ(shown, "12 Elm Street\r\nBack\tDoor");
  EXPECT_EQ(address->Street.str(), "12 Elm Street\r\nBack\tDoor");
}

// The number given to SelectComboItem is a row of the box: 0 is "(none)", 1 is John and 2 is Mary.
TEST_F(RecordDialogs, MarriagePicksPersonsFromItsBoxes) {
  TPerson* john = AddPerson("John", "Smith");
  TPerson* mary = AddPerson("Mary", "Smith");
  ModalScript script;
  script.OnDialog("Add New Marriage", [&](HWND d) {
    // "(none)", then the persons in list order: John Smith, Mary Smith.
    EXPECT_EQ(SendMessage(GetDlgItem(d, 13018), platform::CB_GETCOUNT, 0, 0), 3);
    SelectComboItem(GetDlgItem(d, 13018), 1);
    SelectComboItem(GetDlgItem(d, 13019), 2);
    // This box is the second child. Leaving the first on "(none)" shows that a gap between
    // children is kept and not closed up. John also stands in two boxes at once, which the dialog
    // accepts.
    SelectComboItem(GetDlgItem(d, 13010), 1);
    Png(d, "marriage-12002");
    Click(GetDlgItem(d, IDOK));
  });
  ASSERT_TRUE(book->GetMarriages().NewItem(nullptr, std::make_unique<TMarriage>()));
  auto* m = static_cast<TMarriage*>(book->GetMarriages().ItemAt(0));
  EXPECT_EQ(m->Husband.TargetId(), john->Id());
  EXPECT_EQ(m->Wife.TargetId(), mary->Id());
  EXPECT_EQ(m->Children[0].TargetId(), NullId);
  EXPECT_EQ(m->Children[1].TargetId(), john->Id());
  EXPECT_TRUE(m->Anniversary.IsEmpty());
  // The last name the two share is written once.
  EXPECT_EQ(m->GetNames().str(), "John & Mary Smith");
}

// The dialog's fields reach the record on OK. Cancel makes EditItem return false and drops what
// was typed, so the last name is still "Lee".
TEST_F(RecordDialogs, CancelLeavesTheRecordAsItWas) {
  TPerson* p = AddPerson("Ann", "Lee");
  ModalScript script;
  script.OnDialog("Edit Existing Person", [&](HWND d) {
    EXPECT_EQ(GetDlgItemText(d, 13021), "Ann");
    Retype(GetDlgItem(d, 13025), "Changed");
    Click(GetDlgItem(d, IDCANCEL));
  });
  EXPECT_FALSE(book->GetPersons().EditItem(nullptr, p));
  EXPECT_EQ(p->Last.str(), "Lee");
}

TEST_F(RecordDialogs, BirthdayIsChosenInTheCalendarNamedAfterIt) {
  // Fixes the current time at 5 January 1995, 9:30, so that Today in the calendar gives a known
  // date. TearDown takes the hook away again.
  platform::ClockProc = [] { return platform::LocalTime{1995, 1, 5, 4, 9, 30, 0, 0}; };
  TPerson* p = AddPerson("Ann", "Lee");
  ModalScript script;
  script.OnDialog("Edit Existing Person", [&](HWND d) {
    EXPECT_EQ(GetDlgItemText(d, 13020), "");
    // The calendar runs inside this call, so the next line already sees the date it chose. The "1"
    // itself does not enter the field.
    TypeText(GetDlgItem(d, 13020), "1");  // a date is never typed: the calendar opens
    EXPECT_EQ(GetDlgItemText(d, 13020), "01-05-1995 (Thu)");
    Click(GetDlgItem(d, IDOK));
  });
  script.OnDialog("Birthday", [&](HWND d) {
    Click(GetDlgItem(d, kCalendarToday));
    Click(GetDlgItem(d, IDOK));
  });
  ASSERT_TRUE(book->GetPersons().EditItem(nullptr, p));
  EXPECT_TRUE(script.AllMet());
  EXPECT_EQ(p->Birthday.GetYear(), 1995);
  EXPECT_EQ(p->Birthday.GetMonth(), 1);
  EXPECT_EQ(p->Birthday.GetDay(), 5);
}

TEST_F(RecordDialogs, ALinkToADeletedRecordOpensOnNoneAndOkClearsIt) {
  TPerson* p = AddPerson("Ann", "Lee");
  // SetTargetId does not ask whether the record exists, so a link can hold an id that no address
  // has.
  p->Work.SetTargetId(123456);  // no such address
  ModalScript script;
  script.OnDialog("Edit Existing Person", [&](HWND d) {
    EXPECT_EQ(GetDlgItemText(d, 13029), "(none)");
    // The box is collected as it shows: "(none)" means no link and is not taken as the text of a
    // new address, so the stale id is overwritten with NullId.
    Click(GetDlgItem(d, IDOK));
  });
  ASSERT_TRUE(book->GetPersons().EditItem(nullptr, p));
  EXPECT_EQ(p->Work.TargetId(), NullId);
}

TEST_F(RecordDialogs, TelephoneFieldTakesOnlyItsPicture) {
  auto* address = new TAddress;
  address->AreaCode = 617;
  address->Exchange = 555;
  address->Number = 1212;
  // The list owns the address from here on; the raw pointer stays usable because the list keeps
  // that same object.
  ASSERT_EQ(book->GetAddresses().Insert(std::unique_ptr<TAddress>(address)), nullptr);
  ModalScript script;
  script.OnDialog("Edit Existing Address", [&](HWND d) {
    EXPECT_EQ(GetDlgItemText(d, 13001), "(617) 555-1212");
    EXPECT_EQ(GetDlgItemText(d, 13000), "0000");
    // The exchange is cut short and the number is missing. The refusal leaves the dialog open, and
    // the next lines replace the text with a complete number.
    Retype(GetDlgItem(d, 13001), "(617) 55");
    Click(GetDlgItem(d, IDOK));  // refused: partly filled
    Retype(GetDlgItem(d, 13001), "(212) 555-0100");
    // An empty add-on is accepted, unlike a half-filled telephone number, and is stored as 0.
    Retype(GetDlgItem(d, 13000), "");
    Click(GetDlgItem(d, IDOK));
  });
  script.OnMessageBox("", IDOK);
  ASSERT_TRUE(book->GetAddresses().EditItem(nullptr, address));
  EXPECT_EQ(address->PhoneText().str(), "(212) 555-0100");
  EXPECT_EQ(address->Plus4, 0);
}

TEST_F(RecordDialogs, LinkBoxesShowLongEntriesWholeAndKeepTheirLinks) {
  // The person's and the marriage's address boxes and the address's ZIP
  // code box limit typing to 28 characters; an entry of 28, 29 or 60
  // characters shows whole all the same.
  for (std::size_t length : {28u, 29u, 60u}) {
    // The lengths stand at the limit, one above it and far above it; the trace names the one that
    // failed.
    SCOPED_TRACE(length);
    // The old phone file goes before the new one is built. With the assignment alone both would
    // exist for a moment.
    book.reset();
    book = std::make_unique<TPhoneFile>();
    auto made = std::make_unique<TAddress>();
    // With length 28 this gives 20 letters after the 8 characters of the prefix, so the entry has
    // exactly 28.
    made->Street = std::string(length - 8, 'a');  // after "00000 : "
    TAddress* home = made.get();
    ASSERT_EQ(book->GetAddresses().Insert(std::move(made)), nullptr);
    TPerson* person = AddPerson("Ann", "Lee");
    person->Current.SetTargetId(home->Id());
    auto couple = std::make_unique<TMarriage>();
    couple->Home.SetTargetId(home->Id());
    TMarriage* marriage = couple.get();
    ASSERT_EQ(book->GetMarriages().Insert(std::move(couple)), nullptr);
    TZipCode* zip = nullptr;
    if (length <= 29) {  // a city has at most 19 characters
      // A ZIP code's text ends in ", MA 02138", which takes 10 characters, so 29 leaves the
      // longest city of 19. A length of 60 would need a city of 50, so that round has no ZIP code.
      zip = AddZip(2138, std::string(length - 10, 'c'), "MA");
      home->ZipCode.SetTargetId(zip->Id());
    }
    // Taken after the ZIP code is linked, since the link turns the prefix "00000 : " into "02138 :
    // ". Both have 8 characters, so the length holds.
    const std::string homeText = home->GetText().str();
    ASSERT_EQ(homeText.size(), length);

    // The box shows its entry; a character typed at its end is refused.
    auto check = [](HWND d, int id, const std::string& shown) {
      HWND box = GetDlgItem(d, id);
      EXPECT_EQ(GetDlgItemText(d, id), shown) << id;
      platform::SetFocus(box);
      // Puts the caret behind the last character with nothing selected. If the entry were
      // selected, the "x" would replace it and the limit would not be tried.
      SendMessage(box, platform::CB_SETEDITSEL, 0, platform::MakeLong(0xFFFF, 0xFFFF));
      TypeText(box, "x");
      EXPECT_EQ(GetDlgItemText(d, id), shown) << id;
      Click(GetDlgItem(d, IDOK));
    };
    ModalScript script;
    script.OnDialog("Edit Existing Person", [&](HWND d) { check(d, 13022, homeText); });
    script.OnDialog("Edit Existing Marriage", [&](HWND d) { check(d, 13017, homeText); });
    // Queued only when there is a ZIP code, because the address dialog is opened only then and
    // AllMet would miss it otherwise.
    if (zip) script.OnDialog("Edit Existing Address", [&](HWND d) { check(d, 13003, zip->GetText().str()); });
    ASSERT_TRUE(book->GetPersons().EditItem(nullptr, person));
    ASSERT_TRUE(book->GetMarriages().EditItem(nullptr, marriage));
    if (zip) {
      ASSERT_TRUE(book->GetAddresses().EditItem(nullptr, home));
    }
    EXPECT_TRUE(script.AllMet());
    EXPECT_EQ(person->Current.TargetId(), home->Id());
    EXPECT_EQ(marriage->Home.TargetId(), home->Id());
    if (zip) {
      EXPECT_EQ(home->ZipCode.TargetId(), zip->Id());
    }
    // Had OK failed to match the long text to its entry, it would have gone on to make a second
    // address.
    EXPECT_EQ(book->GetAddresses().Count(), 1);
  }
}

// The wheel over an address box while the user types a name leaves the
// box's link alone: OK keeps the person's address.
TEST_F(RecordDialogs, TheWheelOverAnAddressBoxWhileTypingANameKeepsItsLink) {
  using namespace platform::testing;
  AddThreeAddresses();
  // The middle one of three, so the box has an address to move to in either direction and a
  // wrongly handled wheel would show.
  const TObjectId home = static_cast<const TDataObject*>(book->GetAddresses().ItemAt(1))->Id();
  TPerson* person = AddPerson("Ann", "Lee");
  person->Current.SetTargetId(home);
  bool focused = false;
  std::string typed;
  ModalScript script;
  script.OnDialog("Edit Existing Person", [&](HWND d) {
    const std::string shown = GetDlgItemText(d, 13022);
    focused = FocusNatively(GetDlgItem(d, 13024));
    if (focused) {
      TypeTextNatively("e");
      EXPECT_TRUE(WheelComboArrowNatively(GetDlgItem(d, 13022), -2));
      // The wheel's messages have to be handled before the box is read, or an unchanged text would
      // prove nothing.
      PumpMessages();
      EXPECT_EQ(GetDlgItemText(d, 13022), shown);
      EXPECT_EQ(platform::GetFocus(), GetDlgItem(d, 13024));
      // Whether the "e" replaces "Ann" or joins it depends on the selection that came with the
      // focus, so the field's actual text is kept for comparison with the record.
      typed = GetDlgItemText(d, 13024);
      EXPECT_NE(typed.find('e'), std::string::npos);
    }
    Click(GetDlgItem(d, IDOK));
  });
  ASSERT_TRUE(book->GetPersons().EditItem(nullptr, person));
  EXPECT_TRUE(script.AllMet());
  if (!focused) GTEST_SKIP() << "the X server gives this window no focus";
  EXPECT_EQ(person->First.str(), typed);
  EXPECT_EQ(person->Current.TargetId(), home);
}

// In a link box's dropped list one Tab picks the marked address and goes
// on to the next box, Shift+Tab back; OK keeps the links so picked.
TEST_F(RecordDialogs, TabInALinkBoxsDroppedListPicksTheAddressAndMovesOn) {
  using namespace platform::testing;
  AddThreeAddresses();
  // Looks the address up in the list at each call and gives a borrowed pointer.
  const auto addressAt = [this](int i) { return static_cast<const TDataObject*>(book->GetAddresses().ItemAt(i)); };
  TPerson* person = AddPerson("Ann", "Lee");
  person->Current.SetTargetId(addressAt(0)->Id());
  const auto dropped = [](HWND box) { return SendMessage(box, platform::CB_GETDROPPEDSTATE, 0, 0) == 1; };
  bool focused = false;
  ModalScript script;
  script.OnDialog("Edit Existing Person", [&](HWND d) {
    const HWND current = GetDlgItem(d, 13022), work = GetDlgItem(d, 13029);
    focused = FocusNatively(current);
    if (focused) {
      // Alt+Down opens the list with the first address marked, since the person is linked to it;
      // the plain Down that follows marks the second.
      PressKeyNatively(platform::VK_DOWN, kAlt);
      EXPECT_TRUE(dropped(current));
      PressKeyNatively(platform::VK_DOWN);
      PressKeyNatively(platform::VK_TAB);
      PumpMessages();
      EXPECT_FALSE(dropped(current));
      EXPECT_EQ(platform::GetFocus(), work);
      EXPECT_EQ(GetDlgItemText(d, 13022), addressAt(1)->GetText().str());
      PressKeyNatively(platform::VK_DOWN, kAlt);
      EXPECT_TRUE(dropped(work));
      // The work box starts on "(none)", so one Down marks the first address here, not the second.
      PressKeyNatively(platform::VK_DOWN);
      PressKeyNatively(platform::VK_TAB, kShift);
      PumpMessages();
      EXPECT_FALSE(dropped(work));
      EXPECT_EQ(platform::GetFocus(), current);
      EXPECT_EQ(GetDlgItemText(d, 13029), addressAt(0)->GetText().str());
    }
    Click(GetDlgItem(d, IDOK));
  });
  ASSERT_TRUE(book->GetPersons().EditItem(nullptr, person));
  EXPECT_TRUE(script.AllMet());
  if (!focused) GTEST_SKIP() << "the X server gives this window no focus";
  EXPECT_EQ(person->Current.TargetId(), addressAt(1)->Id());
  EXPECT_EQ(person->Work.TargetId(), addressAt(0)->Id());
  // The picked texts were matched to listed addresses; none was taken for a new one.
  EXPECT_EQ(book->GetAddresses().Count(), 3);
}

}  // namespace

// F1 on each control of each record dialog shows that control's topic; the
// Help button shows the dialog's.
TEST_F(RecordDialogs, EachControlAndEachDialogShowsItsOwnHelpTopic) {
  InitFileNames();
  std::vector<std::uintptr_t> topics;
  // The hook stands in for the help viewer and records topic requests alone. It refers to the
  // local vector, so it must be removed before the test returns.
  platform::WinHelpProc = [&](HWND, std::string_view, unsigned command, std::uintptr_t data) {
    if (command == platform::HELP_CONTEXT) topics.push_back(data);
    return true;
  };
  struct Case {
    const char* caption;
    TDataList* list;
    // A factory and not a record, since NewItem takes ownership of what it is given.
    std::function<std::unique_ptr<TDataObject>()> make;
    // Pairs of control id and topic. Topics may repeat: the marriage boxes 13009 and 13016 share
    // 20017.
    std::vector<std::pair<int, std::uintptr_t>> controls;
    std::uintptr_t dialogTopic;
  } cases[] = {
      {"Add New Address", &book->GetAddresses(), [] { return std::make_unique<TAddress>(); },
       {{13001, 20002}, {13002, 20003}, {13003, 20004}, {13000, 20001}}, 20000},
      {"Add New Person", &book->GetPersons(), [] { return std::make_unique<TPerson>(); },
       {{13028, 20035}, {13024, 20031}, {13026, 20033}, {13025, 20032}, {13021, 20028}, {13020, 20027},
        {13022, 20029}, {13029, 20036}, {13027, 20034}, {13023, 20030}},
       20026},
      {"Add New Marriage", &book->GetMarriages(), [] { return std::make_unique<TMarriage>(); },
       {{13018, 20019}, {13019, 20020}, {13008, 20016}, {13017, 20018}, {13009, 20017}, {13016, 20017}}, 20015},
      {"Add New Zip Code", &book->GetZipCodes(), [] { return std::make_unique<TZipCode>(); },
       {{13030, 20048}, {13031, 20050}, {13032, 20051}}, 20047},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    topics.clear();
    // Filled inside the handler. If the dialog never opened, both vectors would be empty and
    // equal, which is why AllMet is checked too.
    std::vector<std::uintptr_t> expected;
    ModalScript script;
    script.OnDialog(c.caption, [&](HWND d) {
      for (const auto& [id, topic] : c.controls) {
        platform::SetFocus(GetDlgItem(d, id));
        platform::testing::PressKey(GetDlgItem(d, id), platform::VK_F1);
        platform::testing::PumpMessages();
        expected.push_back(topic);
      }
      // Help leaves the dialog open, so Cancel is still needed to end it.
      Click(GetDlgItem(d, 998));
      platform::testing::PumpMessages();
      expected.push_back(c.dialogTopic);
      Click(GetDlgItem(d, IDCANCEL));
    });
    EXPECT_FALSE(c.list->NewItem(nullptr, c.make()));
    EXPECT_TRUE(script.AllMet());
    EXPECT_EQ(topics, expected);
  }
  // TearDown restores only the clock. The checks above do not end the test early, so this line is
  // reached even when one fails.
  platform::WinHelpProc = nullptr;
}

// Tab and Shift+Tab on the keyboard go once round each record dialog's
// fields in template order, a link box (an edit field and a button to the
// toolkit) being one stop.
TEST_F(RecordDialogs, TabGoesRoundEachDialogInTemplateOrder) {
  AddPerson("John", "Smith");
  const struct {
    const char* caption;
    // The tab stops in template order, starting with the one that gets the focus first. In the
    // address and marriage dialogs the three buttons come before the fields.
    std::vector<int> order;
    std::function<bool()> open;
  } dialogs[] = {
      {"Add New Person",
       {13028, 13024, 13026, 13025, 13021, 13020, 13022, 13029, 13027, 13023, IDOK, IDCANCEL, 998},
       [this] { return book->GetPersons().NewItem(nullptr, std::make_unique<TPerson>()); }},
      {"Add New Address",
       {IDOK, IDCANCEL, 998, 13001, 13002, 13003, 13000},
       [this] { return book->GetAddresses().NewItem(nullptr, std::make_unique<TAddress>()); }},
      {"Add New Marriage",
       {IDOK, IDCANCEL, 998, 13018, 13019, 13008, 13017, 13009, 13010, 13011, 13012, 13013, 13014, 13015, 13016},
       [this] { return book->GetMarriages().NewItem(nullptr, std::make_unique<TMarriage>()); }},
  };
  for (const auto& [caption, order, open] : dialogs) {
    bool focused = false;
    std::vector<int> forward, backward;
    ModalScript script;
    script.OnDialog(caption, [&](HWND d) {
      focused = platform::testing::FocusNatively(GetDlgItem(d, order.front()));
      // As many Tabs as there are stops, with the focus noted after each, must end where they
      // began. For the address dialog that gives Cancel, 998, 13001, 13002, 13003, 13000 and then
      // OK.
      for (std::size_t i = 0; focused && i < order.size(); ++i) {
        platform::testing::PressKeyNatively(platform::VK_TAB);
        forward.push_back(platform::GetDlgCtrlID(platform::GetFocus()));
      }
      for (std::size_t i = 0; focused && i < order.size(); ++i) {
        // The focus is noted before each Shift+Tab and put in front, which turns the backward walk
        // round: OK, 13000, 13003 and so on come out as the same sequence the forward walk gave.
        backward.insert(backward.begin(), platform::GetDlgCtrlID(platform::GetFocus()));
        platform::testing::PressKeyNatively(platform::VK_TAB, platform::testing::kShift);
      }
      Click(GetDlgItem(d, IDCANCEL));
    });
    EXPECT_FALSE(open()) << caption;
    if (!focused) GTEST_SKIP() << "the X server gives this window no focus";
    // The order turned by one place, with the starting stop last, as both walks record it.
    std::vector<int> round(order.begin() + 1, order.end());
    round.push_back(order.front());
    EXPECT_EQ(forward, round) << caption;
    EXPECT_EQ(backward, round) << caption;
  }
}
