// The entries of the printed phone book: which addresses of a person give
// entries, how a household replaces its members' entries at its home, and
// the order and repeats of the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/AddToPhoneBook.h"
#include "printing/PhoneBookList.h"
#include "records/Address.h"
#include "support/PhoneBookFixture.h"

namespace {

// "Last|First|Label|street" per entry, in list order.
std::vector<std::string> Lines(const TPhoneBookList& list) {
  // Keeps the list's order and the letters' case, so a comparison checks the sorting, the dropped
  // repeats and the spelling together.
  std::vector<std::string> lines;
  for (const auto& e : list)
    lines.push_back(e->Last.str() + "|" + e->First.str() + "|" + e->Label.str() + "|" +
                    e->Address->Street.str());
  return lines;
}

// Tests add people and marriages to the fixture's book and compare what Built makes of it. The
// three addresses are shared by the tests; two people live together when they are given the same
// one.
class PhoneBookEntries : public ::testing::Test {
 protected:
  std::vector<std::string> Built() {
    // A new list for each call, filled from the whole book, persons and marriages both.
    TPhoneBookList list;
    AddToPhoneBook(f.book, list);
    return Lines(list);
  }
  // Must stay the first member: members are initialised in the order of their declaration, and the
  // three addresses below are made by it.
  PhoneBookFixture f;
  TAddress& home = f.AddAddress("1 Elm St");
  TAddress& office = f.AddAddress("2 Main St");
  TAddress& farm = f.AddAddress("3 Farm Rd");
};

TEST_F(PhoneBookEntries, APersonHasOneEntryPerAddressThatResolves) {
  TAddress gone;  // never in the address list: its link finds nothing
  // The addresses are given in the order current, work, parents', extra. The fourth does not
  // resolve, so Ann has three entries and none labelled Extra.
  f.AddPerson("Ann", "Avery", &home, &office, &farm, &gone);
  // The parents' address gives no entry when it is the current one, but work and extra addresses
  // equal to it keep theirs, so four links give three entries.
  f.AddPerson("Bob", "Brown", &home, &home, &home, &home);  // parents' is the current one
  f.AddPerson("Cy", "Cole", nullptr, nullptr, &farm);       // parents' alone still counts
  f.AddPerson("Di", "Dunn");                                // no address: no entry
  // One person's entries follow each other by label: Current, Extra, Parents, Work.
  EXPECT_EQ(Built(), (std::vector<std::string>{
                         "Avery|Ann|Current|1 Elm St",
                         "Avery|Ann|Parents|3 Farm Rd",
                         "Avery|Ann|Work|2 Main St",
                         "Brown|Bob|Current|1 Elm St",
                         "Brown|Bob|Extra|1 Elm St",
                         "Brown|Bob|Work|1 Elm St",
                         "Cole|Cy|Parents|3 Farm Rd",
                     }));
}

TEST_F(PhoneBookEntries, AHouseholdReplacesItsMembersEntriesAtHome) {
  TPerson& john = f.AddPerson("John", "Smith", &home);
  TPerson& mary = f.AddPerson("Mary", "Smith", &home);
  TPerson& tim = f.AddPerson("Tim", "Smith", &home, &office);
  // The three Current entries at home give way to one for the household, with the names joined by
  // commas and an ampersand before the last. Tim's work entry is at another address and stays.
  f.AddMarriage(&john, &mary, &home, {&tim});
  EXPECT_EQ(Built(), (std::vector<std::string>{
                         "Smith|John, Mary & Tim|Home|1 Elm St",
                         "Smith|Tim|Work|2 Main St",  // not at home: kept
                     }));
}

TEST_F(PhoneBookEntries, HouseholdNamesAndLastName) {
  // Each case switches the husband, the wife and one child on or off. The three have different
  // last names, so the entry shows whose name was taken: the husband's, then the wife's, then the
  // child's.
  struct Case {
    const char* name;
    bool husband, wife, child;
    const char* entry;
  } cases[] = {
      {"a couple", true, true, false, "Smith|John & Mary|Home|1 Elm St"},
      {"no husband: the wife's last name", false, true, true, "Jones|Mary & Tim|Home|1 Elm St"},
      {"a child alone", false, false, true, "Brown|Tim|Home|1 Elm St"},
      {"no member", false, false, false, "||Home|1 Elm St"},
  };
  for (const Case& c : cases) {
    // A new book for each case, so that earlier marriages do not add entries.
    PhoneBookFixture g;
    TAddress& at = g.AddAddress("1 Elm St");
    TPerson& john = g.AddPerson("John", "Smith");
    TPerson& mary = g.AddPerson("Mary", "Jones");
    TPerson& tim = g.AddPerson("Tim", "Brown");
    // A member left out is passed as a null link, the child too, as a list holding one null. With
    // no member at all the household still has an entry, with both names empty.
    g.AddMarriage(c.husband ? &john : nullptr, c.wife ? &mary : nullptr, &at,
                  {c.child ? &tim : nullptr});
    TPhoneBookList list;
    // The marriages alone are added here, without the persons, so the list holds just the
    // household's entry.
    AddToPhoneBook(g.book.GetMarriages(), list);
    EXPECT_EQ(Lines(list), std::vector<std::string>{c.entry}) << c.name;
  }
}

TEST_F(PhoneBookEntries, TheLastNameComesFromTheFirstMemberWhoHasOne) {
  TPerson& nameless = f.AddPerson("Kit", "");
  TPerson& tim = f.AddPerson("Tim", "Brown");
  // The wife has no last name and the first child is a null link. Both are passed over in the
  // search for a last name, which ends at Tim, yet Kit's first name is still printed.
  f.AddMarriage(nullptr, &nameless, &home, {nullptr, &tim});
  EXPECT_EQ(Built(), std::vector<std::string>{"Brown|Kit & Tim|Home|1 Elm St"});
}

TEST_F(PhoneBookEntries, WithoutAHomeTheMembersKeepTheirEntries) {
  TPerson& john = f.AddPerson("John", "Smith", &home);
  TPerson& mary = f.AddPerson("Mary", "Smith", &home);
  // With no address for the household there is nothing to replace the members' entries with, so
  // both stay.
  f.AddMarriage(&john, &mary, nullptr);
  EXPECT_EQ(Built(), (std::vector<std::string>{"Smith|John|Current|1 Elm St",
                                               "Smith|Mary|Current|1 Elm St"}));
}

TEST_F(PhoneBookEntries, EachMemberGivesUpOneEntryAtHomeTheFirstInOrder) {
  // Mary lives elsewhere but works at home; John has two entries at home.
  TPerson& john = f.AddPerson("John", "Smith", &home, &home);
  TPerson& mary = f.AddPerson("Mary", "Smith", &office, &home);
  // John's entries at home are Current and Work; the first in list order, Current, goes and Work
  // stays. Mary's one entry at home is Work, so that one goes and her Current entry at the office
  // stays.
  f.AddMarriage(&john, &mary, &home);
  EXPECT_EQ(Built(), (std::vector<std::string>{
                         "Smith|John|Work|1 Elm St",
                         "Smith|John & Mary|Home|1 Elm St",
                         "Smith|Mary|Current|2 Main St",
                     }));
}

TEST_F(PhoneBookEntries, RemovingNeedsTheExactNames) {
  TPerson& john = f.AddPerson("John", "Smith", &home);
  f.AddPerson("john", "SMITH", &office);
  TPhoneBookList list;
  // Persons alone, so that the list holds one entry for each of the two.
  AddToPhoneBook(f.book.GetPersons(), list);
  list.RemoveEntry("john", "Smith", home);  // case counts
  list.RemoveEntry("Smith", "John", office);  // another address
  EXPECT_EQ(list.Count(), 2);
  // The last name is given first, then the common name, as the person's record spells them. The
  // entry at the other address is left in place.
  list.RemoveEntry(john.Last, john.CommonName, home);
  EXPECT_EQ(Lines(list), std::vector<std::string>{"SMITH|john|Current|2 Main St"});
}

TEST_F(PhoneBookEntries, OrderIsByLastNameThenFirstNameThenLabel) {
  f.AddPerson("Al", "Smithers", &home);
  f.AddPerson("Zed", "Smith", &home);
  f.AddPerson("ann", "smith", &office);
  f.AddPerson("Bea", "Smith", nullptr, &home);
  // Differs from the Bea above in address and label, so both are kept, and Current comes before
  // Work. The next line repeats last name, first name, label and address, so seven people give six
  // entries.
  f.AddPerson("Bea", "Smith", &farm);  // a second Bea Smith, elsewhere
  f.AddPerson("Bea", "Smith", &farm);  // the same entry again: dropped
  f.AddPerson("Joe", "", &home);
  // An empty last name sorts first, and Smith comes before Smithers because a shorter name goes
  // before a longer one that begins with it.
  EXPECT_EQ(Built(), (std::vector<std::string>{
                         "|Joe|Current|1 Elm St",
                         "smith|ann|Current|2 Main St",  // apart from case: before Bea
                         "Smith|Bea|Current|3 Farm Rd",
                         "Smith|Bea|Work|1 Elm St",
                         "Smith|Zed|Current|1 Elm St",   // before Smithers
                         "Smithers|Al|Current|1 Elm St",
                     }));
}

TEST_F(PhoneBookEntries, TwoPeopleOfOneNameAtDifferentAddressesAreBothListed) {
  f.AddPerson("John", "Smith", &home);
  f.AddPerson("JOHN", "smith", &office);
  f.AddPerson("John", "Smith", &home);  // the same name at the same address: one entry
  // The names are equal apart from case and so is the label, which leaves the address to tell the
  // two entries apart. Each is printed as its own person spells it.
  EXPECT_EQ(Built(), (std::vector<std::string>{"Smith|John|Current|1 Elm St",
                                               "smith|JOHN|Current|2 Main St"}));
}

TEST_F(PhoneBookEntries, TheListHoldsMoreThanAStoredListCould) {
  TPhoneBookList list;
  constexpr int kEntries = 20000;
  // The number makes each first name different, so no entry is dropped as a repeat and Insert
  // returns true for all 20000.
  for (int i = 0; i < kEntries; ++i)
    EXPECT_TRUE(list.Insert(std::make_unique<TPhoneBookEntry>(
        "Smith", "John " + std::to_string(i), home, true, "Current")));
  EXPECT_EQ(list.Count(), kEntries);
}

}  // namespace
