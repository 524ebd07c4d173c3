/*
 * Holds one address and converts it between its stored form, its display and sort texts, and the
 * flat record a dialog edits. The ZIP code is a link kept by id; the texts resolve it when they
 * are asked for and fall back to zeros if it leads nowhere. Editing runs from GetData through the
 * dialog to SetData, which parses the texts back into numbers.
 */
#include "records/Address.h"

#include "RecordStreaming.h"
#include "TransferText.h"
#include "foundation/TextUtil.h"

namespace {

// Characters first .. first + count - 1 (counted from 1) of text.
std::string_view Chars(std::string_view text, std::size_t first, std::size_t count) {
  // substr throws when its start lies past the end, so a short telephone text gives an empty part
  // instead.
  if (first > text.size()) return {};
  return text.substr(first - 1, count);
}

std::int16_t Low16(std::int32_t n) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(n)); }

// A part of the telephone text: leading blanks skipped, 0 when it is not a
// number.
std::int16_t PhonePart(std::string_view part) { return Low16(FieldNumber(part)); }

}  // namespace

TAddress::TAddress() : TDataObject(true) {}

TAddress::TAddress(platform::TStream& s) : TDataObject(s) {
  if (!ReadLeadingVersion(s, "TAddress", kAddressType)) return;
  s.ReadString(Street);
  Plus4 = s.ReadLong();
  AreaCode = s.ReadInt16();
  Exchange = s.ReadInt16();
  Number = s.ReadInt16();
  GetPart(s, ZipCode);
}

// The order here must match the stream constructor's reads; the zero byte is the version it checks
// before the fields.
void TAddress::Store(platform::TStream& s) {
  TDataObject::Store(s);
  s.WriteByte(0);
  s.WriteString(Street);
  s.WriteLong(Plus4);
  s.WriteInt16(AreaCode);
  s.WriteInt16(Exchange);
  s.WriteInt16(Number);
  s.Put(&ZipCode);
}

platform::ShortString TAddress::GetText() const {
  const TZipCode* zip = ZipCode.GetZipCode();
  platform::ShortString text = zip != nullptr ? platform::ShortString(zip->ZipText(-1)) : "00000";
  text += " : ";
  text += LinesToSemicolons(Street).view();
  return text;
}

platform::ShortString TAddress::GetSortKey() const {
  const TZipCode* zip = ZipCode.GetZipCode();
  // ZIP code 2134 on 14 Elm Street gives the key " 213414 Elm Street".
  platform::ShortString key = zip != nullptr ? RightAlignedZip(zip->Zip) : "00000";
  key += Street.view();
  return key;
}

platform::FixedString<14> TAddress::PhoneText() const {
  // Area code 0 stands for no telephone number, whatever Exchange and Number hold.
  if (AreaCode == 0) return "(000) 000-0000";
  platform::FixedString<14> text = "(";
  AppendZeroPadded(text, AreaCode, 3);
  text += ") ";
  AppendZeroPadded(text, Exchange, 3);
  text += "-";
  AppendZeroPadded(text, Number, 4);
  return text;
}

void TAddress::GetData(void* buf) const {
  auto& rec = *static_cast<TAddressRec*>(buf);
  SetFieldText(rec.Phone, PhoneText());
  SetFieldText(rec.Street, Street);
  rec.ZipId = ZipCode.TargetId();
  // An add-on outside 0..9999 (only a damaged file holds one) shows the
  // digits that fit.
  SetFieldText(rec.Plus4, ZeroPadNum(Plus4, 4).view());
}

void TAddress::SetData(const void* buf) {
  const auto& rec = *static_cast<const TAddressRec*>(buf);
  std::string_view phone = FieldText(rec.Phone);
  // The positions follow PhoneText's layout: in "(617) 555-1200" the parts start at characters 2,
  // 7 and 11.
  AreaCode = PhonePart(Chars(phone, 2, 3));
  Exchange = PhonePart(Chars(phone, 7, 3));
  Number = PhonePart(Chars(phone, 11, 4));
  Street = FieldText(rec.Street);
  ZipCode.SetTargetId(rec.ZipId);
  Plus4 = FieldNumber(FieldText(rec.Plus4));
}
