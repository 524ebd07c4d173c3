// One line of the printed phone book: a name, the address printed with its
// telephone number, and a label saying which of the person's addresses it
// is ("Current", "Work", "Parents", "Extra"), or "Home" for a household.
#pragma once

#include <string_view>

#include "platform/FixedString.h"

class TAddress;

struct TPhoneBookEntry {
  TPhoneBookEntry(std::string_view last, std::string_view first, const TAddress& address,
                  bool isPerson, std::string_view label)
      : First(first), Last(last), Address(&address), IsPerson(isPerson), Label(label) {}

  // A person's common name, or the joined common names of a household.
  platform::ShortString First;
  // The name the entry is sorted and headed under.
  platform::ShortString Last;
  // Belongs to the phone book's address list, not to the entry.
  const TAddress* Address;
  bool IsPerson;
  platform::ShortString Label;
};
