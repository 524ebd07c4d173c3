// What the main window's six views show of an open phone book: the lines of
// each view's list and its "Selected Data" text, built whole so that the
// window only moves them into its controls.
//
// Texts are Windows-1252. Every line of a "Selected Data" text is cut to 255
// characters and ends with CR LF; the text as a whole is never cut, so the
// birthday and anniversary calendars of a large book list every day.
#pragma once

#include <string>
#include <vector>

#include "platform/FixedString.h"

class TDataList;
class TPhoneFile;

// The selected index of the "Type of data" combo box.
enum TViewKind : int {
  vkPeople = 0,
  vkMarriages = 1,
  vkAddresses = 2,
  vkZipCodes = 3,
  vkBirthdays = 4,
  vkAnniversaries = 5,
};
inline constexpr int kViewKinds = 6;
// Birthdays and Anniversaries list no records: they walk the whole book.
inline constexpr bool IsCalendarView(int kind) { return kind == vkBirthdays || kind == vkAnniversaries; }

// The list that a kind shows and edits; nullptr for the two calendars and
// for an index that names no kind.
TDataList* ViewList(const TPhoneFile& book, int kind);

// The display text of every record of the kind's list, in list order;
// nothing for the calendars.
std::vector<platform::ShortString> ListTexts(const TPhoneFile& book, int kind);

// The "Selected Data" text: for People to ZipCodes the record at position
// of the kind's list (empty when the position is outside it), for Birthdays
// and Anniversaries every date of the year from January 1, within a day in
// list order. Dates are written in dateFormat.
std::string SelectedDataText(const TPhoneFile& book, int kind, int position, int dateFormat);

