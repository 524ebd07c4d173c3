// The layout of the printed phone book on the recording device context:
// positions, fonts, dot leaders and page breaks, in twips.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/Date.h"
#include "platform/Gdi.h"
#include "platform/RecordingDC.h"
#include "printing/AddToPhoneBook.h"
#include "printing/PhoneBookList.h"
#include "support/PhoneBookFixture.h"

namespace {

using platform::DrawCall;

// A page device whose printable area is Millimetres high (VERTSIZE).
platform::PageGeometry PageOfHeight(int millimetres) {
  platform::PageGeometry g = platform::PageGeometry::Letter(254);  // a pixel is 0.1 mm
  // Moves the lower edge alone. At 254 pixels an inch 93 mm are 930 pixels, or 930 * 1440 / 254 =
  // 5272 twips.
  g.printable.bottom = g.printable.top + millimetres * 10;
  return g;
}

// Owns a recording device set to twips and gives back the texts of a single page. It cannot be
// copied, because two owners would delete the same device.
class Recorder {
 public:
  explicit Recorder(const platform::PageGeometry& page = platform::PageGeometry::Letter(300))
      : dc(platform::CreateRecordingDC(page)) {
    platform::SetMapMode(dc, platform::MM_TWIPS);
  }
  ~Recorder() { platform::DeleteDC(dc); }
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // The texts drawn for one page.
  std::vector<DrawCall> Page(TPhoneBookList& list, int page) {
    // Clears the calls of the page before, so that the result holds this page alone.
    platform::ClearRecordedCalls(dc);
    list.Render(page, dc);
    std::vector<DrawCall> texts;
    for (const DrawCall& c : platform::RecordedCalls(dc))
      if (c.kind == DrawCall::Kind::TextOut) texts.push_back(c);
    return texts;
  }
  // The page (from 1) that draws a text starting with Prefix; 0: none.
  int PageOf(TPhoneBookList& list, std::string_view prefix) {
    // Draws the pages one after the other until the text turns up, so the recorded calls are
    // afterwards those of the last page tried.
    const int pages = list.PageCount(dc);
    for (int page = 1; page <= pages; ++page)
      for (const DrawCall& c : Page(list, page))
        if (c.text.starts_with(prefix)) return page;
    return 0;
  }

