// The marriage's edit dialog (resource 12002): husband, wife, anniversary,
// home address and eight children.
#pragma once

#include <array>

#include "appframe/HelpDialog.h"

class TAddressConnection;
class TPersonConnection;

class TMarriageDialog : public THelpDialog {
 public:
  static constexpr int kResourceId = 12002;
  static constexpr std::uint32_t kHelpContext = 20015;
  static constexpr int kHusbandId = 13018;
  static constexpr int kWifeId = 13019;
  static constexpr int kAnniversaryId = 13008;
  static constexpr int kHomeId = 13017;
  static constexpr int kFirstChildId = 13009;  // to 13016

  // buf: a TMarriageRec; the links are the edited marriage's own.
  TMarriageDialog(platform::TWindowsObject* parent, void* buf, TPersonConnection* husband,
                  TPersonConnection* wife, std::array<TPersonConnection, 8>& children, TAddressConnection* home);
};
