// The 61 state slots of the ZIP index, in their fixed order. A slot number
// is stored in every index entry, so the order is part of the data format:
// never reorder. ".." marks a continuation slot, which holds the records
// from number 1024 on of the state in the slot before it.
#pragma once

#include "zipcodes/Locadex.h"

namespace locadex {

inline constexpr int StateSlotCount = 61;

extern const TStateCode StateCodes[StateSlotCount];

inline bool IsContinuationSlot(int Slot) {
  const TStateCode& code = StateCodes[Slot];
  return code.size() == 2 && code[0] == '.' && code[1] == '.';
}

// The slot whose code equals State exactly (case and length included),
// searched from slot 60 down; -1 when there is none. ".." finds slot 49.
int FindState(const TStateCode& State);

}  // namespace locadex
