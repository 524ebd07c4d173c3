/*
 * FindLowestZip reads city tables through these pointers, null until InitCityTables runs.
 */
#include "ZipDatabase.h"
#include "ZipTables.h"

namespace locadex {

const TPackedCity* CityTables[StateSlotCount];

void InitCityTables() {
  for (int s = 0; s < StateSlotCount; ++s) CityTables[s] = CityTableBlocks[s];
}

}  // namespace locadex
