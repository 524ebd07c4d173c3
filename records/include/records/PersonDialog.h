// The person's edit dialog (resource 12003): title and names, the
// birthday, and the four address links.
#pragma once

#include "appframe/HelpDialog.h"

class TAddressConnection;

class TPersonDialog : public THelpDialog {
 public:
  static constexpr int kResourceId = 12003;
  static constexpr std::uint32_t kHelpContext = 20026;
  static constexpr int kTitleId = 13028;
  static constexpr int kFirstId = 13024;
  static constexpr int kMiddleId = 13026;
  static constexpr int kLastId = 13025;
  static constexpr int kCommonNameId = 13021;
  static constexpr int kBirthdayId = 13020;
  static constexpr int kCurrentId = 13022;
  static constexpr int kWorkId = 13029;
  static constexpr int kParentsId = 13027;
  static constexpr int kExtraId = 13023;

  // buf: a TPersonRec; the links are the edited person's own.
  TPersonDialog(platform::TWindowsObject* parent, void* buf, TAddressConnection* current,
                TAddressConnection* work, TAddressConnection* parents, TAddressConnection* extra);
};
