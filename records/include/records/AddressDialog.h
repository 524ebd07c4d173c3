// The address's edit dialog (resource 12000): telephone number, street,
// the ZIP code link and the ZIP+4 add-on.
#pragma once

#include "appframe/HelpDialog.h"

class TZipCodeConnection;

class TAddressDialog : public THelpDialog {
 public:
  static constexpr int kResourceId = 12000;
  static constexpr std::uint32_t kHelpContext = 20000;
  static constexpr int kPhoneId = 13001;
  static constexpr int kStreetId = 13002;
  static constexpr int kZipCodeId = 13003;
  static constexpr int kPlus4Id = 13000;

  // buf: a TAddressRec; zipLink: the edited address's own link, which a
  // ZIP code typed into its box is linked through.
  TAddressDialog(platform::TWindowsObject* parent, void* buf, TZipCodeConnection* zipLink);
};
