// The book's lists at their limit, reached through the links that record
// dialogs edit in their link boxes: a typed name's new record joins a list
// one short of full; a full list refuses it with a box over its dialog,
// which stays open with what it shows until the user cancels, and the
// link keeps its previous target.
//
// The fillers join a list after the boxes that show it were filled, so the
// dialog opens over a short list and the limit is met through the link
// alone; a full book's dialogs are tested in LargeBookDialogsGuiTest.cpp.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/Application.h"
#include "platform/GuiHarness.h"
#include "platform/MessageBox.h"
#include "platform/WindowApi.h"
#include "records/AddressDialog.h"
#include "records/MarriageDialog.h"
#include "records/PersonDialog.h"
#include "records/PhoneFile.h"
#include "records/ZipCodeDialog.h"
#include "support/RecordsFixture.h"

namespace {

using platform::GetDlgItem;
using platform::GetDlgItemText;
using platform::HWND;
using platform::IDCANCEL;
using platform::IDOK;
using platform::kMaxCollectionSize;
using platform::testing::Click;
using platform::testing::ModalScript;
using platform::testing::TypeText;

std::unique_ptr<TDataObject> ZipFiller(int n) {
  auto zip = std::make_unique<TZipCode>();
  zip->Zip = n + 1;  // 00001 to 16380: none is the typed 90210
  zip->City = "Filler";
  zip->State = "ZZ";
  return zip;
}
std::unique_ptr<TDataObject> AddressFiller(int n) {
  auto address = std::make_unique<TAddress>();
  address->Street = "Filler " + std::to_string(n);
  return address;
}
std::unique_ptr<TDataObject> PersonFiller(int n) {
  auto person = std::make_unique<TPerson>();
  person->CommonName = "Filler";
  person->First = "Filler";
  person->Last = std::to_string(n);
  return person;
}

// A kind that link boxes add to, and a record whose dialog has such a box.
struct LinkCase {
  const char* box;  // the message that names the full list
  std::function<TDataList&(TPhoneFile&)> target;
  std::unique_ptr<TDataObject> (*filler)(int);
  const char* typed;
  const char* added;  // the new record's dialog, filled from the typed text
  int field;
  const char* fieldText;
  const char* outer;  // the dialog with the link box
  std::function<std::unique_ptr<TDataObject>()> outerRecord;
  std::function<TDataConnection&(TDataObject&)> linkOf;
  int linkBox;
};

const LinkCase kLinkCases[] = {
    {"The list of ZipCodes is full: a book holds at most 16380 of them.",
     [](TPhoneFile& b) -> TDataList& { return b.GetZipCodes(); }, ZipFiller, "90210", "Add New Zip Code",
     TZipCodeDialog::kCityId, "Beverly Hills", "Edit Existing Address", [] { return std::make_unique<TAddress>(); },
     [](TDataObject& r) -> TDataConnection& { return static_cast<TAddress&>(r).ZipCode; },
     TAddressDialog::kZipCodeId},
    {"The list of Addresses is full: a book holds at most 16380 of them.",
     [](TPhoneFile& b) -> TDataList& { return b.GetAddresses(); }, AddressFiller, "12 Main St", "Add New Address",
     TAddressDialog::kStreetId, "12 Main St", "Edit Existing Person", [] { return std::make_unique<TPerson>(); },
     [](TDataObject& r) -> TDataConnection& { return static_cast<TPerson&>(r).Current; },
     TPersonDialog::kCurrentId},
    {"The list of People is full: a book holds at most 16380 of them.",
     [](TPhoneFile& b) -> TDataList& { return b.GetPersons(); }, PersonFiller, "Ann Lee", "Add New Person",
     TPersonDialog::kLastId, "Lee", "Edit Existing Marriage", [] { return std::make_unique<TMarriage>(); },
     [](TDataObject& r) -> TDataConnection& { return static_cast<TMarriage&>(r).Husband; },
     TMarriageDialog::kHusbandId},
};

void FillTo(TDataList& list, int count, std::unique_ptr<TDataObject> (*filler)(int)) {
  while (list.Count() < count) ASSERT_EQ(list.Insert(filler(list.Count())), nullptr);
}

class FullLists : public ::testing::Test {
 protected:
  void SetUp() override { RegisterAllStreamTypes(); }
  void TearDown() override { platform::testing::PumpMessages(); }

