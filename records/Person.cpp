/*
 * Holds one person and moves the data between the stream, the dialog's flat transfer record and
 * the texts used for display and sorting. Addresses are links kept by id, so a person owns the
 * links but not the addresses they lead to. An edit copies the fields out with GetData and back
 * with SetData.
 */
#include "records/Person.h"

#include <cstddef>
#include <cstring>

#include "RecordStreaming.h"
#include "TransferText.h"
#include "foundation/TextUtil.h"

TPerson::TPerson() : TDataObject(true) {}

TPerson::TPerson(platform::TStream& s) : TDataObject(s) {
  // If the version is not accepted, nothing more is read and the fields keep their initial values.
  if (!ReadLeadingVersion(s, "TPerson", kPersonType)) return;
  s.ReadString(Title);
  s.ReadString(First);
  s.ReadString(CommonName);
  s.ReadString(Middle);
  s.ReadString(Last);
  GetPart(s, Birthday);
  GetPart(s, Current);
  GetPart(s, Work);
  GetPart(s, Parents);
  GetPart(s, Extra);
}

// CommonName goes before Middle here, unlike in the transfer record; the stream constructor reads
// in this same order, and the two must change together.
void TPerson::Store(platform::TStream& s) {
  TDataObject::Store(s);
  s.WriteByte(0);
  s.WriteString(Title);
  s.WriteString(First);
  s.WriteString(CommonName);
  s.WriteString(Middle);
  s.WriteString(Last);
  s.Put(&Birthday);
  s.Put(&Current);
  s.Put(&Work);
  s.Put(&Parents);
  s.Put(&Extra);
}

platform::ShortString TPerson::GetText() const {
  platform::ShortString text = TrimTrailing(CommonName);
  text += " ";
  text += Last.view();
  return text;
}

// The last name leads and no separator follows it: John Smith gives "SmithJohn".
platform::ShortString TPerson::GetSortKey() const {
  platform::ShortString key(Last);
  key += CommonName.view();
  return key;
}

void TPerson::GetData(void* buf) const {
  auto& rec = *static_cast<TPersonRec*>(buf);
  SetFieldText(rec.Title, Title);
  SetFieldText(rec.First, First);
  SetFieldText(rec.Middle, Middle);
  SetFieldText(rec.Last, Last);
  SetFieldText(rec.CommonName, CommonName);
  // The record is packed, so the birthday sits at an odd offset where no
  // TDateRec may be addressed: it moves through an aligned copy.
  TDateRec birthday;
  Birthday.GetDateRec(birthday);
  std::memcpy(static_cast<unsigned char*>(buf) + offsetof(TPersonRec, Birthday), &birthday, sizeof birthday);
  rec.Current = Current.TargetId();
  rec.Work = Work.TargetId();
  rec.Parents = Parents.TargetId();
  rec.Extra = Extra.TargetId();
}

void TPerson::SetData(const void* buf) {
  const auto& rec = *static_cast<const TPersonRec*>(buf);
  Title = FieldText(rec.Title);
  First = FieldText(rec.First);
  Middle = FieldText(rec.Middle);
  Last = FieldText(rec.Last);
  CommonName = FieldText(rec.CommonName);
  TDateRec birthday;
  // The packed offset needs the same aligned copy on the way back as in GetData.
  std::memcpy(&birthday, static_cast<const unsigned char*>(buf) + offsetof(TPersonRec, Birthday), sizeof birthday);
  Birthday.SetDateRec(birthday);
  // Only the id is set; the address is looked up when the link is next followed.
  Current.SetTargetId(rec.Current);
  Work.SetTargetId(rec.Work);
  Parents.SetTargetId(rec.Parents);
  Extra.SetTargetId(rec.Extra);
}
