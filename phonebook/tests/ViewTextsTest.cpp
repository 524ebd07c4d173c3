// The views' texts over the fixture book, character for character.
#include "phonebook/ViewTexts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/FixtureBook.h"

namespace {

constexpr int kFormat = 25;  // yyyy/mm/dd

class ViewTexts : public ::testing::Test, protected FixtureBook {
 protected:
  static void SetUpTestSuite() {
    static const bool started = (InitPhoneBookStreams(), true);
    (void)started;
  }
  std::string Text(int kind, TObjectId id) const {
    return SelectedDataText(*book, kind, ViewList(*book, kind)->IndexOfId(id), kFormat);
  }
};

std::vector<std::string> Strings(const std::vector<platform::ShortString>& texts) {
  std::vector<std::string> out;
  for (const auto& t : texts) out.push_back(t.str());
  return out;
}

const std::string kElmBlock = "(617) 555-0101\r\n12 Elm St\r\nApt 3\r\nBoston, MA 02134-1234\r\n\r\n";

TEST_F(ViewTexts, ListsInListOrderAndNothingForTheCalendars) {
  EXPECT_EQ(Strings(ListTexts(*book, vkPeople)),
            (std::vector<std::string>{"Al Ash", "Ann Lee", "Bob Lee", "Cy Moe", "Dee Ng", "Eve Ng"}));
  EXPECT_EQ(Strings(ListTexts(*book, vkMarriages)), (std::vector<std::string>{"Bob & Ann Lee", "Dee Ng &  "}));
  EXPECT_EQ(Strings(ListTexts(*book, vkZipCodes)),
            (std::vector<std::string>{"Boston, MA 02134", "Sunnyvale Heights X, CA 94086"}));
  const std::vector<std::string> addresses = Strings(ListTexts(*book, vkAddresses));
  ASSERT_EQ(addresses.size(), 4u);
  EXPECT_EQ(addresses[static_cast<std::size_t>(book->GetAddresses().IndexOfId(mill))],
            std::string("02134 : ") + kLongStreet);
  for (int kind : {int{vkBirthdays}, int{vkAnniversaries}, -1, kViewKinds}) {
    EXPECT_TRUE(ListTexts(*book, kind).empty()) << kind;
    EXPECT_EQ(ViewList(*book, kind), nullptr) << kind;
  }
}

TEST_F(ViewTexts, PersonTexts) {
  const std::string kNoAddresses =
      "current:    (none)\r\n\r\n"
      "work:    (none)\r\n\r\n"
      "parents:    (none)\r\n\r\n"
      "extra:    (none)\r\n\r\n";
  struct Case {
    TObjectId* person;
    std::string text;
  } const kCases[] = {
      // Empty middle name, no birthday, no addresses.
      {&ann,
       "Ms. Annabel  (Ann) Lee \r\n"
       "born: \r\n"
       "\r\n" + kNoAddresses},
      // One address as current and work; one whose ZIP code is gone; a
      // deleted address.
      {&bob,
       "Mr. Robert Q (Bob) Lee \r\n"
       "born: 1960/02/29\r\n"
       "\r\n"
       "current:  " + kElmBlock +
       "work:  " + kElmBlock +
       "parents:  (000) 000-0000\r\n9 Oak Rd\r\n\r\n"
       "extra:    (none)\r\n\r\n"},
      // Empty title; a birthday in year 0 is no date.
      {&cy,
       ". Cyrus  (Cy) Moe \r\n"
       "born: \r\n"
       "\r\n" + kNoAddresses},
  };
  for (const Case& c : kCases) EXPECT_EQ(Text(vkPeople, *c.person), c.text);
}

TEST_F(ViewTexts, MarriageTexts) {
  EXPECT_EQ(Text(vkMarriages, lees),
            "Bob & Ann Lee\r\n"
            "anniversary: 1985/06/01\r\n"
            "\r\n"
            "home:  " + kElmBlock +
            "children:\r\n"
            "Cy Moe\r\n"
            "Dee Ng\r\n");
  // No wife, no date, no home, no children: the text ends with "children:".
  EXPECT_EQ(Text(vkMarriages, deeAlone),
            "Dee Ng &  \r\n"
            "anniversary: \r\n"
            "\r\n"
            "home:    (none)\r\n\r\n"
            "children:\r\n");
}

TEST_F(ViewTexts, AddressTextsListTheirResidents) {
  // By link order within a person, persons before couples.
  EXPECT_EQ(Text(vkAddresses, elm),
            kElmBlock +
            "Bob Lee (current)\r\n"
            "Bob Lee (work)\r\n"
            "Dee Ng (parents)\r\n"
            "Bob & Ann Lee (current)\r\n");
  // Its ZIP code is not found: no city line.
  EXPECT_EQ(Text(vkAddresses, oak),
            "(000) 000-0000\r\n9 Oak Rd\r\n\r\n"
            "Bob Lee (parents)\r\n");
  EXPECT_EQ(Text(vkAddresses, pine), "(000) 000-0000\r\n5 Pine Ave\r\nSunnyvale Heights X, CA 94086     \r\n\r\n");
}

TEST_F(ViewTexts, ZipCodeTextsListTheirAddressesInListOrder) {
  const TAddressList& addresses = book->GetAddresses();
  ASSERT_LT(addresses.IndexOfId(mill), addresses.IndexOfId(elm));
  EXPECT_EQ(Text(vkZipCodes, boston),
            "Boston, MA 02134     \r\n"
            "\r\n"
            "Al Ash (current)\r\n"
            "(508) 555-1212\r\n" + std::string(kLongStreet) + "\r\nBoston, MA 02134     \r\n\r\n"
            "Bob Lee (current)\r\n"
            "Bob Lee (work)\r\n"
            "Dee Ng (parents)\r\n"
            "Bob & Ann Lee (current)\r\n" +
            kElmBlock);
  // A city of 19 characters keeps the blanks after its ZIP code.
  EXPECT_EQ(Text(vkZipCodes, sunnyvale),
            "Sunnyvale Heights X, CA 94086     \r\n"
            "\r\n"
            "(000) 000-0000\r\n5 Pine Ave\r\nSunnyvale Heights X, CA 94086     \r\n\r\n");
}

TEST_F(ViewTexts, NoRecordAtThePositionGivesNoText) {
  for (int kind : {vkPeople, vkMarriages, vkAddresses, vkZipCodes}) {
    const int count = ViewList(*book, kind)->Count();
    for (int position : {-1, count, count + 5}) EXPECT_EQ(SelectedDataText(*book, kind, position, kFormat), "");
  }
  EXPECT_EQ(SelectedDataText(*book, kViewKinds, 0, kFormat), "");
}

// February 29 between the 28th and March 1, same days in list order, year 0
// and no date left out; the date format applies.
TEST_F(ViewTexts, CalendarsInDayOrder) {
  EXPECT_EQ(SelectedDataText(*book, vkBirthdays, -1, kFormat),
            "1971/02/28 - Dee Ng\r\n"
            "1964/02/29 - Al Ash\r\n"
            "1960/02/29 - Bob Lee\r\n"
            "1980/03/01 - Eve Ng\r\n");
  EXPECT_EQ(SelectedDataText(*book, vkAnniversaries, 3, 39), "June 01, 1985 (Saturday) - Bob & Ann Lee\r\n");
  TPhoneFile empty;
  EXPECT_EQ(SelectedDataText(empty, vkBirthdays, 0, kFormat), "");
}

// A large book lists every day, however long the text; the first and last
// entries of the year frame it.
TEST_F(ViewTexts, CalendarIsNotCutForALargeBook) {
  TPhoneFile large;
  AddBirthdayCrowd(large);
  const std::string text = SelectedDataText(large, vkBirthdays, 0, kFormat);
  EXPECT_GT(text.size(), 65535u);
  EXPECT_EQ(text.substr(0, 27), "1983/01/01 - Person 10083\r\n");
  EXPECT_EQ(text.substr(text.size() - 27), "1940/12/28 - Person 12940\r\n");
}

}  // namespace
