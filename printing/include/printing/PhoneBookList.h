// The entries of the printed phone book for one print run: kept in order
// and without repeats, laid out on pages and drawn a page at a time.
//
// Order: last name, then first-name text, then label, each apart from the
// case of a to z, then the address's id. Two entries are the same only when
// all four agree; the later one is then dropped. The list is built anew for
// every print run and never stored, so it holds every entry of a full book
// (up to four a person).
//
// Pages are laid out in twips on a device context in MM_TWIPS (y grows
// upwards, so a line Y twips below the top of the printable area is drawn
// at y = -Y): a header with the date and the page number, letter headings,
// last-name headings and one line per entry with dot leaders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/GdiTypes.h"
#include "printing/PhoneBookEntry.h"

class TAddress;

class TPhoneBookList {
  struct Order {
    bool operator()(const std::unique_ptr<TPhoneBookEntry>& a,
                    const std::unique_ptr<TPhoneBookEntry>& b) const {
      return Compare(*a, *b) < 0;
    }
  };
  using Entries = std::set<std::unique_ptr<TPhoneBookEntry>, Order>;

 public:
  using const_iterator = Entries::const_iterator;

  TPhoneBookList() = default;
  TPhoneBookList(const TPhoneBookList&) = delete;
  TPhoneBookList& operator=(const TPhoneBookList&) = delete;

  // -1, 0 or 1 in the list's order.
  static int Compare(const TPhoneBookEntry& key1, const TPhoneBookEntry& key2);

  // Places the entry in order; false, with the entry dropped, when the same
  // entry is already there.
  bool Insert(std::unique_ptr<TPhoneBookEntry> entry);
  // Removes the first entry, in list order, whose last and first names are
  // exactly these (case counts) at the address with Address's id; nothing
  // when there is none.
  void RemoveEntry(std::string_view last, std::string_view first, const TAddress& address);

  int Count() const { return static_cast<int>(entries_.size()); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  // The number of pages on Dc, counted once and kept for that device (the
  // same context at the same resolution and printable area) until the list
  // changes or ForgetPageCount (an empty list is counted every time: it has
  // no page). The context's mapping mode is the same afterwards.
  int PageCount(platform::HDC dc);
  // The count belongs to the device it was made on: a new device or paper
  // needs a new count.
  void ForgetPageCount();

  // One layout pass on Dc, which is in MM_TWIPS: Page 0 only counts the
  // pages (PageCounter then holds their number), Page n draws page n.
  // Counting remembers where each page begins, so that drawing a page of
  // the counted device lays out that page alone and not every page before
  // it: a print run then costs its pages once, not their square.
  void Render(int page, platform::HDC dc);
  // The page the last layout pass reached: 0 before its first page.
  int PageCounter() const { return pageCounter_; }

  // What the layout carries from one entry to the next.
  struct LayoutState {
    int pageCounter = 0;
    std::int32_t y = 0;         // twips below the top of the printable area
    char letter = '\0';         // of the last letter heading
    std::string_view lastName;  // of the last name heading: an entry's Last
  };
  // An entry's name with its dot leader, as the count measured it: the
  // dots after the name and the width of the whole.
  struct NameLeader {
    std::uint16_t dots = 0;
    std::int32_t width = 0;
  };

 private:
  // Entries by exact last name, first name and address id, so a member's
  // entry is found without a scan.
  static std::string RemovalKey(std::string_view last, std::string_view first, std::int32_t id);

  // What the count depends on besides the list: text is measured at the
  // device's resolution and pages break at its printable height.
  struct Device {
    platform::HDC dc = nullptr;
    int technology = 0, dpiX = 0, dpiY = 0, width = 0, height = 0;
    static Device Of(platform::HDC dc);
    bool operator==(const Device&) const = default;
  };
  // A page's layout begins at Entry from State: the state before the entry
  // that starts the page.
  struct PageStart {
    const_iterator entry;
    std::size_t index;  // of Entry in the list
    LayoutState state;
  };

  Entries entries_;
  std::unordered_multimap<std::string, const_iterator> byName_;
  int pageCounter_ = 0;
  // The device of the kept count, and where each of its pages begins (page
  // n at n - 1): the count is their number.
  Device counted_;
  std::vector<PageStart> pageStarts_;
  // Each entry's name leader on that device (entry n at n), so that drawing
  // need not measure it again.
  std::vector<NameLeader> nameLeaders_;
};
