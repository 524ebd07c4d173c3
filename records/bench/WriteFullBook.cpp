// Writes a phone book of the full book's shape at a chosen size to a file,
// to open in the program and print (not part of the program):
//
//   build/records/write_full_book RECORDS BOOK.vdb
#include <cstdio>
#include <cstdlib>

#include "FullPhoneBook.h"

int main(int argc, char** argv) {
  const int records = argc == 3 ? std::atoi(argv[1]) : 0;
  if (records < 1 || records > kFullBookRecords) {
    std::fprintf(stderr, "usage: %s RECORDS(1-%d) BOOK.vdb\n", argv[0], kFullBookRecords);
    return 2;
  }
  StartFullPhoneBook();
  return SaveFullPhoneBook(argv[2], records) ? 0 : 1;
}
