/*
 * Lays out the person dialog: name fields, the birthday and four address boxes. The controls are
 * made in the order in which TPerson::GetData fills the transfer record, and the caller's buffer
 * is attached before any of them exists.
 */
#include "records/PersonDialog.h"

#include "appframe/DateEdit.h"
#include "appframe/HelpControls.h"
#include "dataframe/DataComboBox.h"
#include "foundation/ResText.h"
#include "records/Person.h"

namespace {

constexpr std::uint16_t kBirthdayTitleId = 16420;  // "Birthday"

}  // namespace

TPersonDialog::TPersonDialog(platform::TWindowsObject* parent, void* buf, TAddressConnection* current,
                             TAddressConnection* work, TAddressConnection* parents, TAddressConnection* extra)
    : THelpDialog(parent, kResourceId, kHelpContext) {
  // Only the pointer is kept, so the buffer must stay valid as long as the dialog uses it.
  TransferBuffer = buf;
  MakeChild<THelpEdit>(kTitleId, 3, 20035);
  MakeChild<THelpEdit>(kFirstId, 16, 20031);
  MakeChild<THelpEdit>(kMiddleId, 16, 20033);
  MakeChild<THelpEdit>(kLastId, 26, 20032);
  MakeChild<THelpEdit>(kCommonNameId, 16, 20028);
  MakeChild<TDateEdit>(kBirthdayId, true, 20027, LoadResStr(kBirthdayTitleId).view());
  MakeChild<TDataComboBox>(kCurrentId, 29, current, true, true, 20029);
  MakeChild<TDataComboBox>(kWorkId, 29, work, true, true, 20036);
  MakeChild<TDataComboBox>(kParentsId, 29, parents, true, true, 20034);
  MakeChild<TDataComboBox>(kExtraId, 29, extra, true, true, 20030);
}

// Each address box gets a pointer to one of this person's own links, so the person must outlive
// the dialog.
std::unique_ptr<TDialog> TPerson::MakeDialog(TWindowsObject* parent, void* buf) {
  return std::make_unique<TPersonDialog>(parent, buf, &Current, &Work, &Parents, &Extra);
}