  platform::HDC dc;
};

// Gives the first match in drawing order, or null. The pointer goes into the vector passed in,
// which has to outlive it.
const DrawCall* Find(const std::vector<DrawCall>& calls, std::string_view prefix) {
  for (const DrawCall& c : calls)
    if (c.text.starts_with(prefix)) return &c;
  return nullptr;
}

std::string WithoutDots(std::string text) {
  while (!text.empty() && text.back() == '.') text.pop_back();
  // Removes every dot at the end, so a text that ends in a full stop of its own would lose that as
  // well.
  return text;
}

// Every field of a page's drawing calls, in order, as one text.
std::string Recording(platform::HDC dc) {
  std::string bytes;
  auto put = [&bytes](const auto& value) {
    // Takes the bytes of single fields and not of a whole DrawCall, whose padding could differ
    // between equal calls.
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  };
  for (const DrawCall& c : platform::RecordedCalls(dc)) {
    put(c.kind), put(c.at.x), put(c.at.y), put(c.size.cx), put(c.size.cy);
    // The length goes before the text, and a zero byte after the face name, so that two different
    // runs of fields cannot give the same bytes by sharing them out differently.
    put(c.text.size()), bytes += c.text;
    put(c.font.lfHeight), put(c.font.lfWidth), put(c.font.lfEscapement), put(c.font.lfWeight);
    put(c.font.lfItalic), put(c.font.lfUnderline), put(c.font.lfStrikeOut);
    bytes += platform::FaceName(c.font), bytes += '\0';
    put(c.color), put(c.penWidth), put(c.mapMode);
  }
  return bytes;
}

// Page N as laid out from the first entry, with nothing kept from a count,
// and the page the pass reached.
std::pair<std::string, int> FromTheFirstEntry(TPhoneBookList& list, platform::HDC dc, int page) {
  // Must come before Render, which could otherwise start from a position kept by an earlier count
  // and would not go through the list from its beginning.
  list.ForgetPageCount();
  platform::ClearRecordedCalls(dc);
  list.Render(page, dc);
  return {Recording(dc), list.PageCounter()};
}

// Page N drawn after the list was counted on Dc (the count is made when
// none is kept for Dc).
std::pair<std::string, int> AfterACount(TPhoneBookList& list, platform::HDC dc, int page) {
  list.PageCount(dc);
  // Cleared after the count, so that just the calls of the drawn page are compared.
  platform::ClearRecordedCalls(dc);
  list.Render(page, dc);
  return {Recording(dc), list.PageCounter()};
}

class PhoneBookLayout : public ::testing::Test {
 protected:
  TPhoneBookList& Built() {
    // Fills the fixture's own list, so a test calls this once and uses the member list afterwards.
    AddToPhoneBook(f.book, list);
    return list;
  }
  // Several pages of every kind of line: letters with one and with several
  // last names, names with one and with many entries, entries without a
  // last name, a name that differs only in case, a name too wide for its
  // column.
  void FillPages(TPhoneBookList& book) {
    TAddress& a = f.AddAddress("1 Elm St\r\nRear", &boston, 1234);
    // The zeros after the ZIP code leave the address without an area code, so its entries print no
    // telephone number.
    TAddress& noPhone = f.AddAddress("9 Oak Ave", &boston, 0, 0, 0, 0);
    // Counts the entries over all names and so spreads the variants: every fourth has no telephone
    // number and every third is labelled Home. A has one last name (Aake), B two (Bake, Baker) and
    // C three, then D starts again with one; a name has 1 to 9 entries, Aake 1 + 455 % 9 = 6.
    int n = 0;
    for (char letter = 'A'; letter <= 'L'; ++letter)
      for (int name = 0; name <= (letter - 'A') % 3; ++name)
        for (int i = 0; i < 1 + (letter * 7 + name * 5) % 9; ++i, ++n)
          book.Insert(std::make_unique<TPhoneBookEntry>(
              std::string(1, letter) + "ake" + std::string(static_cast<std::size_t>(name), 'r'),
              "Kim " + std::to_string(i), n % 4 ? a : noPhone, n % 2, n % 3 ? "Work" : "Home"));
    book.Insert(std::make_unique<TPhoneBookEntry>("", "Nameless", a, true, "Current"));
    book.Insert(std::make_unique<TPhoneBookEntry>("bake", "Lower", a, true, "Current"));
    book.Insert(std::make_unique<TPhoneBookEntry>("Fake", "WWWWWWWWWWWWWWWWW", a, true, "Extra"));
  }

