/*
 * Prepares the process for reading and writing phone books. The stream rebuilds objects from
 * registered type numbers, so this must run before a book is loaded or stored.
 */
#include "dataframe/RegisterDataObjects.h"
#include "foundation/Date.h"
#include "foundation/Stamps.h"
#include "platform/StreamRegistry.h"
#include "records/CurrentLists.h"
#include "records/PhoneFile.h"

void RegisterPhoneObjects() {
  // Starting over drops the pointers to current lists, so links find nothing until a list's
  // MakeCurrent runs again.
  CurrentPersonList = nullptr;
  CurrentZipCodeList = nullptr;
  CurrentAddressList = nullptr;
  CurrentMarriageList = nullptr;
  platform::RegisterType<TPerson>(kPersonType);
  platform::RegisterType<TZipCode>(kZipCodeType);
  platform::RegisterType<TAddress>(kAddressType);
  platform::RegisterType<TMarriage>(kMarriageType);
  platform::RegisterType<TPersonList>(kPersonListType);
  platform::RegisterType<TZipCodeList>(kZipCodeListType);
  platform::RegisterType<TAddressList>(kAddressListType);
  platform::RegisterType<TMarriageList>(kMarriageListType);
  platform::RegisterType<TPersonConnection>(kPersonConnectionType);
  platform::RegisterType<TZipCodeConnection>(kZipCodeConnectionType);
  platform::RegisterType<TAddressConnection>(kAddressConnectionType);
  platform::RegisterType<TPhoneFile>(kPhoneFileType);
}

// Stamps and dates are set up first, then the general data types, then the phone book's own.
void InitPhoneBookStreams() {
  InitStamps();
  InitDates();
  RegisterDataObjects();
  RegisterPhoneObjects();
}
