// A ZIP code of the phone book with its city and state, which the
// addresses that share it link to; its list, its link and its transfer
// record. The ZIP code library completes a typed ZIP code with its city and
// state.
//
// Stored body after the type word 0x1130 (35 bytes with it):
//   TDataObject part (5), version 0, Zip (4), City (1 + 19), State (1 + 2)
#pragma once

#include <cstdint>
#include <memory>

#include "dataframe/DataConnection.h"
#include "dataframe/DataList.h"
#include "dataframe/DataObject.h"
#include "platform/FixedString.h"
#include "zipcodes/Locadex.h"

inline constexpr std::uint16_t kZipCodeType = 0x1130;
inline constexpr std::uint16_t kZipCodeListType = 0x1132;
inline constexpr std::uint16_t kZipCodeConnectionType = 0x1133;
inline constexpr std::uint16_t kZipCodeNameId = 16419;  // "Zip Code"
// The list's name, as the main window's views call it.
inline constexpr std::uint16_t kZipCodesNameId = 16425;  // "ZipCodes"

// The ZIP code dialog's transfer record: City, State, Zip, in the order of
// its controls, NUL-terminated texts.
#pragma pack(push, 1)
struct TZipCodeRec {
  char City[20];
  char State[3];
  char Zip[6];  // five digits with leading zeros
};
#pragma pack(pop)
static_assert(sizeof(TZipCodeRec) == 29);

class TZipCode : public TDataObject {
 public:
  // Init: a fresh id, Zip 0, no city or state.
  TZipCode();
  explicit TZipCode(platform::TStream& s);
  void Store(platform::TStream& s) override;

  // City + ", " + State + " " + the ZIP code with leading zeros to 5 digits.
  platform::ShortString GetText() const override;
  std::unique_ptr<TDialog> MakeDialog(TWindowsObject* parent, void* buf) override;
  void GetData(void* buf) const override;
  void SetData(const void* buf) override;
  std::uint16_t DataSize() const override { return sizeof(TZipCodeRec); }
  std::uint16_t GetTypeNameId() const override { return kZipCodeNameId; }

  // The ZIP code with leading zeros to 5 digits; with plus4 > 0 followed by
  // "-" and the add-on to 4 digits, with plus4 = 0 by five blanks (so texts
  // with and without an add-on line up), with plus4 < 0 alone.
  platform::FixedString<10> ZipText(std::int32_t plus4) const;
  // The last line of an address: City, State ZipText(plus4). Long enough
  // for the longest city with an add-on: an envelope prints this line and
  // takes its bar code's digits from it, so a cut add-on is a wrong address.
  platform::FixedString<34> CityStateZip(std::int32_t plus4) const;
  std::int32_t GetZip() const { return Zip; }
  // City and State from the ZIP code library, when it knows Zip.
  void LookupCityState();

  std::int32_t Zip = 0;
  TCityName City;
  TStateCode State;
};

class TZipCodeList : public TDataList {
 public:
  TZipCodeList();  // limit 256, delta 16
  explicit TZipCodeList(platform::TStream& s);
  ~TZipCodeList() override;
  void Store(platform::TStream& s) override;

  // By ZIP code (signed), then by id.
  int Compare(const TStreamable& key1, const TStreamable& key2) const override;
  void MakeCurrent() override;
  std::uint16_t GetListNameId() const override { return kZipCodesNameId; }
  // The same ZIP code, state and city, apart from the case of a to z.
  int CompareContents(const TDataObject& key, const TDataObject& item) const override;
};

class TZipCodeConnection : public TDataConnection {
 public:
  TZipCodeConnection() = default;
  explicit TZipCodeConnection(platform::TStream& s);
  void Store(platform::TStream& s) override;

  TDataList* GetList() const override;
  // A number alone is a ZIP code, completed by the library; "City, ST zip"
  // gives all three; any other text is a city name.
  std::unique_ptr<TDataObject> NewFromText(const char* text) const override;
  TZipCode* GetZipCode() const;
};