  PhoneBookFixture f;
  // Made by the fixture above, which therefore has to be declared first.
  TZipCode& boston = f.AddZip(2134, "Boston", "MA");
  TPhoneBookList list;
};

TEST_F(PhoneBookLayout, ASingleEntry) {
  f.AddPerson("John", "Smith", &f.AddAddress("12 Oak St\r\nApt 3", &boston));
  Recorder r;
  EXPECT_EQ(Built().PageCount(r.dc), 1);
  const std::vector<DrawCall> calls = r.Page(list, 1);
  struct Expected {
    std::string text;  // the start of it
    // Positions are written as distances down the page and compared with the sign turned, as y
    // grows upwards in twips. Sizes are in points.
    int x, y, points;
  } expected[] = {
      {Today.FormatDate(DateFormat).str(), 288, 432, 10},
      {"Page 1", 9648, 432, 10},
      {"--- S ---", 5040, 832, 14},
      {"SMITH", 288, 1352, 12},
      {"John.", 576, 1592, 10},
      {"12 Oak St, Apt 3, Boston, MA 02134.", 3024, 1632, 8},
      {"(617) 555-1234", 9072, 1592, 10},
      {"Current", 10512, 1632, 8},
  };
  // The exact count shows that nothing else is drawn: a date and page number, two headings, and
  // the four columns of one entry.
  ASSERT_EQ(calls.size(), std::size(expected));
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const DrawCall& c = calls[i];
    const Expected& e = expected[i];
    EXPECT_TRUE(c.text.starts_with(e.text)) << c.text;
    EXPECT_EQ(c.at.x, e.x) << e.text;
    EXPECT_EQ(c.at.y, -e.y) << e.text;
    // A point is 20 twips, so 10 points are a height of -200; the minus sign asks for the height
    // of the characters without the leading.
    EXPECT_EQ(c.font.lfHeight, -20 * e.points) << e.text;
    EXPECT_EQ(platform::FaceName(c.font), "Arial");
    EXPECT_EQ(c.font.lfWeight, 400);
    EXPECT_EQ(c.mapMode, platform::MM_TWIPS);
  }
  // The leaders reach their width and stop before the next column.
  for (auto [call, width, next] : {std::tuple{&calls[4], 2368, 3024}, {&calls[5], 5968, 9072}}) {
    // The name column starts at 576 and is filled for 2368 twips, to 2944, which leaves 80 before
    // the address at 3024. The address column ends at 8992, again 80 before the next.
    EXPECT_GE(call->size.cx, width) << call->text;
    EXPECT_LT(call->at.x + call->size.cx, next) << call->text;
    // A width depends on the font selected, so the recorded font is made again and selected before
    // measuring, and the old one is put back before the new one is deleted.
    const platform::HFONT font = platform::CreateFontIndirect(call->font);
    const platform::HFONT old = platform::SelectObject(r.dc, font);
    // Without its last dot the text falls short of the width, so the leader is no longer than it
    // has to be.
    EXPECT_LT(platform::GetTextExtent(r.dc, call->text.substr(0, call->text.size() - 1)).cx, width);
    platform::SelectObject(r.dc, old);
    platform::DeleteObject(font);
  }
}

TEST_F(PhoneBookLayout, AnAddressLineJoinsStreetCityStateAndZip) {
  struct Case {
    const char* street;
    bool zip;
    std::int32_t plus4;
    const char* line;
  } cases[] = {
      {"1 Elm St", true, 0, "1 Elm St, Boston, MA 02134"},
      {"1 Elm St", true, 1234, "1 Elm St, Boston, MA 02134-1234"},
      {"1 Elm St\r\nSuite 4\r\nRear", true, 0, "1 Elm St, Suite 4, Rear, Boston, MA 02134"},
      {"1 Elm St", false, 1234, "1 Elm St"},  // no ZIP code: the street alone
  };
  for (const Case& c : cases) {
    // A list of its own for each case, so that the line found belongs to this address.
    TPhoneBookList one;
    TAddress& a = f.AddAddress(c.street, c.zip ? &boston : nullptr, c.plus4);
    one.Insert(std::make_unique<TPhoneBookEntry>("Smith", "John", a, true, "Current"));
    Recorder r;
    const std::vector<DrawCall> calls = r.Page(one, 1);
    const DrawCall* line = Find(calls, "1 Elm St");
    ASSERT_NE(line, nullptr) << c.line;
    EXPECT_EQ(WithoutDots(line->text), c.line);
  }
}

TEST_F(PhoneBookLayout, NoTelephoneNumberWithoutAnAreaCode) {
  f.AddPerson("John", "Smith", &f.AddAddress("1 Elm St", &boston, 0, 0, 0, 0));
  Recorder r;
  const std::vector<DrawCall> calls = r.Page(Built(), 1);
  EXPECT_EQ(Find(calls, "("), nullptr);
  // Nothing at all stands in the telephone column, not even an empty text, while the label after
  // it is still printed.
  for (const DrawCall& c : calls) EXPECT_NE(c.at.x, 9072) << c.text;
  ASSERT_NE(Find(calls, "Current"), nullptr);
}

