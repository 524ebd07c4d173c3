/*
 * Parses and formats the short texts that records share for their fields and keys.
 */
#include "TransferText.h"

#include <string>

#include "foundation/NumberText.h"

std::string_view SkipSpaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

std::int32_t FieldNumber(std::string_view text) { return ParseDecimalLong(text).value_or(0); }

platform::ShortString RightAlignedZip(std::int32_t n) {
  std::string digits = std::to_string(n);
  // 2134 gets one leading space, so shorter numbers line up with five-digit ones.
  if (digits.size() < 5) digits.insert(0, 5 - digits.size(), ' ');
  return platform::ShortString(digits);
}
