#include "StateCodes.h"

namespace locadex {

// The 50 states in the alphabetical order of their full names, then DC, GU,
// PR and VI; a continuation slot follows each state with more than 1024
// city records.
constinit const TStateCode StateCodes[StateSlotCount] = {
    "AL", "AK", "AZ", "AR", "CA", "..", "CO", "CT", "DE", "FL",  //  0- 9
    "GA", "HI", "ID", "IL", "..", "IN", "IA", "KS", "KY", "..",  // 10-19
    "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT", "NE",  // 20-29
    "NV", "NH", "NJ", "NM", "NY", "..", "NC", "ND", "OH", "..",  // 30-39
    "OK", "OR", "PA", "..", "RI", "SC", "SD", "TN", "TX", "..",  // 40-49
    "UT", "VT", "VA", "WA", "WV", "WI", "WY", "DC", "GU", "PR",  // 50-59
    "VI",                                                        // 60
};

int FindState(const TStateCode& State) {
  for (int slot = StateSlotCount - 1; slot >= 0; --slot) {
    if (StateCodes[slot] == State) return slot;
  }
  return -1;
}

}  // namespace locadex
