/*
 * Turns persons, marriages or a whole phone file into entries of a phone-book list. A person gives
 * up to four entries, one for each kind of address held. A marriage with a home address gives one
 * joint entry, which replaces the members' own entries at that address.
 */
#include "printing/AddToPhoneBook.h"

#include <memory>

#include "foundation/TextUtil.h"
#include "printing/PhoneBookList.h"
#include "records/Marriage.h"
#include "records/Person.h"
#include "records/PhoneFile.h"

namespace {

// The list takes over the new entry. The flag is true for one person's entry, false for the joint
// one of a marriage.
void AddEntry(TPhoneBookList& list, const TPerson& person, const TAddress& address,
              std::string_view label) {
  (void)list.Insert(std::make_unique<TPhoneBookEntry>(person.Last, person.CommonName, address,
                                                      true, label));
}

}  // namespace

void AddToPhoneBook(const TPerson& person, TPhoneBookList& list) {
  const TAddress* current = person.Current.GetAddress();
  if (current != nullptr) AddEntry(list, person, *current, "Current");
  if (const TAddress* work = person.Work.GetAddress()) AddEntry(list, person, *work, "Work");
  // Someone living with their parents has the same address Id twice and gets the "Current" entry
  // only.
  if (const TAddress* parents = person.Parents.GetAddress();
      parents != nullptr && (current == nullptr || current->Id() != parents->Id()))
    AddEntry(list, person, *parents, "Parents");
  if (const TAddress* extra = person.Extra.GetAddress()) AddEntry(list, person, *extra, "Extra");
}

void AddToPhoneBook(const TPersonList& persons, TPhoneBookList& list) {
  persons.ForEach([&list](const platform::TStreamable* item) {
    AddToPhoneBook(*static_cast<const TPerson*>(item), list);
  });
}

void AddToPhoneBook(const TMarriage& marriage, TPhoneBookList& list) {
  const TAddress* home = marriage.Home.GetAddress();
  // Without a home the members' own entries stay untouched.
  if (home == nullptr) return;
  const TPerson* members[2 + kChildren];
  members[0] = marriage.Husband.GetPerson();
  members[1] = marriage.Wife.GetPerson();
  for (int i = 0; i < kChildren; ++i) members[2 + i] = marriage.Children[i].GetPerson();

  for (const TPerson* member : members)
    if (member != nullptr) list.RemoveEntry(member->Last, member->CommonName, *home);

  platform::ShortString last, names;
  for (const TPerson* member : members) {
    if (member == nullptr) continue;
    // The first member with a last name supplies it, the husband being asked first.
    if (last.empty()) last = member->Last;
    if (!names.empty()) names += ", ";
    names += member->CommonName.view();
  }
  // The last comma becomes an ampersand. In "Ann, Bob, Cy" it is at position 9, counted from 1:
  // the first 8 characters stay, the space after it is skipped, and "Ann, Bob & Cy" results.
  if (const int comma = LastPos(",", names); comma > 0) {
    platform::ShortString joined(names.view().substr(0, comma - 1));
    joined += " & ";
    joined += names.view().substr(static_cast<std::size_t>(comma) + 1);
    names = joined;
  }
  (void)list.Insert(std::make_unique<TPhoneBookEntry>(last, names, *home, false, "Home"));
}

void AddToPhoneBook(const TMarriageList& marriages, TPhoneBookList& list) {
  marriages.ForEach([&list](const platform::TStreamable* item) {
    AddToPhoneBook(*static_cast<const TMarriage*>(item), list);
  });
}

// Persons go first, because a marriage can only remove entries already in the list.
void AddToPhoneBook(const TPhoneFile& book, TPhoneBookList& list) {
  AddToPhoneBook(book.GetPersons(), list);
  AddToPhoneBook(book.GetMarriages(), list);
}
