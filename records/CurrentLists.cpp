/*
 * Non-owning globals, null at start; person and address links resolve through theirs.
 */
#include "records/CurrentLists.h"

TPersonList* CurrentPersonList = nullptr;
TZipCodeList* CurrentZipCodeList = nullptr;
TAddressList* CurrentAddressList = nullptr;
TMarriageList* CurrentMarriageList = nullptr;
