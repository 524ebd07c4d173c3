#include "records/Person.h"

#include "RecordStreaming.h"
#include "TransferText.h"
#include "foundation/TextUtil.h"

TPerson::TPerson() : TDataObject(true) {}

TPerson::TPerson(platform::TStream& s) : TDataObject(s) {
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
  Birthday.GetDateRec(rec.Birthday);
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
  Birthday.SetDateRec(rec.Birthday);
  Current.SetTargetId(rec.Current);
  Work.SetTargetId(rec.Work);
  Parents.SetTargetId(rec.Parents);
  Extra.SetTargetId(rec.Extra);
}
