// A postal address with one telephone number, linked to the ZIP code
// record that gives its city, state and five-digit ZIP code; its list, its
// link and its transfer record.
//
// Stored body after the type word 0x1100 (277 bytes with it):
//   TDataObject part (5), version 0, Street (1 + 250), Plus4 (4),
//   AreaCode (2), Exchange (2), Number (2), ZipCode as a link reference (8)
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "dataframe/DataConnection.h"
#include "dataframe/DataList.h"
#include "dataframe/DataObject.h"
#include "platform/FixedString.h"
#include "records/ZipCode.h"

inline constexpr std::uint16_t kAddressType = 0x1100;
inline constexpr std::uint16_t kAddressListType = 0x1103;
inline constexpr std::uint16_t kAddressConnectionType = 0x1104;
inline constexpr std::uint16_t kAddressNameId = 16417;  // "Address"
// The list's name, as the main window's views call it.
inline constexpr std::uint16_t kAddressesNameId = 16424;  // "Addresses"

// The address dialog's transfer record, in the order of its controls.
#pragma pack(push, 1)
struct TAddressRec {
  char Phone[15];      // "(###) ###-####"
  char Street[251];    // lines separated by CR LF
  std::int32_t ZipId;  // the linked ZIP code, NullId for none
  char Plus4[5];       // four digits
};
#pragma pack(pop)
static_assert(sizeof(TAddressRec) == 275);

class TAddress : public TDataObject {
 public:
  // Init: a fresh id, no street, no telephone number, no ZIP code.
  TAddress();
  explicit TAddress(platform::TStream& s);
  void Store(platform::TStream& s) override;

  // The ZIP code alone (or "00000"), " : ", the street on one line.
  platform::ShortString GetText() const override;
  std::unique_ptr<TDialog> MakeDialog(TWindowsObject* parent, void* buf) override;
  void GetData(void* buf) const override;
  void SetData(const void* buf) override;
  std::uint16_t DataSize() const override { return sizeof(TAddressRec); }
  std::uint16_t GetTypeNameId() const override { return kAddressNameId; }

  // The ZIP code right-aligned in 5 characters (or "00000"), then the
  // street: addresses sort by ZIP code, then street.
  platform::ShortString GetSortKey() const;
  // "(###) ###-####"; "(000) 000-0000" when there is no area code.
  platform::FixedString<14> PhoneText() const;

  platform::FixedString<250> Street;
  std::int32_t Plus4 = 0;     // ZIP+4 add-on, 0 for none
  std::int16_t AreaCode = 0;  // 0: no telephone number
  std::int16_t Exchange = 0;
  std::int16_t Number = 0;
  TZipCodeConnection ZipCode;
};

class TAddressList : public TDataList {
 public:
  TAddressList();  // limit 256, delta 16
  explicit TAddressList(platform::TStream& s);
  ~TAddressList() override;
  void Store(platform::TStream& s) override;

  // By sort key apart from the case of a to z, then by id.
  int Compare(const TStreamable& key1, const TStreamable& key2) const override;
  void MakeCurrent() override;
  std::uint16_t GetListNameId() const override { return kAddressesNameId; }
  // The same resolved ZIP code and the same street apart from case.
  int CompareContents(const TDataObject& key, const TDataObject& item) const override;

 protected:
  // GetSortKey.
  std::optional<platform::ShortString> SortKeyOf(const TDataObject& record) const override;
};

class TAddressConnection : public TDataConnection {
 public:
  TAddressConnection() = default;
  explicit TAddressConnection(platform::TStream& s);
  void Store(platform::TStream& s) override;

  TDataList* GetList() const override;
  // A new address whose street is the text.
  std::unique_ptr<TDataObject> NewFromText(const char* text) const override;
  TAddress* GetAddress() const;
};