TEST_F(PhoneBookLayout, AWideNamePushesTheRestOfItsEntryDownALine) {
  TAddress& a = f.AddAddress("1 Elm St", &boston);
  f.AddPerson("WWWWWWWWWWWWWWW", "Smith", &a);
  f.AddPerson("Zoe", "Smith", &a);
  Recorder r;
  const std::vector<DrawCall> calls = r.Page(Built(), 1);
  struct Expected {
    const char* text;
    int x, y;
  } expected[] = {
      {"WWW", 576, 1592},  {"1 Elm St", 3024, 1872}, {"(617)", 9072, 1832},
      {"Current", 10512, 1872}, {"Zoe", 576, 2072},
  };
  for (const Expected& e : expected) {
    const DrawCall* c = Find(calls, e.text);
    ASSERT_NE(c, nullptr) << e.text;
    EXPECT_EQ(c->at.x, e.x) << e.text;
    EXPECT_EQ(c->at.y, -e.y) << e.text;
  }
  // Starting at 576, a name this wide runs past 3024, where the address column begins, which is
  // why the rest cannot stay on its line.
  EXPECT_GT(Find(calls, "WWW")->size.cx, 2468);
}

TEST_F(PhoneBookLayout, DotLeadersEndOnAFullText) {
  TAddress& a = f.AddAddress("1 Elm St", &boston);
  // With 255 characters the text is already at its longest, so it comes out unchanged, with no dot
  // after it.
  const std::string full(255, 'm');
  list.Insert(std::make_unique<TPhoneBookEntry>("Smith", full, a, false, "Home"));
  Recorder r;
  const std::vector<DrawCall> calls = r.Page(list, 1);
  const DrawCall* name = Find(calls, "mmm");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text, full);
}

// A leader has the fewest dots that make it as wide as its column: one
// dot fewer falls short. One dot at least; none past a full text.
TEST_F(PhoneBookLayout, ALeaderHasTheFewestDotsThatFillItsColumn) {
  const std::string longStreet =
      "1234 North Longfellow Boulevard\r\nBuilding 7, Floor 12, Suite 1200";
  // From empty texts, which print as dots alone, to texts wider than their column, and to 254
  // characters, where one dot makes the full 255.
  struct Case {
    std::string name, street;
  } cases[] = {
      {"", ""},
      {"A", "1 Elm St"},
      {"Kim", "12 Oak St\r\nApt 3"},
      {"Maximilian Alexander", longStreet},
      {std::string(40, 'W'), longStreet + ", " + longStreet},  // wider than the columns
      {std::string(200, 'i'), std::string(200, 'i')},
      {std::string(254, 'm'), std::string(254, 'i')},  // room for one dot
  };
  Recorder r;
  for (const Case& c : cases) {
    TPhoneBookList one;
    one.Insert(std::make_unique<TPhoneBookEntry>("Smith", c.name, f.AddAddress(c.street), true,
                                                 "Current"));
    const std::vector<DrawCall> calls = r.Page(one, 1);
    // The two columns with leaders, each as its left edge and the width to be filled: the name and
    // the address.
    for (auto [x, width] : {std::pair{576, 2368}, {3024, 5968}}) {
      const DrawCall* leader = nullptr;
      for (const DrawCall& call : calls)
        if (call.at.x == x) leader = &call;
      ASSERT_NE(leader, nullptr) << c.name << " at " << x;
      const std::string text = WithoutDots(leader->text);
      // No name or street in the cases ends in a dot, so the dots cut off are exactly those of the
      // leader.
      const std::size_t dots = leader->text.size() - text.size();
      const std::string what = c.name.substr(0, 20) + " at " + std::to_string(x);
      EXPECT_GE(dots, 1u) << what;
      const platform::HFONT font = platform::CreateFontIndirect(leader->font);
      const platform::HFONT old = platform::SelectObject(r.dc, font);
      // A text of 255 characters has no room for more dots and may end before the column is full,
      // so its width is not checked.
      if (leader->text.size() < 255) {
        EXPECT_GE(leader->size.cx, width) << what;
      }
      // With a single dot the text may have filled the column by itself, and the dot is there
      // because a leader has at least one. The check for too many dots makes sense from two on.
      if (dots > 1) {
        EXPECT_LT(platform::GetTextExtent(r.dc, leader->text.substr(0, leader->text.size() - 1)).cx,
                  width) << what;
      }
      platform::SelectObject(r.dc, old);
      platform::DeleteObject(font);
    }
  }
}

