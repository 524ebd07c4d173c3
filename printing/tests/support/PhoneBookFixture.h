// A small phone book built record by record for the printing tests, with
// the stream types and dates started once and a fixed date for the page
// header.
#pragma once

#include <initializer_list>
#include <string_view>

#include "records/PhoneFile.h"

class PhoneBookFixture {
  static bool Start();
  // Before the book: the stream types and dates come first.
  bool started_ = Start();

 public:
  PhoneBookFixture();

  // Each record goes into its list at once, its fields set first, so the
  // list's order holds.
  TZipCode& AddZip(std::int32_t zip, std::string_view city, std::string_view state);
  TAddress& AddAddress(std::string_view street, const TZipCode* zip = nullptr,
                       std::int32_t plus4 = 0, std::int16_t area = 617,
                       std::int16_t exchange = 555, std::int16_t number = 1234);
  // Links left out (nullptr) have no target.
  TPerson& AddPerson(std::string_view common, std::string_view last,
                     const TAddress* current = nullptr, const TAddress* work = nullptr,
                     const TAddress* parents = nullptr, const TAddress* extra = nullptr);
  TMarriage& AddMarriage(const TPerson* husband, const TPerson* wife, const TAddress* home,
                         std::initializer_list<const TPerson*> children = {});

  TPhoneFile book;
};

// A book of some pages with every kind of entry: households, persons at
// several addresses, a name too wide for its column, an address without a
// telephone number or ZIP code, ZIP+4 codes, streets of several lines.
void FillSampleBook(PhoneBookFixture& f);
