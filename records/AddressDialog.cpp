#include "records/AddressDialog.h"

#include "platform/Edit.h"
#include "dataframe/DataComboBox.h"
#include "platform/Validator.h"
#include "records/Address.h"

TAddressDialog::TAddressDialog(platform::TWindowsObject* parent, void* buf, TZipCodeConnection* zipLink)
    : TDialog(parent, kResourceId) {
  TransferBuffer = buf;
  auto* phone = MakeChild<platform::TEdit>(kPhoneId, 15);
  phone->SetValidator(std::make_unique<platform::TPXPictureValidator>("(###) ###-####", false));
  MakeChild<platform::TEdit>(kStreetId, 251);
  MakeChild<TDataComboBox>(kZipCodeId, 29, zipLink, false, true, 20004);
  auto* plus4 = MakeChild<platform::TEdit>(kPlus4Id, 5);
  plus4->SetValidator(std::make_unique<platform::TPXPictureValidator>("####", false));
}

std::unique_ptr<TDialog> TAddress::MakeDialog(TWindowsObject* parent, void* buf) {
  return std::make_unique<TAddressDialog>(parent, buf, &ZipCode);
}