TEST_F(PhoneBookLayout, HeadingsFollowTheLastNamesAsTheyAreWritten) {
  TAddress& a = f.AddAddress("1 Elm St", &boston);
  // The condition gives the spelling "smith" to Bo alone and the other spellings to Al and Cy.
  // Sorted without regard to case, the Smiths then change spelling at each entry.
  for (const char* last : {"Smith", "smith", "Smithers", ""})
    for (const char* first : {"Al", "Bo", "Cy"})
      if (*last == 's' ? *first == 'B' : *first != 'B')  // Smith Al, smith Bo, Smith Cy ...
        list.Insert(std::make_unique<TPhoneBookEntry>(last, first, a, true, "Current"));
  Recorder r;
  const std::vector<DrawCall> calls = r.Page(list, 1);
  // The entry without a last name takes the first line of the page body, 832, where other lists
  // have a letter heading.
  EXPECT_EQ(Find(calls, "Al.")->at.y, -832);
  // Letter headings stand at 5040 and name headings at 288. The date shares 288 and is told apart
  // by its height on the page, 432.
  std::vector<std::string> headings;
  for (const DrawCall& c : calls)
    if (c.at.x == 5040 || (c.at.x == 288 && c.at.y != -432)) headings.push_back(c.text);
  // The entries without a last name sort first and print without a heading.
  EXPECT_EQ(headings, (std::vector<std::string>{"--- S ---", "SMITH", "--- S ---", "SMITH",
                                                "--- S ---", "SMITH", "SMITHERS"}));
}

// Page height 5272 twips (93 mm) leaves exactly the room a line needs;
// 8391 (148 mm) one twip too little.
TEST_F(PhoneBookLayout, EachLineNeedsItsRoomBelowOrStartsAPage) {
  struct Case {
    const char* what;
    int millimetres;
    // "Baker*6" stands for six entries and a plain name for one.
    std::vector<std::string> lastNames;  // entries Name 00, Name 01, ... each
    // Entries are numbered from 00, so B05 is the sixth Baker and B18 the nineteenth, the last in
    // both cases.
    std::string probe;                   // the text whose page is asked
    int page;
  } cases[] = {
      {"entry, room to spare 0", 93, {"Abel", "Baker*6"}, "B05", 1},
      {"entry, one twip short", 148, {"Abel", "Baker*19"}, "B18", 2},
      {"letter heading, room to spare 0", 93, {"Adams*6", "Baker"}, "--- B ---", 1},
      {"letter heading, one twip short", 148, {"Adams*19", "Baker"}, "--- B ---", 2},
      {"name heading, room to spare 0", 93, {"Abel", "Baker*3", "Brown"}, "BROWN", 1},
      {"name heading, one twip short", 148, {"Abel", "Baker*16", "Brown"}, "BROWN", 2},
  };
  TAddress& a = f.AddAddress("1 Elm St", &boston);
  for (const Case& c : cases) {
    TPhoneBookList book;
    for (const std::string& spec : c.lastNames) {
      // Without a star the search gives npos, so the whole text is the name and the number of
      // entries is 1.
      const std::size_t star = spec.find('*');
      const std::string last = spec.substr(0, star);
      const int n = star == std::string::npos ? 1 : std::stoi(spec.substr(star + 1));
      for (int i = 0; i < n; ++i) {
        char first[16];
        // The first letter of the last name and two digits, such as B05, which keeps the entries
        // in the order of their numbers.
        std::snprintf(first, sizeof first, "%c%02d", last[0], i);
        book.Insert(std::make_unique<TPhoneBookEntry>(last, first, a, true, "Current"));
      }
    }
    Recorder r(PageOfHeight(c.millimetres));
    EXPECT_EQ(r.PageOf(book, c.probe), c.page) << c.what;
    if (c.page == 2) {
      // The line that moved starts the new page.
      const std::vector<DrawCall> second = r.Page(book, 2);
      const DrawCall* moved = Find(second, c.probe);
      ASSERT_NE(moved, nullptr) << c.what;
      // The line itself is at the top of the page body, so an entry carried over does not have its
      // headings printed again above it.
      EXPECT_EQ(moved->at.y, -832) << c.what;
    }
  }
}

