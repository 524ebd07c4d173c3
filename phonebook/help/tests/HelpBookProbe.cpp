// Prints the help book that the given help file name finds for this program
// where it stands, as the program's own help calls would find it.
#include <iostream>

#include "platform/Help.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::cout << platform::FindHelpBook(argv[1]) << '\n';
  return 0;
}
