/*
 * Turns phone book records into display text: one line per record for a view's list, and the
 * "Selected Data" text for one record or a whole calendar. SelectedDataText gets the list from
 * ViewList, takes the record at the position and hands it to the Add function of its kind, which
 * appends lines to a shared TextLines. People and marriages are written by following their own
 * links. Addresses and zip codes need the opposite direction, who lives there, which Residents
 * finds by scanning the persons and the couples.
 */
#include "phonebook/ViewTexts.h"

#include <array>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "records/PhoneFile.h"

namespace {

using platform::ShortString;

// A "Selected Data" text being written line by line.
class TextLines {
 public:
  // One line, cut to 255 characters, and its CR LF.
  void Add(std::string_view line) {
    text_ += line.substr(0, ShortString::kCapacity);
    text_ += "\r\n";
  }
  void AddAll(const std::vector<ShortString>& lines) {
    for (const ShortString& line : lines) Add(line);
  }
  // Moves the text out, so this has to be the last call on a writer.
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

ShortString Joined(std::initializer_list<std::string_view> parts) {
  ShortString line;
  for (std::string_view part : parts) line += part;
  return line;
}

ShortString CityLine(const TZipCode& zip, std::int32_t plus4) {
  return Joined({zip.City, ", ", zip.State, " ", zip.ZipText(plus4)});
}

// The name by which the views list a person.
ShortString CalledName(const TPerson& person) { return Joined({person.CommonName, " ", person.Last}); }

std::string DateText(const TDate& date, int format) {
  TDate copy = date;
  return copy.FormatDate(format).str();
}

template <class T, class F>
void ForEachRecord(const TDataList& list, F&& visit) {
  // The cast is unchecked: T must be the type of the records that the list holds, or a base of it.
  list.ForEach([&](const platform::TStreamable* item) { visit(*static_cast<const T*>(item)); });
}

// A person's four address links with their labels, in the views' order.
struct LabelledLink {
  // A pointer to member lets one loop visit the four links of any person, as person.*link.
  const TAddressConnection TPerson::*link;
  const char* label;
};
constexpr std::array<LabelledLink, 4> kPersonAddresses = {{
    {&TPerson::Current, "current"},
    {&TPerson::Work, "work"},
    {&TPerson::Parents, "parents"},
    {&TPerson::Extra, "extra"},
}};

// address nullptr: the link found nothing.
void AddAddressBlock(TextLines& out, std::string_view label, const TAddress* address) {
  const ShortString prefix = label.empty() ? ShortString() : Joined({label, ":  "});
  if (address != nullptr) {
    out.Add(Joined({prefix, address->PhoneText()}));
    out.Add(address->Street);
    // When the zip code link finds nothing, the block keeps its phone and street lines and lacks
    // the city line.
    if (const TZipCode* zip = address->ZipCode.GetZipCode()) out.Add(CityLine(*zip, address->Plus4));
  } else {
    out.Add(Joined({prefix, "  (none)"}));
  }
  out.Add("");
}

// The resident lines of some addresses, by address id: every person's
// links in list order and link order, then the couples' homes. Links are
// compared by their stored ids, without being resolved.
std::unordered_map<TObjectId, std::vector<ShortString>> Residents(
    const TPhoneFile& book, const std::unordered_set<TObjectId>& addressIds) {
  std::unordered_map<TObjectId, std::vector<ShortString>> residents;
  ForEachRecord<TPerson>(book.GetPersons(), [&](const TPerson& person) {
    for (const LabelledLink& l : kPersonAddresses) {
      const TObjectId id = (person.*l.link).TargetId();
      // An address where nobody lives gets no entry in the map. A person whose current and work
      // links both lead to one address gets two lines there.
      if (addressIds.count(id) != 0)
        residents[id].push_back(Joined({CalledName(person), " (", l.label, ")"}));
    }
  });
  ForEachRecord<TMarriage>(book.GetMarriages(), [&](const TMarriage& couple) {
    const TObjectId id = couple.Home.TargetId();
    if (addressIds.count(id) != 0) residents[id].push_back(Joined({couple.GetNames(), " (current)"}));
  });
  return residents;
}

void AddPerson(TextLines& out, const TPerson& p, int format) {
  out.Add(Joined({p.Title, ". ", p.First, " ", p.Middle, " (", p.CommonName, ") ", p.Last, " "}));
  out.Add(Joined({"born: ", DateText(p.Birthday, format)}));
  out.Add("");
  for (const LabelledLink& l : kPersonAddresses) AddAddressBlock(out, l.label, (p.*l.link).GetAddress());
}

void AddMarriage(TextLines& out, const TMarriage& m, int format) {
  out.Add(m.GetNames());
  out.Add(Joined({"anniversary: ", DateText(m.Anniversary, format)}));
  out.Add("");
  AddAddressBlock(out, "home", m.Home.GetAddress());
  out.Add("children:");
  // A child link that finds nobody is passed over without a line, unlike an address link, which
  // leaves "(none)".
  for (const TPersonConnection& child : m.Children)
    if (const TPerson* person = child.GetPerson()) out.Add(CalledName(*person));
}

void AddAddress(TextLines& out, const TPhoneFile& book, const TAddress& a) {
  AddAddressBlock(out, "", &a);
  // With no residents, operator[] makes an empty list and nothing is added. The map is a
  // temporary, but it lives until AddAll has returned.
  out.AddAll(Residents(book, {a.Id()})[a.Id()]);
}

void AddZipCode(TextLines& out, const TPhoneFile& book, const TZipCode& z) {
  out.Add(CityLine(z, 0));
  out.Add("");
  // The vector keeps the addresses in list order for the output, and the set serves the lookup.
  // Collecting both first lets a single Residents scan serve every address of the zip code.
  std::vector<const TAddress*> addresses;
  std::unordered_set<TObjectId> ids;
  ForEachRecord<TAddress>(book.GetAddresses(), [&](const TAddress& a) {
    if (a.ZipCode.TargetId() != z.Id()) return;
    addresses.push_back(&a);
    ids.insert(a.Id());
  });
  auto residents = Residents(book, ids);
  for (const TAddress* a : addresses) {
    out.AddAll(residents[a->Id()]);
    AddAddressBlock(out, "", a);
  }
}

// Every date of the records of list whose month and day fall on a day of a
// leap year and whose year is not 0, from January 1 to December 31, within
// a day in list order.
template <class T>
void AddCalendar(TextLines& out, const TDataList& list, const TDate T::*date,
                 ShortString (*name)(const T&), int format) {
  // One pass over the list into the days, instead of one pass per day: the
  // same order.
  std::array<std::array<std::vector<const T*>, 32>, 13> days;
  ForEachRecord<T>(list, [&](const T& record) {
    const TDate& d = record.*date;
    // The check must precede the indexing below, where month and day are used directly and index 0
    // stays empty. February 30 passes it and lands in days[2][30], but the walk steps from
    // February 29 to March 1, so that record is not written.
    if (d.GetYear() != 0 && d.GetMonth() >= 1 && d.GetMonth() <= 12 && d.GetDay() >= 1 && d.GetDay() <= 31)
      days[d.GetMonth()][d.GetDay()].push_back(&record);
  });
  TDate walk;
  // 1988 is a leap year, so the walk also reaches February 29. It only supplies month and day; the
  // line shows the record's own date. The loop ends when AddDays steps from December 31 into 1989.
  walk.SetDate(1988, 1, 1);
  while (walk.GetYear() == 1988) {
    for (const T* record : days[walk.GetMonth()][walk.GetDay()])
      out.Add(Joined({DateText(record->*date, format), " - ", name(*record)}));
    walk.AddDays(1);
  }
}

// Gives GetNames the form of a plain function on a record, which AddCalendar takes as its name
// argument.
ShortString CoupleNames(const TMarriage& m) { return m.GetNames(); }

}  // namespace

// The calendars have no list of their own, so they yield nullptr like an unknown kind, and callers
// must test for it.
TDataList* ViewList(const TPhoneFile& book, int kind) {
  switch (kind) {
    case vkPeople: return &book.GetPersons();
    case vkMarriages: return &book.GetMarriages();
    case vkAddresses: return &book.GetAddresses();
    case vkZipCodes: return &book.GetZipCodes();
    default: return nullptr;
  }
}

std::vector<ShortString> ListTexts(const TPhoneFile& book, int kind) {
  std::vector<ShortString> texts;
  if (const TDataList* list = ViewList(book, kind)) {
    texts.reserve(static_cast<std::size_t>(list->Count()));
    ForEachRecord<TDataObject>(*list, [&](const TDataObject& record) { texts.push_back(record.GetText()); });
  }
  return texts;
}

// The calendars ignore position. The result is empty when the list has no record at position or
// the kind is unknown.
std::string SelectedDataText(const TPhoneFile& book, int kind, int position, int dateFormat) {
  TextLines out;
  if (kind == vkBirthdays) {
    AddCalendar<TPerson>(out, book.GetPersons(), &TPerson::Birthday, CalledName, dateFormat);
  } else if (kind == vkAnniversaries) {
    AddCalendar<TMarriage>(out, book.GetMarriages(), &TMarriage::Anniversary, CoupleNames, dateFormat);
  } else if (const TDataList* list = ViewList(book, kind)) {
    const TDataObject* record = list->ItemAt(position);
    if (record == nullptr) return {};
    // The casts hold because ViewList chose the list by the same kind; the two switches must stay
    // in step.
    switch (kind) {
      case vkPeople: AddPerson(out, static_cast<const TPerson&>(*record), dateFormat); break;
      case vkMarriages: AddMarriage(out, static_cast<const TMarriage&>(*record), dateFormat); break;
      case vkAddresses: AddAddress(out, book, static_cast<const TAddress&>(*record)); break;
      case vkZipCodes: AddZipCode(out, book, static_cast<const TZipCode&>(*record)); break;
    }
  }
  return out.Take();
}
