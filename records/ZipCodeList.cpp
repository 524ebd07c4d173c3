#include <optional>
#include <string>

#include "RecordStreaming.h"
#include "TransferText.h"
#include "foundation/Compare.h"
#include "foundation/NumberText.h"
#include "foundation/TextUtil.h"
#include "records/CurrentLists.h"
#include "records/ZipCode.h"

namespace {

const TZipCode& AsZipCode(const platform::TStreamable& item) { return static_cast<const TZipCode&>(item); }

// ZIP code, state and city, the way a typed one is matched with a listed
// one (apart from case).
platform::ShortString MatchText(const TZipCode& z) {
  platform::ShortString text = RightAlignedZip(z.Zip);
  text += z.State.view();
  text += z.City.view();
  return text;
}

// A ZIP code that a typed text names: five digits at most, never negative.
bool IsZipValue(std::int32_t n) { return n >= 0 && n <= 99999; }

}  // namespace

TZipCodeList::TZipCodeList() : TDataList(256, 16) {}

TZipCodeList::TZipCodeList(platform::TStream& s) : TDataList(s, platform::IsItemOf<TZipCode>) {
  ReadTrailingVersion(s, "TZipCodeList");
}

TZipCodeList::~TZipCodeList() {
  if (CurrentZipCodeList == this) CurrentZipCodeList = nullptr;
}

void TZipCodeList::Store(platform::TStream& s) {
  TDataList::Store(s);
  s.WriteByte(0);
}

int TZipCodeList::Compare(const TStreamable& key1, const TStreamable& key2) const {
  int r = CompareLong(AsZipCode(key1).GetZip(), AsZipCode(key2).GetZip());
  return r != 0 ? r : TDataList::Compare(key1, key2);
}

void TZipCodeList::MakeCurrent() { CurrentZipCodeList = this; }

int TZipCodeList::CompareContents(const TDataObject& key, const TDataObject& item) const {
  return CompareText(MatchText(AsZipCode(key)), MatchText(AsZipCode(item)));
}

TZipCodeConnection::TZipCodeConnection(platform::TStream& s) : TDataConnection(s) {
  ReadTrailingVersion(s, "TZipCodeConnection");
}

void TZipCodeConnection::Store(platform::TStream& s) {
  TDataConnection::Store(s);
  s.WriteByte(0);
}

TDataList* TZipCodeConnection::GetList() const { return CurrentZipCodeList; }

TZipCode* TZipCodeConnection::GetZipCode() const { return dynamic_cast<TZipCode*>(GetTarget()); }

std::unique_ptr<TDataObject> TZipCodeConnection::NewFromText(const char* text) const {
  auto zip = std::make_unique<TZipCode>();
  std::string_view s = TypedText(text);

  // A number that cannot be a ZIP code (negative, or more than five
  // digits) is taken as text, so no record holds a ZIP code that its
  // dialog's five-digit field could not show.
  std::optional<std::int32_t> number = ParseDecimalLong(s);
  if (number && IsZipValue(*number)) {
    zip->Zip = *number;
    zip->LookupCityState();
    return zip;
  }

  std::size_t comma = s.find(',');
  if (comma == std::string_view::npos) {
    zip->City = s;
    return zip;
  }
  zip->City = s.substr(0, comma);
  std::string_view rest = SkipSpaces(s.substr(comma + 1));
  std::string_view state = rest.substr(0, 2);
  zip->State = UpperStr(state);
  rest = SkipSpaces(rest.substr(state.size()));
  number = ParseDecimalLong(rest);
  if (number && IsZipValue(*number)) zip->Zip = *number;
  return zip;
}
