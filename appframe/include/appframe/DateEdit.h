// The date field of a dialog. Dates are never typed: the field shows its
// date in the user's format (DateFormat), and any character typed into it
// or a click on it opens the calendar ("Date Entry"), whose OK gives the
// field its new date. The field's value is its TDate, never its text; the
// owning dialog moves it in and out through a TDateRec in its transfer
// buffer.
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/Date.h"
#include "appframe/HelpControls.h"
#include "platform/FixedString.h"

class TDateEdit : public THelpEdit {
 public:
  // The longest date text, 'September 27, 1995 (Wednesday)', has 30
  // characters.
  static constexpr int kTextLen = 30;

  // allowUnknown: whether the calendar may be closed without a day. title:
  // the calendar's caption, empty to keep "Date Entry".
  TDateEdit(platform::TWindowsObject* parent, int resourceId, bool allowUnknown, std::uint32_t helpContext,
            std::string_view title);

  // A TDateRec (6 bytes). Get: the date, Empty 1 when it is empty. Set: the
  // record's year, month and day through the date's setters (Empty is not
  // consulted; an empty record holds zeros); then the date is shown.
  std::uint16_t Transfer(void* data, platform::TransferFlag flag) override;

  // Runs the calendar on the field's date; OK gives the field the chosen
  // date, or empties it when the date was marked unknown.
  void ChooseDate();

  void WMChar(platform::TMessage& message);
  void WMLButtonDown(platform::TMessage& message);

  const TDate& GetDate() const { return date_; }
  bool AllowsUnknown() const { return allowUnknown_; }
  std::string_view Title() const { return title_.view(); }

 private:
  void ShowDate();

  TDate date_;
  bool allowUnknown_;
  platform::FixedString<255> title_;
};
