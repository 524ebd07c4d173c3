// A phone book at the lists' limits, for the benchmarks: 16,380 persons,
// ZIP codes and addresses, each person with four address links and a
// birthday, 8,190 marriages with all ten person links, a home address and
// an anniversary (about 8 MB on disk).
#pragma once

#include <memory>

#include "records/PhoneFile.h"

inline constexpr int kFullBookRecords = 16380;
inline constexpr int kFullBookMarriages = 8190;

// The stream types, and message boxes answered at once; once per program.
void StartFullPhoneBookStreams();

// Creation order is also each list's order, so every insert goes at the end.
std::unique_ptr<TPhoneFile> FullPhoneBook();
