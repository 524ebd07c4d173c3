// A person of the phone book: title, names, a birthday and links to up to
// four addresses; its list, its link (from marriages) and its transfer
// record.
//
// Stored body after the type word 0x1110 (124 bytes with it):
//   TDataObject part (5), version 0, Title (1 + 2), First (1 + 15),
//   CommonName (1 + 15), Middle (1 + 15), Last (1 + 25), Birthday as a date
//   reference (7), Current, Work, Parents, Extra as address link
//   references (8 each)
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "dataframe/DataConnection.h"
#include "dataframe/DataList.h"
#include "dataframe/DataObject.h"
#include "foundation/Date.h"
#include "platform/FixedString.h"
#include "records/Address.h"

inline constexpr std::uint16_t kPersonType = 0x1110;
inline constexpr std::uint16_t kPersonListType = 0x1112;
inline constexpr std::uint16_t kPersonConnectionType = 0x1113;
inline constexpr std::uint16_t kPersonNameId = 16416;  // "Person"
// The list's name, as the main window's views call it.
inline constexpr std::uint16_t kPeopleNameId = 16422;  // "People"

// The person dialog's transfer record, in the order of its controls (which
// is not the order of the record's fields).
#pragma pack(push, 1)
struct TPersonRec {
  char Title[3];
  char First[16];
  char Middle[16];
  char Last[26];
  char CommonName[16];
  TDateRec Birthday;
  std::int32_t Current;
  std::int32_t Work;
  std::int32_t Parents;
  std::int32_t Extra;
};
#pragma pack(pop)
static_assert(sizeof(TPersonRec) == 99);

class TPerson : public TDataObject {
 public:
  // Init: a fresh id, no names, no birthday, no addresses.
  TPerson();
  explicit TPerson(platform::TStream& s);
  void Store(platform::TStream& s) override;

  // The common name without trailing blanks, " ", the last name.
  platform::ShortString GetText() const override;
  std::unique_ptr<TDialog> MakeDialog(TWindowsObject* parent, void* buf) override;
  void GetData(void* buf) const override;
  void SetData(const void* buf) override;
  std::uint16_t DataSize() const override { return sizeof(TPersonRec); }
  std::uint16_t GetTypeNameId() const override { return kPersonNameId; }

  // Last followed by CommonName, untrimmed, without a separator.
  platform::ShortString GetSortKey() const;

  platform::FixedString<2> Title;
  platform::FixedString<15> First;
  platform::FixedString<15> CommonName;  // the name the person is called by
  platform::FixedString<15> Middle;
  platform::FixedString<25> Last;
  TDate Birthday;  // empty: none
  TAddressConnection Current;
  TAddressConnection Work;
  TAddressConnection Parents;
  TAddressConnection Extra;
};

class TPersonList : public TDataList {
 public:
  TPersonList();  // limit 256, delta 16
  explicit TPersonList(platform::TStream& s);
  ~TPersonList() override;
  void Store(platform::TStream& s) override;

  // By sort key apart from the case of a to z, then by id.
  int Compare(const TStreamable& key1, const TStreamable& key2) const override;
  void MakeCurrent() override;
  std::uint16_t GetListNameId() const override { return kPeopleNameId; }
  // The same last and common name apart from the case of a to z.
  int CompareContents(const TDataObject& key, const TDataObject& item) const override;

 protected:
  // GetSortKey.
  std::optional<platform::ShortString> SortKeyOf(const TDataObject& record) const override;
};

class TPersonConnection : public TDataConnection {
 public:
  TPersonConnection() = default;
  explicit TPersonConnection(platform::TStream& s);
  void Store(platform::TStream& s) override;

  TDataList* GetList() const override;
  // The first word as common and first name, the rest as last name.
  std::unique_ptr<TDataObject> NewFromText(const char* text) const override;
  TPerson* GetPerson() const;
};
