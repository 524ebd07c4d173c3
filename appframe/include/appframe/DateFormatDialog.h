// The user's date format: the process-wide DateFormat, kept in the settings
// file under section "Options" (33), key "DateFormat" (43), and chosen in
// the "Date Format" dialog (resource 6400) from today's date in each of the
// 40 formats.
#pragma once

#include <cstdint>

#include "appframe/HelpControls.h"
#include "appframe/HelpDialog.h"

// Resource, control id and help contexts. Do not renumber: the dialog
// template and the help file refer to them.
inline constexpr int kDateFormatDialogId = 6400;
inline constexpr int kDateFormatList = 6401;
inline constexpr std::uint32_t kDateFormatHelp = 16306;
inline constexpr std::uint32_t kDateFormatListHelp = 16307;

// A stored format outside 0..39 (the settings file can be edited by hand)
// counts as the default, 13: no date text exists for it.
std::int16_t StoredDateFormat();

// DateFormat := the stored format. Once, at start, after InitDates.
void LoadDateFormat();

// Runs the dialog on the stored format. OK writes the chosen format to the
// settings file and makes it DateFormat, and returns true; Cancel changes
// nothing. The caller shows its dates again after OK.
bool ChooseDateFormat(platform::TWindowsObject* parent);

class TDateFormatDialog : public THelpDialog {
 public:
  // buffer: the format, which is also the index of its item; the caller's,
  // outliving the dialog.
  TDateFormatDialog(platform::TWindowsObject* parent, std::uint16_t* buffer);

  // Refreshes Today and lists it in the 40 formats, item F in format F.
  void SetupWindow() override;

  // Transfers its selection index as one word.
  THelpListBox* List;
};