  platform::TApplication app{"Dialvex"};
};

// One short of full: the typed name's record joins the list and is linked.
TEST_F(FullLists, ATypedNamesRecordJoinsAListOneShortOfFull) {
  for (const LinkCase& c : kLinkCases) {
    SCOPED_TRACE(c.added);
    auto book = std::make_unique<TPhoneFile>();
    TDataList& target = c.target(*book);
    FillTo(target, kMaxCollectionSize - 1, c.filler);
    std::unique_ptr<TDataObject> record = c.outerRecord();
    TDataConnection& link = c.linkOf(*record);
    ModalScript script;
    script.OnDialog(c.added, [&](HWND d) {
      EXPECT_EQ(GetDlgItemText(d, c.field), c.fieldText);
      Click(GetDlgItem(d, IDOK));
    });
    const TObjectId linked = link.LinkByText(nullptr, c.typed);
    EXPECT_TRUE(script.AllMet());
    EXPECT_EQ(target.Count(), kMaxCollectionSize);
    ASSERT_NE(target.FindById(linked), nullptr);
    EXPECT_EQ(link.GetTarget(), target.FindById(linked));
  }
}

// Full: a name typed into a link box opens its record's dialog, whose OK
// is refused with a box over it, as often as it is pressed; the dialog
// keeps what it shows, Cancel adds nothing, and the link keeps its target
// when the dialog with the box ends with OK.
TEST_F(FullLists, AFullListRefusesATypedNamesRecordOverItsDialog) {
  for (const LinkCase& c : kLinkCases) {
    SCOPED_TRACE(c.added);
    auto book = std::make_unique<TPhoneFile>();
    TDataList& target = c.target(*book);
    FillTo(target, 1, c.filler);
    std::unique_ptr<TDataObject> record = c.outerRecord();
    const TObjectId prior = target.ItemAt(0)->Id();
    c.linkOf(*record).SetTargetId(prior);
    HWND added = nullptr;
    std::string kept;
    ModalScript script;
    script.OnDialog(c.outer, [&](HWND d) {
      FillTo(target, kMaxCollectionSize, c.filler);
      HWND box = GetDlgItem(d, c.linkBox);
      platform::SetFocus(box);
      platform::SetWindowText(box, "");
      TypeText(box, c.typed);
      Click(GetDlgItem(d, IDOK));  // collecting the box links its text first
    });
    script.OnDialog(c.added, [&](HWND d) {
      added = d;
      Click(GetDlgItem(d, IDOK));
      Click(GetDlgItem(d, IDOK));
      kept = platform::IsWindowVisible(d) ? GetDlgItemText(d, c.field) : "(closed)";
      Click(GetDlgItem(d, IDCANCEL));
    });
    script.OnMessageBox(c.box, IDOK);
    script.OnMessageBox(c.box, IDOK);
    EXPECT_TRUE(record->Edit(nullptr, false));
    EXPECT_TRUE(script.AllMet());
    ASSERT_EQ(script.Boxes().size(), 2u);
    EXPECT_EQ(script.Boxes()[0].Owner, added);
    EXPECT_EQ(script.Boxes()[0].Flags, platform::MB_OK | platform::MB_ICONEXCLAMATION);
    EXPECT_EQ(kept, c.fieldText);
    EXPECT_EQ(target.Count(), kMaxCollectionSize);
    EXPECT_EQ(c.linkOf(*record).TargetId(), prior);
  }
}

}  // namespace
