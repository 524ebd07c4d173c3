// A small phone book holding the cases that the views get wrong: empty
// middle name and birthday, no addresses, a ZIP code link that finds
// nothing, February 29, year 0, one address linked twice by one person, a
// deleted child, a couple without wife and children, a street longer than
// a link box shows and a city that fills its field.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "records/PhoneFile.h"

inline constexpr TObjectId kGone = 424242;  // a record that is not there (deleted)
inline constexpr const char* kLongStreet =
    "1 Long Winding Road Past The Old Mill And Over The Hill To The Farm";

// Adds 3,000 persons "Person 10000" to "Person 12999" to the book, their
// birthdays spread over the year and the century: calendars far longer
// than 64K characters.
void AddBirthdayCrowd(TPhoneFile& book);

// Writes the book as a data file, as Save does.
void SaveBook(TPhoneFile& book, const std::string& path);

// Made once the stream types are registered (their registration clears
// the current lists).
struct FixtureBook {
  FixtureBook();
  // Writes the book as a data file.
  void Save(const std::string& path) const;

  // Its lists are the current ones until another book is made.
  std::unique_ptr<TPhoneFile> book;
  // ZIP codes, addresses, persons, couples.
  TObjectId boston, sunnyvale;
  TObjectId elm, oak, mill, pine;
  TObjectId al, ann, bob, cy, dee, eve;
  TObjectId lees, deeAlone;

 private:
  TObjectId AddZip(int zip, const char* city, const char* state);
  TObjectId AddAddress(const char* street, TObjectId zip, int plus4, int area, int exchange, int number);
  TObjectId AddPerson(const char* title, const char* first, const char* middle, const char* common,
                      const char* last, int year, int month, int day, std::array<TObjectId, 4> links);
};
