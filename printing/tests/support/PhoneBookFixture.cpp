/*
 * Builds a phone book in memory for tests, one record at a time. Each adding method sets the given
 * fields on a fresh record, moves it into the book's list of that kind and returns a reference to
 * the record, which the list then owns. Links are stored as ids, so a target record is added
 * before the records that point to it. The sample book is filled through the same methods.
 */
#include "PhoneBookFixture.h"

#include <stdexcept>

#include "foundation/Date.h"

namespace {

// The reference is taken before the move, since record is empty afterwards. A non-null result from
// Insert counts as a refusal, and the throw keeps a test from running on a book that lacks an
// entry.
template <typename Record>
Record& Keep(TDataList& list, std::unique_ptr<Record> record) {
  Record& kept = *record;
  if (list.Insert(std::move(record)) != nullptr) throw std::runtime_error("record not kept");
  return kept;
}

TObjectId IdOf(const TDataObject* record) { return record != nullptr ? record->Id() : NullId; }

}  // namespace

PhoneBookFixture::PhoneBookFixture() = default;

// Runs from the initializer of started_, before book is built. The static local sets up the
// streams once per process, while the date and its format are set again for each fixture, so a
// change made by one test does not reach the next.
bool PhoneBookFixture::Start() {
  static const bool streams = (InitPhoneBookStreams(), true);
  Today.SetDate(2027, 1, 1);
  DateFormat = DefaultDateFormat;
  return streams;
}

TZipCode& PhoneBookFixture::AddZip(std::int32_t zip, std::string_view city,
                                   std::string_view state) {
  auto z = std::make_unique<TZipCode>();
  z->Zip = zip;
  z->City = city;
  z->State = state;
  return Keep(book.GetZipCodes(), std::move(z));
}

TAddress& PhoneBookFixture::AddAddress(std::string_view street, const TZipCode* zip,
                                       std::int32_t plus4, std::int16_t area,
                                       std::int16_t exchange, std::int16_t number) {
  auto a = std::make_unique<TAddress>();
  a->Street = street;
  a->ZipCode.SetTargetId(IdOf(zip));
  a->Plus4 = plus4;
  a->AreaCode = area;
  a->Exchange = exchange;
  a->Number = number;
  return Keep(book.GetAddresses(), std::move(a));
}

// The common name also becomes the first name; title, middle name and birthday keep their initial
// values.
TPerson& PhoneBookFixture::AddPerson(std::string_view common, std::string_view last,
                                     const TAddress* current, const TAddress* work,
                                     const TAddress* parents, const TAddress* extra) {
  auto p = std::make_unique<TPerson>();
  p->CommonName = common;
  p->First = common;
  p->Last = last;
  p->Current.SetTargetId(IdOf(current));
  p->Work.SetTargetId(IdOf(work));
  p->Parents.SetTargetId(IdOf(parents));
  p->Extra.SetTargetId(IdOf(extra));
  return Keep(book.GetPersons(), std::move(p));
}

// Children fill the slots from the first, and a null child still uses one up. With more than
// eight, at() throws std::out_of_range.
TMarriage& PhoneBookFixture::AddMarriage(const TPerson* husband, const TPerson* wife,
                                         const TAddress* home,
                                         std::initializer_list<const TPerson*> children) {
  auto m = std::make_unique<TMarriage>();
  m->Husband.SetTargetId(IdOf(husband));
  m->Wife.SetTargetId(IdOf(wife));
  m->Home.SetTargetId(IdOf(home));
  std::size_t i = 0;
  for (const TPerson* child : children) m->Children.at(i++).SetTargetId(IdOf(child));
  return Keep(book.GetMarriages(), std::move(m));
}

void FillSampleBook(PhoneBookFixture& f) {
  TZipCode& boston = f.AddZip(2134, "Boston", "MA");
  TZipCode& cambridge = f.AddZip(2139, "Cambridge", "MA");
  TZipCode& springfield = f.AddZip(1103, "Springfield", "MA");
  TZipCode* zips[] = {&boston, &cambridge, &springfield};

  TAddress& smiths = f.AddAddress("14 Elm Street", &boston, 1234, 617, 555, 1200);
  TAddress& office = f.AddAddress("One Kendall Square\r\nBuilding 300, Suite 12", &cambridge, 0,
                                  617, 555, 9000);
  TAddress& farm = f.AddAddress("RR 2, Box 17", nullptr, 0, 0, 0, 0);
  TPerson& john = f.AddPerson("John", "Smith", &smiths, &office);
  TPerson& mary = f.AddPerson("Mary", "Smith", &smiths);
  TPerson& tim = f.AddPerson("Tim", "Smith", &smiths, nullptr, nullptr, &farm);
  f.AddMarriage(&john, &mary, &smiths, {&tim});
  f.AddPerson("Al", "Smithers", &office);
  TPerson& max = f.AddPerson("Maximilianus", "Wolfeschlegel", &farm, &office);
  TPerson& bea = f.AddPerson("Bartholomea", "Wolfeschlegel", &farm);
  TPerson& chris = f.AddPerson("Christophorus", "Wolfeschlegel");
  f.AddMarriage(&max, &bea, &farm, {&chris, &tim});

  static const char* const lasts[] = {"Adams",  "Baker",  "Clark",  "Davis", "Evans",
                                      "Foster", "Garcia", "Harris", "Irwin", "Jones",
                                      "King",   "Lopez",  "Miller", "Nolan", "Owens",
                                      "Parker", "Quinn",  "Reed",   "Stone", "Turner",
                                      "Underwood", "Vance", "Walker", "Young", "Zimmer"};
  static const char* const firsts[] = {"Alice", "Ben", "Carla"};
  int n = 0;
  for (const char* last : lasts) {
    for (const char* first : firsts) {
      ++n;
      // n runs from 1 to 75 and its remainders choose the case. For n = 20 the address gets
      // Springfield, add-on 4020 and area code 0, which PhoneText shows as all zeros, and the
      // person works at the office. For n = 21 it gets Boston, no add-on and area code 413.
      TAddress& a = f.AddAddress(std::to_string(n) + " " + last + " Road", zips[n % 3], n % 2 ? 0 : 4000 + n,
                                 static_cast<std::int16_t>(n % 5 ? 413 : 0), 555,
                                 static_cast<std::int16_t>(1000 + n));
      f.AddPerson(first, last, &a, n % 4 == 0 ? &office : nullptr);
    }
  }
}
