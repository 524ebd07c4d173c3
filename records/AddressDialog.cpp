/*
 * Lays out the address dialog, whose controls are made in the order in which TAddress::GetData
 * fills the transfer record.
 */
#include "records/AddressDialog.h"

#include "appframe/HelpControls.h"
#include "dataframe/DataComboBox.h"
#include "platform/Validator.h"
#include "records/Address.h"

TAddressDialog::TAddressDialog(platform::TWindowsObject* parent, void* buf, TZipCodeConnection* zipLink)
    : THelpDialog(parent, kResourceId, kHelpContext) {
  TransferBuffer = buf;
  // The length 15 is the picture's 14 characters plus one.
  auto* phone = MakeChild<THelpEdit>(kPhoneId, 15, 20002);
  phone->SetValidator(std::make_unique<platform::TPXPictureValidator>("(###) ###-####", false));
  MakeChild<THelpEdit>(kStreetId, 251, 20003);
  MakeChild<TDataComboBox>(kZipCodeId, 29, zipLink, false, true, 20004);
  auto* plus4 = MakeChild<THelpEdit>(kPlus4Id, 5, 20001);
  plus4->SetValidator(std::make_unique<platform::TPXPictureValidator>("####", false));
}

// The ZIP code box gets a pointer to this record's own link, so the record must outlive the
// dialog.
std::unique_ptr<TDialog> TAddress::MakeDialog(TWindowsObject* parent, void* buf) {
  return std::make_unique<TAddressDialog>(parent, buf, &ZipCode);
}