TEST_F(PhoneBookLayout, EveryPageDrawnIsThePageCounted) {
  TAddress& a = f.AddAddress("1 Elm St", &boston);
  // 26 letters with three last names of three entries each, 234 entries, enough for headings of
  // both kinds to fall near the page ends.
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    for (int i = 0; i < 9; ++i)
      list.Insert(std::make_unique<TPhoneBookEntry>(std::string(1, letter) + "ung" + std::to_string(i % 3),
                                                    "Kim " + std::to_string(i), a, true, "Work"));
  const platform::PageGeometry letter = platform::PageGeometry::Letter(300);
  // The printable height turned from pixels into twips, to compare with the recorded positions.
  const int printableHeight = letter.PrintableHeight() * 1440 / letter.dpiY;
  Recorder r(letter);
  const int pages = list.PageCount(r.dc);
  ASSERT_GT(pages, 2);
  // A count goes through the whole list, so the counter stands at the last page afterwards.
  EXPECT_EQ(list.PageCounter(), pages);
  std::vector<std::string> names;
  for (int page = 1; page <= pages; ++page) {
    const std::vector<DrawCall> calls = r.Page(list, page);
    ASSERT_NE(Find(calls, "Page " + std::to_string(page)), nullptr);
    for (const DrawCall& c : calls) {
      // Names are the texts at 576. Collected over the pages, they show an entry lost or drawn
      // twice where two pages meet.
      if (c.at.x == 576) names.push_back(WithoutDots(c.text));
      // The position is the top of the text and negative down the page, so turning the sign and
      // adding the height gives its lower edge.
      EXPECT_LE(-c.at.y + c.size.cy, printableHeight) << c.text;  // nothing cut off
    }
  }
  std::vector<std::string> inOrder;
  for (const auto& e : list) inOrder.push_back(e->First.str());
  EXPECT_EQ(names, inOrder);  // each entry once, in order, over the pages
  // A page past the last draws nothing, not even the date and page number.
  EXPECT_TRUE(r.Page(list, pages + 1).empty());
}

TEST_F(PhoneBookLayout, APageDrawnWhereTheCountSawItStartIsThePageLaidOutFromTheFirstEntry) {
  FillPages(list);
  // What begins the pages: a letter heading, a name heading or an entry
  // (its name and telephone number); on the smallest page every heading
  // and entry begins a page of its own, so an entry can begin three.
  std::set<int> firstLines;
  // The least height, 30 mm, is about 1700 twips, of which some 870 remain below the first line at
  // 832; 279 mm is about the height of Letter paper.
  for (int millimetres : {30, 60, 93, 148, 279}) {
    Recorder r(PageOfHeight(millimetres));
    const int pages = list.PageCount(r.dc);
    // On the smallest page there are more pages than entries, since headings take pages too.
    ASSERT_GT(pages, millimetres == 30 ? list.Count() : 2) << millimetres;
    // One page more than there are, so that drawing past the end is compared as well.
    for (int page = 1; page <= pages + 1; ++page) {
      // This drops the kept count, and the next call makes a new one before it draws, so the two
      // results come by different ways: through the list from its start, and from a remembered
      // position.
      const auto fresh = FromTheFirstEntry(list, r.dc, page);
      const auto remembered = AfterACount(list, r.dc, page);
      ASSERT_EQ(remembered.first, fresh.first) << millimetres << " mm, page " << page;
      EXPECT_EQ(remembered.second, fresh.second) << millimetres << " mm, page " << page;
      EXPECT_EQ(list.PageCount(r.dc), pages);
      for (const DrawCall& c : platform::RecordedCalls(r.dc))
        if (c.at.y == -832) firstLines.insert(c.at.x);
    }
  }
  // Checks the test itself: over the five heights, name headings (288), entries (576 and 9072) and
  // letter headings (5040) have all begun a page.
  EXPECT_EQ(firstLines, (std::set<int>{288, 576, 5040, 9072}));
}

