// A phone book whose lists are full of ties, for the tests of the lists'
// order: names and streets alike apart from the case of a to z, couples of
// such persons, empty keys, the characters next to the letters ('@', '[',
// '`', '{'), bytes above 127, and ZIP codes of one number.
//
// The order the lists must keep is the one they had when every record was
// placed one at a time by bisection, comparing upper-cased copies of the
// two sort keys at every step (ZIP codes: their numbers), then the ids.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "records/PhoneFile.h"

std::unique_ptr<TPhoneFile> TiedBook();

// Renames the persons (last names handed round, some in other case) and
// renumbers the ZIP codes, so that every list is out of order until it is
// sorted again.
void ChangeEveryKey(TPhoneFile& book);

// -1, 0 or 1: two records of one list in the order it must keep.
using RecordOrder = std::function<int(const TDataObject&, const TDataObject&)>;
RecordOrder PersonOrder();
RecordOrder AddressOrder();
RecordOrder MarriageOrder();
RecordOrder ZipCodeOrder();

// The list's records in position order.
std::vector<const TDataObject*> RecordsOf(const TDataList& list);
// Where record goes among placed: the collection's bisection, step for
// step, by order.
std::size_t PlaceByBisection(const std::vector<const TDataObject*>& placed, const TDataObject& record,
                             const RecordOrder& order);
// The records placed one at a time, in the order given, each where the
// bisection puts it.
std::vector<const TDataObject*> PlacedOneByOne(const std::vector<const TDataObject*>& records,
                                               const RecordOrder& order);
