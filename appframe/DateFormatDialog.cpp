#include "appframe/DateFormatDialog.h"

#include "foundation/Date.h"
#include "foundation/Settings.h"

std::int16_t StoredDateFormat() {
  std::int32_t format = ReadIniLong(sOptions, sDateFormatKey, DefaultDateFormat);
  if (format < 0 || format > 39) return DefaultDateFormat;
  return static_cast<std::int16_t>(format);
}

void LoadDateFormat() { DateFormat = StoredDateFormat(); }
