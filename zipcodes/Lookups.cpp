// The two exported lookups. Neither keeps state or allocates; every buffer
// is the caller's.
#include <algorithm>

#include "zipcodes/Locadex.h"
#include "foundation/TextUtil.h"
#include "StateCodes.h"
#include "ZipDatabase.h"
#include "ZipSearch.h"
#include "ZipTables.h"

using namespace locadex;

extern "C" void LOOKUPCITYSTATE(std::int32_t Zip, TCityName* City, TStateCode* State) {
  if (City == nullptr || State == nullptr) return;
  TZipEntry entry = Zip < 0 || Zip > HighestZip ? NoZipEntry : ZipIndex[ZipBlock(Zip)][ZipOffset(Zip)];
  if (entry == NoZipEntry) {
    *City = "?";
    *State = "?";
    return;
  }
  // Unpacking the record would cost several times the rest of the lookup,
  // so the generator unpacked every record once; the entry's slot bits lead
  // to what SplitZipEntry, UnpackCity and StateCodes would give.
  const TEntrySlot& slot = EntrySlots[entry >> SlotShift];
  *City = slot.Names[entry & RecordMask];
  *State = slot.State;
}

namespace {

// The caller's length byte is not trusted to be within the buffer.
template <std::size_t N>
FixedString<N> CopyOf(const FixedString<N>& s) {
  return FixedString<N>(std::string_view(s.data(), std::min(s.size(), N)));
}

}  // namespace

extern "C" void LOOKUPZIPCODE(const TCityName* City, const TStateCode* State, std::int32_t* Zip) {
  if (City == nullptr || State == nullptr || Zip == nullptr) return;
  TPackedCity key;
  PackCity(CopyOf(*City), key);
  *Zip = FindLowestZip(key, FindState(UpperStr(CopyOf(*State))));
}
