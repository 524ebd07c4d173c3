/*
 * Builds phone books in memory for the tests and writes them to disk. The constructor adds ZIP
 * codes first, then addresses, persons and couples, so that the ids a record links to are already
 * known. The Add helpers hand back the new record's id for those links. A refused insertion is
 * reported as a test failure, but the building goes on.
 */
#include "FixtureBook.h"

#include <gtest/gtest.h>

#include "appframe/FileWindow.h"
#include "platform/BufStream.h"

void AddBirthdayCrowd(TPhoneFile& book) {
  for (int i = 0; i < 3000; ++i) {
    auto p = std::make_unique<TPerson>();
    p->CommonName = "Person";
    p->Last = std::to_string(10000 + i);
    // Days stay within 1 to 28, so the date exists in whatever month it falls. For i = 83 the year
    // is 1983, the month 12 - 11 = 1 and the day 28 - 27 = 1: Person 10083 is born on 1983/01/01.
    p->Birthday.SetDate(1900 + i % 100, 12 - i % 12, 28 - i % 28);
    EXPECT_EQ(book.GetPersons().Insert(std::move(p)), nullptr);
  }
}

FixtureBook::FixtureBook() {
  book = std::make_unique<TPhoneFile>();
  boston = AddZip(2134, "Boston", "MA");
  sunnyvale = AddZip(94086, "Sunnyvale Heights X", "CA");  // 19 characters: the field's size
  elm = AddAddress("12 Elm St\r\nApt 3", boston, 1234, 617, 555, 101);
  // The link leads to no record, so the address's text has no city line.
  oak = AddAddress("9 Oak Rd", kGone, 0, 0, 0, 0);
  mill = AddAddress(kLongStreet, boston, 0, 508, 555, 1212);
  pine = AddAddress("5 Pine Ave", sunnyvale, 0, 0, 0, 0);
  al = AddPerson("Dr", "Albert", "J", "Al", "Ash", 1964, 2, 29, {mill, 0, 0, 0});
  ann = AddPerson("Ms", "Annabel", "", "Ann", "Lee", 0, 0, 0, {0, 0, 0, 0});
  // One address under two links must be listed twice, and the fourth link finds nothing.
  bob = AddPerson("Mr", "Robert", "Q", "Bob", "Lee", 1960, 2, 29, {elm, elm, oak, kGone});
  // Month and day are set but the year is 0, which the views must treat as no date.
  cy = AddPerson("", "Cyrus", "", "Cy", "Moe", 0, 3, 1, {0, 0, 0, 0});
  dee = AddPerson("Mrs", "Deirdre", "", "Dee", "Ng", 1971, 2, 28, {0, 0, elm, 0});
  eve = AddPerson("Ms", "Eve", "", "Eve", "Ng", 1980, 3, 1, {0, 0, 0, 0});
  auto couple = std::make_unique<TMarriage>();
  couple->Husband.SetTargetId(bob);
  couple->Wife.SetTargetId(ann);
  couple->Anniversary.SetDate(1985, 6, 1);
  couple->Home.SetTargetId(elm);
  couple->Children[0].SetTargetId(cy);
  couple->Children[1].SetTargetId(kGone);
  // The gaps are deliberate: slot 1 leads to no record and slots 2 to 4 are left unset, so a view
  // that stopped at the first missing child would lose Dee.
  couple->Children[5].SetTargetId(dee);
  // The id is read before the move, which leaves couple null.
  lees = couple->Id();
  EXPECT_EQ(book->GetMarriages().Insert(std::move(couple)), nullptr);
  auto alone = std::make_unique<TMarriage>();
  alone->Husband.SetTargetId(dee);
  deeAlone = alone->Id();
  EXPECT_EQ(book->GetMarriages().Insert(std::move(alone)), nullptr);
}

TObjectId FixtureBook::AddZip(int zip, const char* city, const char* state) {
  auto z = std::make_unique<TZipCode>();
  z->Zip = zip;
  z->City = city;
  z->State = state;
  TObjectId id = z->Id();
  EXPECT_EQ(book->GetZipCodes().Insert(std::move(z)), nullptr);
  return id;
}

TObjectId FixtureBook::AddAddress(const char* street, TObjectId zip, int plus4, int area, int exchange,
                                  int number) {
  auto a = std::make_unique<TAddress>();
  a->Street = street;
  a->ZipCode.SetTargetId(zip);
  a->Plus4 = plus4;
  a->AreaCode = static_cast<std::int16_t>(area);
  a->Exchange = static_cast<std::int16_t>(exchange);
  a->Number = static_cast<std::int16_t>(number);
  TObjectId id = a->Id();
  EXPECT_EQ(book->GetAddresses().Insert(std::move(a)), nullptr);
  return id;
}

TObjectId FixtureBook::AddPerson(const char* title, const char* first, const char* middle, const char* common,
                                 const char* last, int year, int month, int day, std::array<TObjectId, 4> links) {
  auto p = std::make_unique<TPerson>();
  p->Title = title;
  p->First = first;
  p->Middle = middle;
  p->CommonName = common;
  p->Last = last;
  p->Birthday.SetDate(year, month, day);
  p->Current.SetTargetId(links[0]);
  p->Work.SetTargetId(links[1]);
  p->Parents.SetTargetId(links[2]);
  p->Extra.SetTargetId(links[3]);
  TObjectId id = p->Id();
  EXPECT_EQ(book->GetPersons().Insert(std::move(p)), nullptr);
  return id;
}

void SaveBook(TPhoneFile& book, const std::string& path) {
  platform::TBufStream s(path, platform::stCreate, kDataFileBuffer);
  s.Put(&book);
  // A buffered write may fail only when the buffer is written out, so the status is checked after
  // the flush.
  s.Flush();
  ASSERT_EQ(s.Status(), platform::stOk);
}

void FixtureBook::Save(const std::string& path) const { SaveBook(*book, path); }
