// Three-way compares on which every sort order and matching rule rests:
// -1 (first is smaller), 0 (equal), 1 (first is greater).
#pragma once

#include <cstdint>
#include <string_view>

int CompareResult(bool less, bool greater);
// Unsigned byte order; a proper beginning is smaller.
int CompareStr(std::string_view a, std::string_view b);
// The same with 'a'..'z' counted as 'A'..'Z', on the first 255 characters
// of each (the capacity of a string).
int CompareText(std::string_view a, std::string_view b);
int CompareLong(std::int32_t a, std::int32_t b);
