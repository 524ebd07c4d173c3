/*
 * Stores, loads, orders and edits the test notes. Each Store writes the base class's part first,
 * and the matching stream constructor reads the fields back in that order. A link keeps a target
 * id and looks for its record in the current note list, so that list decides what a link finds.
 * RegisterNoteTypes has to run before these types are read from a stream by number.
 */
#include "NoteRecord.h"

#include <cstring>

#include "dataframe/RegisterDataObjects.h"
#include "foundation/StoredVersion.h"
#include "foundation/TextUtil.h"
#include "platform/StreamRegistry.h"
#include "platform/StringTable.h"

TNoteList* CurrentNoteList = nullptr;

namespace {

int Order(const platform::ShortString& a, const platform::ShortString& b) {
  return a.view() < b.view() ? -1 : a.view() > b.view() ? 1 : 0;
}

// A link that cannot be read is replaced by a fresh one, since GetData and SetData dereference
// both links without a check.
std::unique_ptr<TNoteConnection> GetLink(platform::TStream& s) {
  auto link = s.GetAs<TNoteConnection>();
  return link ? std::move(link) : std::make_unique<TNoteConnection>();
}

constexpr char kNoteName[] = "Note";
constexpr char kNotesName[] = "Notes";
const platform::StringResource kNoteStrings[] = {{kNoteNameId, 4, kNoteName}, {kNotesNameId, 5, kNotesName}};

}  // namespace

TNoteConnection::TNoteConnection(platform::TStream& s) : TDataConnection(s) {
  ReadTrailingVersion(s, "TNoteConnection");
}

void TNoteConnection::Store(platform::TStream& s) {
  TDataConnection::Store(s);
  s.WriteByte(0);
}

TDataList* TNoteConnection::GetList() const { return CurrentNoteList; }

std::unique_ptr<TDataObject> TNoteConnection::NewFromText(const char* text) const {
  return std::make_unique<TNote>(text);
}

TNote::TNote(std::string_view name) : TDataObject(true), name(name) {}

TNote::TNote(platform::TStream& s) : TDataObject(s) {
  // On an unknown version the rest stays unread: the name is empty and both links are the fresh
  // ones of their initializers.
  if (!ReadLeadingVersion(s, "TNote", 0)) return;
  s.ReadString(name);
  first = GetLink(s);
  second = GetLink(s);
}

void TNote::Store(platform::TStream& s) {
  TDataObject::Store(s);
  s.WriteByte(0);
  s.WriteString(name);
  s.Put(first.get());
  s.Put(second.get());
}

void TNote::GetData(void* buf) const {
  auto* data = static_cast<TNoteTransfer*>(buf);
  name.CopyTo(data->name, sizeof data->name);
  data->first = first->TargetId();
  data->second = second->TargetId();
}

void TNote::SetData(const void* buf) {
  const auto* data = static_cast<const TNoteTransfer*>(buf);
  // The scan ends at the field's last byte, even when the buffer holds no terminator.
  name = std::string_view(data->name, strnlen(data->name, sizeof data->name));
  first->SetTargetId(data->first);
  second->SetTargetId(data->second);
}

// The item check admits notes alone; a stored list holding a plain link fails to load.
TNoteList::TNoteList(platform::TStream& s) : TDataList(s, platform::IsItemOf<TNote>) {
  ReadTrailingVersion(s, "TNoteList");
}

void TNoteList::Store(platform::TStream& s) {
  TDataList::Store(s);
  s.WriteByte(0);
}

int TNoteList::Compare(const TStreamable& key1, const TStreamable& key2) const {
  const auto& a = static_cast<const TNote&>(key1);
  const auto& b = static_cast<const TNote&>(key2);
  int c = Order(UpperStr(a.name), UpperStr(b.name));
  // Equal names fall through to the base order, so "Ann" and "ANN" can both have a fixed place in
  // the list.
  return c != 0 ? c : TDataList::Compare(key1, key2);
}

// Compares names alone, without the tie-break of Compare: "Ann" and "ANN" give 0.
int TNoteList::CompareContents(const TDataObject& key, const TDataObject& item) const {
  return Order(UpperStr(static_cast<const TNote&>(key).name),
               UpperStr(static_cast<const TNote&>(item).name));
}

void RegisterNoteTypes() {
  static bool registered = false;
  // Each fixture's SetUp calls this, so later calls must not register the types again.
  if (registered) return;
  registered = true;
  RegisterDataObjects();
  platform::RegisterType<TNote>(kNoteType);
  platform::RegisterType<TNoteList>(kNoteListType);
  platform::RegisterType<TNoteConnection>(kNoteConnectionType);
  platform::RegisterStringTable(kNoteStrings, 2);
}