TEST_F(PhoneBookLayout, ACountIsKeptOnlyForItsDeviceAndItsList) {
  FillPages(list);
  Recorder small(PageOfHeight(93));
  Recorder tall(PageOfHeight(148));
  TAddress& a = f.AddAddress("2 Elm St", &boston);
  // The list is counted on one device, then changed, then drawn on a device that may be another. A
  // kept count that no longer fits would show as different pages.
  struct Case {
    const char* what;
    platform::HDC counted, drawn;
    void (*change)(TPhoneBookList&, TAddress&);
  } cases[] = {
      {"another device", small.dc, tall.dc, [](TPhoneBookList&, TAddress&) {}},
      {"entries added before the pages", small.dc, small.dc,
       [](TPhoneBookList& l, TAddress& a) {
         // Aaron sorts among the first entries, so what follows moves down and the page starts
         // found before are out of date.
         for (const char* first : {"Al", "Bo", "Cy"})
           l.Insert(std::make_unique<TPhoneBookEntry>("Aaron", first, a, true, "Current"));
       }},
      {"every other entry removed", small.dc, small.dc,
       [](TPhoneBookList& l, TAddress&) {
         // The entries are gathered first and removed afterwards, because removing from the list
         // while going through it would upset the loop.
         std::vector<const TPhoneBookEntry*> removed;
         bool odd = true;
         // The flag turns before it is tested and starts as true, so the first entry stays, the
         // second goes, and so on by turns.
         for (const auto& e : l)
           if ((odd = !odd)) removed.push_back(e.get());
         for (const TPhoneBookEntry* e : removed)
           l.RemoveEntry(std::string(e->Last), std::string(e->First), *e->Address);
       }},
  };
  for (const Case& c : cases) {
    TPhoneBookList book;
    FillPages(book);
    // Leaves a count behind for the first device, made before the change.
    book.PageCount(c.counted);
    c.change(book, a);
    const int pages = book.PageCount(c.drawn);
    // Collected before ForgetPageCount and before FromTheFirstEntry, which forgets the count too;
    // afterwards there would be no old count left to go wrong.
    std::vector<std::pair<std::string, int>> remembered;
    for (int page = 1; page <= pages + 1; ++page)
      remembered.push_back(AfterACount(book, c.drawn, page));
    book.ForgetPageCount();
    // A count made from nothing has to agree with the one made after the change.
    EXPECT_EQ(pages, book.PageCount(c.drawn)) << c.what;
    for (int page = 1; page <= pages + 1; ++page)
      EXPECT_EQ(remembered[static_cast<std::size_t>(page - 1)],
                FromTheFirstEntry(book, c.drawn, page))
          << c.what << ", page " << page;
  }
  // A context deleted after its count and one made in its place (perhaps at
  // the same address) for other paper.
  TPhoneBookList book;
  FillPages(book);
  {
    // The inner block deletes this device before the second is made, so the second may get the
    // same handle. A count told apart by the handle alone would then be taken for the new paper,
    // 93 mm instead of 148.
    Recorder first(PageOfHeight(148));
    book.PageCount(first.dc);
  }
  Recorder second(PageOfHeight(93));
  std::vector<std::pair<std::string, int>> remembered;
  // Drawn before anything is forgotten, so a count left over from the first device would still be
  // in place here.
  for (int page = 1; page <= 3; ++page)
    remembered.push_back(AfterACount(book, second.dc, page));
  const int pages = book.PageCount(second.dc);
  book.ForgetPageCount();
  EXPECT_EQ(pages, book.PageCount(second.dc));
  for (int page = 1; page <= 3; ++page)
    EXPECT_EQ(remembered[static_cast<std::size_t>(page - 1)],
              FromTheFirstEntry(book, second.dc, page));
}

TEST_F(PhoneBookLayout, AnEmptyListHasNoPageAndItsCountIsNotKept) {
  Recorder r;
  // No entries means no pages, and drawing page 1 gives no texts, not even the page's head.
  EXPECT_EQ(list.PageCount(r.dc), 0);
  EXPECT_TRUE(r.Page(list, 1).empty());
  list.Insert(std::make_unique<TPhoneBookEntry>("Smith", "John", f.AddAddress("1 Elm St"), true,
                                                "Current"));
  // Had the count of 0 been kept for this device, it would come back here in place of 1.
  EXPECT_EQ(list.PageCount(r.dc), 1);
}

}  // namespace
