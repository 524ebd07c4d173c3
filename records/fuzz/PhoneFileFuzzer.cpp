// libFuzzer target: any bytes as a phone book file. A load gives a phone
// book or nothing; a phone book that loads has every text of every record
// shown (which resolves every link), and saved and loaded again it saves
// to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/MemoryStream.h"
#include "platform/MessageBox.h"
#include "records/PhoneFile.h"

namespace {

bool Start() {
  platform::MessageBoxProc = [](platform::HWND, std::string_view, std::string_view, unsigned) {
    return platform::IDOK;
  };
  InitPhoneBookStreams();
  return true;
}

std::vector<std::uint8_t> Saved(TPhoneFile& book) {
  platform::TMemoryStream s;
  s.Put(&book);
  if (s.Status() != platform::stOk) std::abort();
  return s.Bytes();
}

void ShowEveryText(const TPhoneFile& book) {
  std::size_t total = 0;
  auto show = [&](const TDataList& list) {
    list.ForEach([&](const platform::TStreamable* item) {
      total += static_cast<const TDataObject*>(item)->GetText().size();
    });
  };
  show(book.GetPersons());
  show(book.GetZipCodes());
  show(book.GetAddresses());
  show(book.GetMarriages());
  book.GetAddresses().ForEach([&](const platform::TStreamable* item) {
    const auto* a = static_cast<const TAddress*>(item);
    total += a->GetSortKey().size() + a->PhoneText().size();
    if (const TZipCode* z = a->ZipCode.GetZipCode()) total += z->CityStateZip(a->Plus4).size();
  });
  if (total == static_cast<std::size_t>(-1)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool started = Start();
  (void)started;
  platform::TMemoryStream in(std::vector<std::uint8_t>(data, data + size));
  std::unique_ptr<TPhoneFile> book = LoadPhoneFile(in);
  if (book == nullptr) return 0;
  ShowEveryText(*book);

  std::vector<std::uint8_t> first = Saved(*book);
  book.reset();
  platform::TMemoryStream again(first);
  std::unique_ptr<TPhoneFile> reread = LoadPhoneFile(again);
  if (reread == nullptr) std::abort();
  if (Saved(*reread) != first) std::abort();
  return 0;
}
