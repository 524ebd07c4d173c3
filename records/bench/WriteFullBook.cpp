// Writes a phone book of the full book's shape at a chosen size to a file,
// to open in the program and print (not part of the program):
//
//   build/records/write_full_book RECORDS BOOK.vdb
#include <cstdio>
#include <cstdlib>

#include "FullPhoneBook.h"
#include "platform/BufStream.h"

int main(int argc, char** argv) {
  const int records = argc == 3 ? std::atoi(argv[1]) : 0;
  if (records < 1 || records > kFullBookRecords) {
    std::fprintf(stderr, "usage: %s RECORDS(1-%d) BOOK.vdb\n", argv[0], kFullBookRecords);
    return 2;
  }
  StartFullPhoneBook();
  auto book = FullPhoneBook(records);
  platform::TBufStream s(argv[2], platform::stCreate, 4096);
  s.Put(book.get());
  s.Flush();
  return s.Status() == platform::stOk ? 0 : 1;
}
