/*
 * Stores, formats and looks up a single ZIP code record. The stream constructor reads the fields
 * in the order Store writes them, so the two must change together. GetData and SetData carry the
 * same three fields to and from the dialog's transfer record.
 */
#include "records/ZipCode.h"

#include <cstring>
#include <string>

#include "RecordStreaming.h"
#include "TransferText.h"
#include "foundation/TextUtil.h"

TZipCode::TZipCode() : TDataObject(true) {}

TZipCode::TZipCode(platform::TStream& s) : TDataObject(s) {
  // When the version check fails, the three fields stay unread.
  if (!ReadLeadingVersion(s, "TZipCode", kZipCodeType)) return;
  Zip = s.ReadLong();
  s.ReadString(City);
  s.ReadString(State);
}

void TZipCode::Store(platform::TStream& s) {
  TDataObject::Store(s);
  s.WriteByte(0);
  s.WriteLong(Zip);
  s.WriteString(City);
  s.WriteString(State);
}

platform::ShortString TZipCode::GetText() const {
  platform::ShortString text(City);
  text += ", ";
  text += State.view();
  text += " ";
  text += ZeroPadNum(Zip, 5).view();
  return text;
}

platform::FixedString<10> TZipCode::ZipText(std::int32_t plus4) const {
  platform::FixedString<10> text;
  AppendZeroPadded(text, Zip, 5);
  // With Zip 2139, a plus4 of 45 gives "02139-0045"; 0 fills up with five blanks to the same ten
  // characters, and a negative value gives the five digits alone.
  if (plus4 > 0) {
    text += "-";
    AppendZeroPadded(text, plus4, 4);
  } else if (plus4 == 0) {
    text += "     ";
  }
  return text;
}

platform::FixedString<34> TZipCode::CityStateZip(std::int32_t plus4) const {
  platform::ShortString line(City);
  line += ", ";
  line += State.view();
  line += " ";
  line += ZipText(plus4).view();
  return platform::FixedString<34>(line);
}

void TZipCode::LookupCityState() {
  TCityName city;
  TStateCode state;
  // Looked up into locals, so that an answer of "?" leaves City and State as they were.
  LOOKUPCITYSTATE(Zip, &city, &state);
  if (city == "?") return;
  City = city;
  State = state;
}

void TZipCode::GetData(void* buf) const {
  auto& rec = *static_cast<TZipCodeRec*>(buf);
  SetFieldText(rec.City, City);
  SetFieldText(rec.State, State);
  // A ZIP code read from a file may be longer than the field's five
  // characters; the field shows what fits.
  SetFieldText(rec.Zip, ZeroPadNum(Zip, 5).view());
}

void TZipCode::SetData(const void* buf) {
  const auto& rec = *static_cast<const TZipCodeRec*>(buf);
  City = FieldText(rec.City);
  State = FieldText(rec.State);
  Zip = FieldNumber(FieldText(rec.Zip));
}
