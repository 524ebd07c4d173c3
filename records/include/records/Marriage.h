// A household: husband, wife, their anniversary, their home address and up
// to eight children; its list and its transfer record. Nothing links to a
// marriage, so it has no link class.
//
// Stored body after the type word 0x1120 (103 bytes with it):
//   TDataObject part (5), version 0, Husband and Wife as person link
//   references (8 each), Anniversary as a date reference (7), Home as an
//   address link reference (8), Children 1 to 8 as person link references
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "dataframe/DataList.h"
#include "dataframe/DataObject.h"
#include "foundation/Date.h"
#include "platform/FixedString.h"
#include "records/Address.h"
#include "records/Person.h"

inline constexpr std::uint16_t kMarriageType = 0x1120;
inline constexpr std::uint16_t kMarriageListType = 0x1121;
inline constexpr std::uint16_t kMarriageNameId = 16418;  // "Marriage"
// The list's name, as the main window's views call it.
inline constexpr std::uint16_t kMarriagesNameId = 16423;  // "Marriages"
inline constexpr int kChildren = 8;

// The marriage dialog's transfer record, in the order of its controls.
#pragma pack(push, 1)
struct TMarriageRec {
  std::int32_t Husband;
  std::int32_t Wife;
  TDateRec Anniversary;
  std::int32_t Home;
  std::int32_t Children[kChildren];
};
#pragma pack(pop)
static_assert(sizeof(TMarriageRec) == 50);

class TMarriage : public TDataObject {
 public:
  // Init: a fresh id, every link without target, no anniversary.
  TMarriage();
  explicit TMarriage(platform::TStream& s);
  void Store(platform::TStream& s) override;

  // The couple's names (GetNames).
  platform::ShortString GetText() const override;
  std::unique_ptr<TDialog> MakeDialog(TWindowsObject* parent, void* buf) override;
  void GetData(void* buf) const override;
  void SetData(const void* buf) override;
  std::uint16_t DataSize() const override { return sizeof(TMarriageRec); }
  std::uint16_t GetTypeNameId() const override { return kMarriageNameId; }

  // "John & Mary Smith" when the last names are alike apart from case,
  // otherwise "John Smith & Mary Jones"; a missing person has empty names.
  platform::ShortString GetNames() const;
  // Husband's last and common name, then the wife's, untrimmed.
  platform::ShortString GetSortKey() const;

  TPersonConnection Husband;
  TPersonConnection Wife;
  TDate Anniversary;  // empty: none
  TAddressConnection Home;
  std::array<TPersonConnection, kChildren> Children;
};

class TMarriageList : public TDataList {
 public:
  TMarriageList();  // limit 64, delta 8
  explicit TMarriageList(platform::TStream& s);
  ~TMarriageList() override;
  void Store(platform::TStream& s) override;

  // By sort key apart from the case of a to z, then by id.
  int Compare(const TStreamable& key1, const TStreamable& key2) const override;
  void MakeCurrent() override;
  std::uint16_t GetListNameId() const override { return kMarriagesNameId; }

 protected:
  // GetSortKey.
  std::optional<platform::ShortString> SortKeyOf(const TDataObject& record) const override;
};
