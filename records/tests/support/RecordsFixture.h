// What the records' tests share: the stream types registered once per
// test program (as the program's start does), and byte fixtures written as
// hexadecimal text with blanks between the fields (StoredBytes.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "StoredBytes.h"
#include "records/PhoneFile.h"

// Dates, the data framework's and the phone book's stream types; once.
void RegisterAllStreamTypes();

// A string field of the given capacity holding text, as stored.
std::string HexField(std::string_view text, std::size_t capacity);

// The bytes of a phone book as saved.
Bytes SavedBytes(TPhoneFile& book);
// Reads bytes back as a phone book; status receives the stream's status.
std::unique_ptr<TPhoneFile> LoadBytes(const Bytes& bytes, std::int16_t* status = nullptr);

// Reads a file of test data (DIALVEX_TEST_DATA) whole.
Bytes ReadTestFile(const std::string& name);
