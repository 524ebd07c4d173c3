// The library's start and exit. The tables are set up once, when the system
// loader maps the library, before any program can call a lookup; nothing
// here can fail.
#include "zipcodes/Locadex.h"
#include "ZipTables.h"

namespace locadex {

void InitZipTables() {
  InitZipIndex();
  InitCityTables();
}

namespace {

__attribute__((constructor)) void ZipLibraryMain() { InitZipTables(); }

}  // namespace
}  // namespace locadex

extern "C" std::int16_t WEP(std::uint16_t /*ExitType*/) { return 1; }
