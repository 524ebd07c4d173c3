/*
 * Lays out the marriage dialog: link boxes for the couple, home and children, and a date field
 * between them. The controls are made in the order in which TMarriage::GetData fills the transfer
 * record.
 */
#include "records/MarriageDialog.h"

#include "appframe/DateEdit.h"
#include "dataframe/DataComboBox.h"
#include "foundation/ResText.h"
#include "records/Marriage.h"

namespace {

constexpr std::uint16_t kAnniversaryTitleId = 16421;  // "Anniversary"
constexpr std::uint32_t kChildHelp = 20017;

}  // namespace

TMarriageDialog::TMarriageDialog(platform::TWindowsObject* parent, void* buf, TPersonConnection* husband,
                                 TPersonConnection* wife, std::array<TPersonConnection, 8>& children,
                                 TAddressConnection* home)
    : THelpDialog(parent, kResourceId, kHelpContext) {
  TransferBuffer = buf;
  MakeChild<TDataComboBox>(kHusbandId, 42, husband, true, true, 20019);
  MakeChild<TDataComboBox>(kWifeId, 42, wife, true, true, 20020);
  MakeChild<TDateEdit>(kAnniversaryId, true, 20016, LoadResStr(kAnniversaryTitleId).view());
  MakeChild<TDataComboBox>(kHomeId, 29, home, true, true, 20018);
  // Child boxes use consecutive control ids, from kFirstChildId to kFirstChildId + 7, so the
  // dialog resource must number them without gaps.
  for (std::size_t i = 0; i < children.size(); ++i)
    MakeChild<TDataComboBox>(kFirstChildId + static_cast<int>(i), 42, &children[i], true, true, kChildHelp);
}

// The boxes get pointers to this record's own links, so the marriage must outlive the dialog.
std::unique_ptr<TDialog> TMarriage::MakeDialog(TWindowsObject* parent, void* buf) {
  return std::make_unique<TMarriageDialog>(parent, buf, &Husband, &Wife, Children, &Home);
}
