// An edited record put back in its list, on a book full of ties and case
// differences: after OK (and after Cancel) it goes where the bisection
// among the other records puts it, comparing upper-cased copies of the
// keys, also while the list is out of order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/Application.h"
#include "platform/GuiHarness.h"
#include "platform/MessageBox.h"
#include "platform/WindowApi.h"
#include "records/AddressDialog.h"
#include "records/PersonDialog.h"
#include "support/RecordsFixture.h"
#include "support/TiedBook.h"

namespace {

using platform::HWND;
using platform::testing::Click;
using platform::testing::ModalScript;

class ListOrderEdits : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAllStreamTypes();
    book = TiedBook();
  }
  void TearDown() override { platform::testing::PumpMessages(); }

  // Edits the record at index in its dialog, which fill fills in and ends
  // with button; the list then holds the others as they were with the
  // record where the bisection puts it, and index follows it. Gives the
  // record.
  const TDataObject* ExpectPlaced(TDataList& list, int index, const char* caption, const RecordOrder& order,
                    std::function<void(HWND)> fill, int button = platform::IDOK) {
    const TDataObject* record = list.ItemAt(index);
    std::vector<const TDataObject*> others = RecordsOf(list);
    others.erase(std::find(others.begin(), others.end(), record));
    ModalScript script;
    script.OnDialog(caption, [&](HWND d) {
      fill(d);
      Click(platform::GetDlgItem(d, button));
    });
    EXPECT_EQ(list.EditAt(nullptr, index), button == platform::IDOK);
    EXPECT_TRUE(script.AllMet());
    std::vector<const TDataObject*> expected = others;
    const std::size_t place = PlaceByBisection(others, *record, order);
    expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(place), record);
    EXPECT_EQ(RecordsOf(list), expected) << caption;
    EXPECT_EQ(index, static_cast<int>(place)) << caption;
    return record;
  }
  static std::function<void(HWND)> Names(std::string_view common, std::string_view last) {
    return [=](HWND d) {
      platform::SetDlgItemText(d, TPersonDialog::kCommonNameId, common);
      platform::SetDlgItemText(d, TPersonDialog::kLastId, last);
    };
  }

  platform::TApplication app{"Dialvex"};
  std::unique_ptr<TPhoneFile> book;
};

TEST_F(ListOrderEdits, AnEditedRecordGoesWhereTheBisectionPutsIt) {
  TDataList& persons = book->GetPersons();
  const int last = persons.Count() - 1;
  // Into ties: alike apart from case, then by id.
  const TDataObject* renamed = ExpectPlaced(persons, last, "Edit Existing Person", PersonOrder(), Names("jOHN", "sMITH"));
  EXPECT_EQ(renamed->GetText().str(), "jOHN sMITH");
  ExpectPlaced(persons, 0, "Edit Existing Person", PersonOrder(), Names("JOHN", "smith"));
  ExpectPlaced(persons, last / 2, "Edit Existing Person", PersonOrder(), Names("", ""));
  ExpectPlaced(persons, 3, "Edit Existing Person", PersonOrder(), Names("Eve", "\xE9TIENNE"));
  ExpectPlaced(book->GetAddresses(), 5, "Edit Existing Address", AddressOrder(), [](HWND d) {
    platform::SetDlgItemText(d, TAddressDialog::kStreetId, "1 main ST");
  });

  // Out of order (persons renamed, their couples not yet sorted again):
  // back where the same bisection puts them, after OK and after Cancel.
  ChangeEveryKey(*book);
  ExpectPlaced(persons, last / 2, "Edit Existing Person", PersonOrder(), Names("Bob", "[square"));
  TDataList& couples = book->GetMarriages();
  for (int i : {0, couples.Count() / 2, couples.Count() - 1})
    ExpectPlaced(couples, i, "Edit Existing Marriage", MarriageOrder(), [](HWND) {}, platform::IDCANCEL);
}

}  // namespace
