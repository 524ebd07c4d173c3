// A phone book at the lists' limits for the benchmarks: 16,380 persons, ZIP
// codes and addresses, each person with four address links and a birthday,
// 8,190 marriages with all ten person links and a home address.
#pragma once

#include <memory>
#include <string>

#include "records/PhoneFile.h"

inline constexpr int kFullBookRecords = 16380;
inline constexpr int kFullBookMarriages = 8190;

// The stream types and dates, and message boxes answered at once; once.
void StartFullPhoneBook();
// The same shape at a smaller size: records persons, ZIP codes and
// addresses and half as many marriages.
std::unique_ptr<TPhoneFile> FullPhoneBook(int records = kFullBookRecords);
// That book written to a file as the program saves one; false when the
// file could not be written.
bool SaveFullPhoneBook(const std::string& path, int records = kFullBookRecords);
