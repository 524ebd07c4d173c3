// Text inside the system is single-byte Windows-1252, as the data files hold
// it. These convert at the edge where text meets the toolkit (UTF-8).
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character in Windows-1252;
// they map to the C1 control code of the same value, so every byte survives
// a round trip.
std::string Cp1252ToUtf8(std::string_view bytes);

// Characters with no Windows-1252 form become '?'. Malformed UTF-8 sequences
// become '?' one byte at a time.
std::string Utf8ToCp1252(std::string_view utf8);

// The Unicode code point of one Windows-1252 byte.
char32_t Cp1252ToCodePoint(unsigned char byte);

// A byte that stands for a control code, not a character: the C0 codes
// (NUL to 0x1F), DEL, and the five bytes that keep their C1 code.
bool IsControlCode(char byte);

}  // namespace platform
