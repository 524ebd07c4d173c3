// The lists against which the links of each kind resolve: those of the
// phone book that was made or loaded last. Only a list's MakeCurrent sets
// its kind's reference; a list that is disposed while it is current clears
// it, so a link never reaches a list that no longer exists.
#pragma once

class TPersonList;
class TZipCodeList;
class TAddressList;
class TMarriageList;

extern TPersonList* CurrentPersonList;
extern TZipCodeList* CurrentZipCodeList;
extern TAddressList* CurrentAddressList;
extern TMarriageList* CurrentMarriageList;  // no link refers to marriages
