// The ZIP code's edit dialog (resource 12004): city, state and ZIP code,
// and the Lookup button that asks the ZIP code library for the city and
// state of a ZIP code, or for the lowest ZIP code of a city and state.
#pragma once

#include "appframe/HelpDialog.h"
#include "appframe/HelpControls.h"

class TZipCodeDialog : public THelpDialog {
 public:
  static constexpr int kResourceId = 12004;
  static constexpr std::uint32_t kHelpContext = 20047;
  static constexpr int kLookupId = 155;
  static constexpr int kCityId = 13030;
  static constexpr int kStateId = 13031;
  static constexpr int kZipId = 13032;

  // buf: a TZipCodeRec.
  TZipCodeDialog(platform::TWindowsObject* parent, void* buf);

  // The Lookup button: only the edits change; the record takes them on OK.
  void Lookup(platform::TMessage& message);

 private:
  THelpEdit* city_;
  THelpEdit* state_;
  THelpEdit* zip_;
};
