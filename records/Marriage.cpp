/*
 * Holds one marriage as links to two persons, a home and a fixed set of child slots, plus the
 * anniversary. Names are not stored here: the display text and sort key fetch them from the linked
 * persons on each call, so they follow any change to those persons. Dialog transfer moves only ids
 * and the date.
 */
#include "records/Marriage.h"

#include "RecordStreaming.h"
#include "foundation/TextUtil.h"

namespace {

struct Names {
  platform::FixedString<15> common;
  platform::FixedString<25> last;
};

// Returns copies, and two empty names when the link finds no person, so callers need no null test.
Names NamesOf(const TPersonConnection& link) {
  const TPerson* p = link.GetPerson();
  if (p == nullptr) return {};
  return {p->CommonName, p->Last};
}

}  // namespace

TMarriage::TMarriage() : TDataObject(true) {}

TMarriage::TMarriage(platform::TStream& s) : TDataObject(s) {
  if (!ReadLeadingVersion(s, "TMarriage", kMarriageType)) return;
  GetPart(s, Husband);
  GetPart(s, Wife);
  GetPart(s, Anniversary);
  GetPart(s, Home);
  // Empty slots are stored too, so the number of children read is fixed and must equal the number
  // Store writes.
  for (TPersonConnection& child : Children) GetPart(s, child);
}

void TMarriage::Store(platform::TStream& s) {
  TDataObject::Store(s);
  s.WriteByte(0);
  s.Put(&Husband);
  s.Put(&Wife);
  s.Put(&Anniversary);
  s.Put(&Home);
  for (TPersonConnection& child : Children) s.Put(&child);
}

platform::ShortString TMarriage::GetText() const { return GetNames(); }

// A shared last name is written once, as in "John & Mary Smith"; otherwise both appear in full, as
// in "John Smith & Mary Jones".
platform::ShortString TMarriage::GetNames() const {
  Names husband = NamesOf(Husband);
  Names wife = NamesOf(Wife);
  platform::ShortString text = TrimTrailing(husband.common);
  // Upper-casing both sides lets "SMITH" match "Smith"; the husband's spelling is the one shown.
  if (UpperStr(husband.last) == UpperStr(wife.last)) {
    text += " & ";
    text += TrimTrailing(wife.common).view();
    text += " ";
    text += husband.last.view();
  } else {
    text += " ";
    text += TrimTrailing(husband.last).view();
    text += " & ";
    text += TrimTrailing(wife.common).view();
    text += " ";
    text += wife.last.view();
  }
  return text;
}

// The husband's last name leads, so marriages sort by it first: John and Mary Smith give
// "SmithJohnSmithMary".
platform::ShortString TMarriage::GetSortKey() const {
  Names husband = NamesOf(Husband);
  Names wife = NamesOf(Wife);
  platform::ShortString key(husband.last);
  key += husband.common.view();
  key += wife.last.view();
  key += wife.common.view();
  return key;
}

void TMarriage::GetData(void* buf) const {
  auto& rec = *static_cast<TMarriageRec*>(buf);
  rec.Husband = Husband.TargetId();
  rec.Wife = Wife.TargetId();
  Anniversary.GetDateRec(rec.Anniversary);
  rec.Home = Home.TargetId();
  for (int i = 0; i < kChildren; ++i) rec.Children[i] = Children[i].TargetId();
}

void TMarriage::SetData(const void* buf) {
  const auto& rec = *static_cast<const TMarriageRec*>(buf);
  Husband.SetTargetId(rec.Husband);
  Wife.SetTargetId(rec.Wife);
  Anniversary.SetDateRec(rec.Anniversary);
  Home.SetTargetId(rec.Home);
  for (int i = 0; i < kChildren; ++i) Children[i].SetTargetId(rec.Children[i]);
}
