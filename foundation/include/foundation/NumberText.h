// The program's conversions of text to numbers, as its settings and number
// fields read them. Both accept the whole text or nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Leading spaces, an optional sign, then decimal digits, or "$" and
// hexadecimal digits; nothing may follow. Out of the 32-bit range: nothing.
std::optional<std::int32_t> ParseLong(std::string_view s);
// The same with decimal digits only: the reading of numbers that a user
// types into the records' fields, where "$10" is no number.
std::optional<std::int32_t> ParseDecimalLong(std::string_view s);

// Leading spaces (not tabs), an optional sign, digits with an optional "."
// and more digits (at least one character of these: "." alone is 0), then
// an optional exponent: "E" or "e" and a whole number as ParseLong reads it.
// Nothing may follow. A magnitude beyond the real type's range (about
// 1.7e38) is not a number; one too small for it reads as 0.
std::optional<double> ParseReal(std::string_view s);
