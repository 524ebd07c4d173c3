// The user's date format: the process-wide DateFormat, kept in the settings
// file under section "Options" (33), key "DateFormat" (43).
#pragma once

#include <cstdint>

// A stored format outside 0..39 (the settings file can be edited by hand)
// counts as the default, 13: no date text exists for it.
std::int16_t StoredDateFormat();

// DateFormat := the stored format. Once, at start, after InitDates.
void LoadDateFormat();
