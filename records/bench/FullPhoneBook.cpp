/*
 * Builds a phone book of a chosen size with predictable contents and can save it to a file. ZIP
 * codes, addresses and persons are made in that order and their ids kept, so that later records,
 * marriages last, link to them by index. The order matters because addresses sort by their linked
 * ZIP code and marriages by the names of linked persons. StartFullPhoneBook goes first, as it sets
 * up the streams.
 */
#include "FullPhoneBook.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "appframe/FileWindow.h"
#include "platform/BufStream.h"
#include "platform/MessageBox.h"

void StartFullPhoneBook() {
  static bool started = [] {
    platform::MessageBoxProc = [](platform::HWND, std::string_view, std::string_view, unsigned) {
      return platform::IDOK;
    };
    InitPhoneBookStreams();
    return true;
  }();
  (void)started;
}

namespace {

// Zero-padded numbers, so the creation order is also each list's order and
// every insert goes at the end.
std::string Numbered(const char* prefix, int n) {
  char text[32];
  std::snprintf(text, sizeof text, "%s%05d", prefix, n);
  return text;
}

}  // namespace

std::unique_ptr<TPhoneFile> FullPhoneBook(int records) {
  // Rounds down: 5 records give 2 marriages, and person 4 is in no couple.
  const int marriages = records / 2;
  auto book = std::make_unique<TPhoneFile>();
  std::vector<TObjectId> zips, addresses, persons;
  for (int i = 0; i < records; ++i) {
    auto z = std::make_unique<TZipCode>();
    z->Zip = 10000 + i;
    z->City = Numbered("City ", i);
    z->State = "MA";
    // The id is taken here because z is empty once it has been moved into the list.
    zips.push_back(z->Id());
    if (book->GetZipCodes().Insert(std::move(z)) != nullptr) std::abort();
  }
  for (int i = 0; i < records; ++i) {
    auto a = std::make_unique<TAddress>();
    a->Street = Numbered("Main Street ", i) + "\r\nApartment 7";
    // Stays within four digits: record 12345 gets 2345, and record 10000 gets 0, which means no
    // add-on.
    a->Plus4 = i % 10000;
    a->AreaCode = 617;
    a->Exchange = 555;
    a->Number = static_cast<std::int16_t>(i % 10000);
    a->ZipCode.SetTargetId(zips[static_cast<std::size_t>(i)]);
    addresses.push_back(a->Id());
    if (book->GetAddresses().Insert(std::move(a)) != nullptr) std::abort();
  }
  // Wraps at the end, so the last person's Work link goes to address 0.
  auto address = [&](int i) { return addresses[static_cast<std::size_t>(i % records)]; };
  for (int i = 0; i < records; ++i) {
    auto p = std::make_unique<TPerson>();
    p->Title = "Mr";
    p->First = "Jonathan";
    p->CommonName = "Jon";
    p->Middle = "Quincy";
    p->Last = Numbered("Person", i);
    // Days stop at 28, which every month has: person 59 gets 4 December 1959.
    p->Birthday.SetDate(1950 + i % 50, 1 + i % 12, 1 + i % 28);
    p->Current.SetTargetId(address(i));
    p->Work.SetTargetId(address(i + 1));
    p->Parents.SetTargetId(address(i + 2));
    p->Extra.SetTargetId(address(i + 3));
    persons.push_back(p->Id());
    if (book->GetPersons().Insert(std::move(p)) != nullptr) std::abort();
  }
  for (int i = 0; i < marriages; ++i) {
    auto m = std::make_unique<TMarriage>();
    m->Husband.SetTargetId(persons[static_cast<std::size_t>(2 * i)]);
    m->Wife.SetTargetId(persons[static_cast<std::size_t>(2 * i + 1)]);
    m->Anniversary.SetDate(1980 + i % 40, 1 + i % 12, 1 + i % 28);
    m->Home.SetTargetId(address(2 * i));
    // Marriages share children: in a full book marriage 0 links persons 0 to 7 and marriage 1
    // persons 3 to 10.
    for (int c = 0; c < kChildren; ++c)
      m->Children[static_cast<std::size_t>(c)].SetTargetId(persons[static_cast<std::size_t>((3 * i + c) % records)]);
    if (book->GetMarriages().Insert(std::move(m)) != nullptr) std::abort();
  }
  return book;
}

bool SaveFullPhoneBook(const std::string& path, int records) {
  std::unique_ptr<TPhoneFile> book = FullPhoneBook(records);
  platform::TBufStream s(path, platform::stCreate, kDataFileBuffer);
  s.Put(book.get());
  // Flushed before the status is read, so that a failure to write the last buffered bytes counts.
  s.Flush();
  return s.Status() == platform::stOk;
}
