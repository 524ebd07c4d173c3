// How the entries of the printed phone book come from the records: one
// entry per address of each person, then one household entry per marriage
// with a home address, in place of its members' own entries there. Persons
// go in first: a household removes entries that must already be there.
#pragma once

class TMarriage;
class TMarriageList;
class TPerson;
class TPersonList;
class TPhoneBookList;
class TPhoneFile;

// The person's current, work, parents' and extra addresses, each that
// resolves; the parents' address not when it is the current one.
void AddToPhoneBook(const TPerson& person, TPhoneBookList& list);
// Every person, in the list's order.
void AddToPhoneBook(const TPersonList& persons, TPhoneBookList& list);
// With a home address: each member's first entry there gives way to one
// "Home" entry under the last name of the first member who has one, its
// names joined as "John, Mary & Tim". Without one, nothing.
void AddToPhoneBook(const TMarriage& marriage, TPhoneBookList& list);
// Every marriage, in the list's order.
void AddToPhoneBook(const TMarriageList& marriages, TPhoneBookList& list);
// The whole book: its persons, then its marriages.
void AddToPhoneBook(const TPhoneFile& book, TPhoneBookList& list);
