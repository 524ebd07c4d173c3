/*
 * Keeps persons ordered by last and common name, and resolves links to them through whichever
 * person list is current. It also turns a name typed into a link box into a new person, which can
 * then be compared with the listed ones by the same key.
 */
#include "RecordStreaming.h"
#include "TransferText.h"
#include "foundation/Compare.h"
#include "records/CurrentLists.h"
#include "records/Person.h"

namespace {

const TPerson& AsPerson(const platform::TStreamable& item) { return static_cast<const TPerson&>(item); }

}  // namespace

TPersonList::TPersonList() : TDataList(256, 16) {}

TPersonList::TPersonList(platform::TStream& s) : TDataList(s, platform::IsItemOf<TPerson>) {
  ReadTrailingVersion(s, "TPersonList");
}

// Only the current list resets the global, so a second book can be freed without cutting off links
// into the first.
TPersonList::~TPersonList() {
  if (CurrentPersonList == this) CurrentPersonList = nullptr;
}

void TPersonList::Store(platform::TStream& s) {
  TDataList::Store(s);
  s.WriteByte(0);
}

int TPersonList::Compare(const TStreamable& key1, const TStreamable& key2) const {
  return CompareBySortKey(key1, key2);
}

std::optional<platform::ShortString> TPersonList::SortKeyOf(const TDataObject& record) const {
  return AsPerson(record).GetSortKey();
}

void TPersonList::MakeCurrent() { CurrentPersonList = this; }

int TPersonList::CompareContents(const TDataObject& key, const TDataObject& item) const {
  return CompareText(AsPerson(key).GetSortKey(), AsPerson(item).GetSortKey());
}

TPersonConnection::TPersonConnection(platform::TStream& s) : TDataConnection(s) {
  ReadTrailingVersion(s, "TPersonConnection");
}

void TPersonConnection::Store(platform::TStream& s) {
  TDataConnection::Store(s);
  s.WriteByte(0);
}

// Looked up on each call, so the same link can resolve differently after another list's
// MakeCurrent.
TDataList* TPersonConnection::GetList() const { return CurrentPersonList; }

TPerson* TPersonConnection::GetPerson() const { return dynamic_cast<TPerson*>(GetTarget()); }

// The first space splits the name: "Mary Ann Smith" gives common and first name "Mary" and last
// name "Ann Smith". Without a space the whole text is the common name and the last name stays
// empty.
std::unique_ptr<TDataObject> TPersonConnection::NewFromText(const char* text) const {
  auto person = std::make_unique<TPerson>();
  std::string_view s = TypedText(text);
  std::size_t space = s.find(' ');
  std::string_view word = s.substr(0, space);
  person->CommonName = word;
  person->First = word;
  if (space != std::string_view::npos) person->Last = SkipSpaces(s.substr(space + 1));
  return person;
}
