// Byte fixtures for the stored forms: written as hexadecimal text with
// blanks between the fields, and compared as such, so a failure shows
// where the bytes part.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/MemoryStream.h"
#include "platform/Stream.h"

using Bytes = std::vector<std::uint8_t>;

// "01 2A000000" -> {0x01, 0x2A, 0, 0, 0}; blanks are ignored.
Bytes Hex(std::string_view text);
// The bytes as two-digit upper-case pairs without blanks.
std::string HexOf(const Bytes& bytes);

// What Put writes for object (its type number and body).
Bytes PutBytes(platform::TStreamable* object);
// What Store writes for object (its body alone).
Bytes StoreBytes(platform::TStreamable& object);
