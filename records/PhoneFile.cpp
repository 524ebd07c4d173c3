#include "records/PhoneFile.h"

#include <algorithm>
#include <vector>

#include "RecordStreaming.h"
#include "foundation/Stamps.h"
#include "platform/Object.h"

namespace {

// A list is stored once in the phone book, never as nil.
template <class List>
std::unique_ptr<List> GetList(platform::TStream& s) {
  std::unique_ptr<List> list = s.GetAs<List>();
  if (list == nullptr && s.Status() == platform::stOk) s.Error(platform::stGetError, 0);
  return list;
}

// A phone book whose load failed still owns a list of every kind, so that
// nothing has to test for a missing one while it is freed.
template <class List>
void EnsureList(std::unique_ptr<List>& list) {
  if (list == nullptr) list = platform::New<List>();
}

}  // namespace

TPhoneFile::TPhoneFile()
    : persons_(platform::New<TPersonList>()),
      zipCodes_(platform::New<TZipCodeList>()),
      addresses_(platform::New<TAddressList>()),
      marriages_(platform::New<TMarriageList>()) {}

TPhoneFile::TPhoneFile(platform::TStream& s) : TDataFile(s) {
  int illegalBefore = s.IllegalVersions();
  if (ReadLeadingVersion(s, "TPhoneFile", kPhoneFileType)) {
    persons_ = GetList<TPersonList>(s);
    zipCodes_ = GetList<TZipCodeList>(s);
    addresses_ = GetList<TAddressList>(s);
    marriages_ = GetList<TMarriageList>(s);
  }
  // A date or time of another version left its fields unread without
  // failing the stream; a phone book with unread parts is not used.
  if (s.Status() == platform::stOk && s.IllegalVersions() != illegalBefore)
    s.Error(platform::stGetError, static_cast<std::int16_t>(kPhoneFileType));
  bool complete = s.Status() == platform::stOk;
  EnsureList(persons_);
  EnsureList(zipCodes_);
  EnsureList(addresses_);
  EnsureList(marriages_);
  if (complete) ReserveIds();
}

TPhoneFile::~TPhoneFile() {
  persons_.reset();
  zipCodes_.reset();
  addresses_.reset();
  marriages_.reset();
}

void TPhoneFile::Store(platform::TStream& s) {
  TDataFile::Store(s);
  s.WriteByte(0);
  s.Put(persons_.get());
  s.Put(zipCodes_.get());
  s.Put(addresses_.get());
  s.Put(marriages_.get());
}

void TPhoneFile::ReserveIds() const {
  std::vector<std::int32_t> ids;
  auto visit = [&](const TDataList& list) {
    list.ForEach([&](const platform::TStreamable* item) { ids.push_back(static_cast<const TDataObject*>(item)->Id()); });
  };
  visit(*persons_);
  visit(*zipCodes_);
  visit(*addresses_);
  visit(*marriages_);
  if (!ids.empty()) LastStamp = std::max(LastStamp, *std::max_element(ids.begin(), ids.end()));
  ReserveStamps(std::move(ids));
}

std::unique_ptr<TPhoneFile> LoadPhoneFile(platform::TStream& s) {
  std::unique_ptr<TPhoneFile> book = s.GetAs<TPhoneFile>();
  if (s.Status() != platform::stOk) return nullptr;
  return book;
}
