// A phone book at the lists' limits: 16,380 persons, ZIP codes and
// addresses, each person with four address links and a birthday, 8,190
// marriages with all ten person links and a home address (about 8 MB on
// disk). Times saving it to a file through the 4096-byte buffered stream,
// loading it back, and resolving every link of every record once; reports
// the heap the loaded phone book takes beside the file's size.
//
//   build/records/records_benchmark [--benchmark_filter=...]
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "foundation/Date.h"
#include "foundation/Stamps.h"
#include "platform/BufStream.h"
#include "platform/MessageBox.h"
#include "records/PhoneFile.h"

namespace {

constexpr int kRecords = 16380;
constexpr int kMarriages = 8190;
constexpr std::size_t kBuffer = 4096;

void Start() {
  static bool started = [] {
    platform::MessageBoxProc = [](platform::HWND, std::string_view, std::string_view, unsigned) {
      return platform::IDOK;
    };
    InitPhoneBookStreams();
    return true;
  }();
  (void)started;
}

// Zero-padded numbers, so the creation order is also each list's order and
// every insert goes at the end.
std::string Numbered(const char* prefix, int n) {
  char text[32];
  std::snprintf(text, sizeof text, "%s%05d", prefix, n);
  return text;
}

std::unique_ptr<TPhoneFile> FullPhoneBook() {
  auto book = std::make_unique<TPhoneFile>();
  std::vector<TObjectId> zips, addresses, persons;
  for (int i = 0; i < kRecords; ++i) {
    auto z = std::make_unique<TZipCode>();
    z->Zip = 10000 + i;
    z->City = Numbered("City ", i);
    z->State = "MA";
    zips.push_back(z->Id());
    if (book->GetZipCodes().Insert(std::move(z)) != nullptr) std::abort();
  }
  for (int i = 0; i < kRecords; ++i) {
    auto a = std::make_unique<TAddress>();
    a->Street = Numbered("Main Street ", i) + "\r\nApartment 7";
    a->Plus4 = i % 10000;
    a->AreaCode = 617;
    a->Exchange = 555;
    a->Number = static_cast<std::int16_t>(i % 10000);
    a->ZipCode.SetTargetId(zips[static_cast<std::size_t>(i)]);
    addresses.push_back(a->Id());
    if (book->GetAddresses().Insert(std::move(a)) != nullptr) std::abort();
  }
  auto address = [&](int i) { return addresses[static_cast<std::size_t>(i % kRecords)]; };
  for (int i = 0; i < kRecords; ++i) {
    auto p = std::make_unique<TPerson>();
    p->Title = "Mr";
    p->First = "Jonathan";
    p->CommonName = "Jon";
    p->Middle = "Quincy";
    p->Last = Numbered("Person", i);
    p->Birthday.SetDate(1950 + i % 50, 1 + i % 12, 1 + i % 28);
    p->Current.SetTargetId(address(i));
    p->Work.SetTargetId(address(i + 1));
    p->Parents.SetTargetId(address(i + 2));
    p->Extra.SetTargetId(address(i + 3));
    persons.push_back(p->Id());
    if (book->GetPersons().Insert(std::move(p)) != nullptr) std::abort();
  }
  for (int i = 0; i < kMarriages; ++i) {
    auto m = std::make_unique<TMarriage>();
    m->Husband.SetTargetId(persons[static_cast<std::size_t>(2 * i)]);
    m->Wife.SetTargetId(persons[static_cast<std::size_t>(2 * i + 1)]);
    m->Anniversary.SetDate(1980 + i % 40, 1 + i % 12, 1 + i % 28);
    m->Home.SetTargetId(address(2 * i));
    for (int c = 0; c < kChildren; ++c)
      m->Children[static_cast<std::size_t>(c)].SetTargetId(persons[static_cast<std::size_t>((3 * i + c) % kRecords)]);
    if (book->GetMarriages().Insert(std::move(m)) != nullptr) std::abort();
  }
  return book;
}

const std::string& FilePath() {
  static const std::string path = "/tmp/dialvex-phone-file-bench-" + std::to_string(::getpid()) + ".dat";
  return path;
}

std::int64_t Save(TPhoneFile& book) {
  platform::TBufStream s(FilePath(), platform::stCreate, kBuffer);
  s.Put(&book);
  s.Flush();
  if (s.Status() != platform::stOk) std::abort();
  return s.GetSize();
}

std::unique_ptr<TPhoneFile> Load() {
  platform::TBufStream s(FilePath(), platform::stOpenRead, kBuffer);
  std::unique_ptr<TPhoneFile> book = LoadPhoneFile(s);
  if (book == nullptr) std::abort();
  return book;
}

std::size_t HeapInUse() { return mallinfo2().uordblks; }

void BM_SaveFullPhoneBook(benchmark::State& state) {
  Start();
  auto book = FullPhoneBook();
  std::int64_t size = 0;
  for (auto _ : state) size = Save(*book);
  state.counters["file_bytes"] = static_cast<double>(size);
  state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_SaveFullPhoneBook)->Unit(benchmark::kMillisecond);

void BM_LoadFullPhoneBook(benchmark::State& state) {
  Start();
  std::int64_t size = Save(*FullPhoneBook());
  std::size_t heap = 0;
  for (auto _ : state) {
    std::size_t before = HeapInUse();
    std::unique_ptr<TPhoneFile> book = Load();
    heap = HeapInUse() - before;
    state.PauseTiming();
    book.reset();
    state.ResumeTiming();
  }
  state.counters["file_bytes"] = static_cast<double>(size);
  state.counters["heap_bytes"] = static_cast<double>(heap);
  state.counters["heap_per_file_byte"] = static_cast<double>(heap) / static_cast<double>(size);
  state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_LoadFullPhoneBook)->Unit(benchmark::kMillisecond);

void BM_ResolveEveryLink(benchmark::State& state) {
  Start();
  Save(*FullPhoneBook());
  std::unique_ptr<TPhoneFile> book = Load();
  std::int64_t links = 0;
  for (auto _ : state) {
    int found = 0;
    links = 0;
    book->GetPersons().ForEach([&](const platform::TStreamable* item) {
      const auto* p = static_cast<const TPerson*>(item);
      for (const TAddressConnection* link : {&p->Current, &p->Work, &p->Parents, &p->Extra})
        found += link->GetAddress() != nullptr;
      links += 4;
    });
    book->GetAddresses().ForEach([&](const platform::TStreamable* item) {
      found += static_cast<const TAddress*>(item)->ZipCode.GetZipCode() != nullptr;
      ++links;
    });
    book->GetMarriages().ForEach([&](const platform::TStreamable* item) {
      const auto* m = static_cast<const TMarriage*>(item);
      found += (m->Husband.GetPerson() != nullptr) + (m->Wife.GetPerson() != nullptr) +
               (m->Home.GetAddress() != nullptr);
      for (const TPersonConnection& child : m->Children) found += child.GetPerson() != nullptr;
      links += 11;
    });
    if (found != links) std::abort();
    benchmark::DoNotOptimize(found);
  }
  state.counters["links"] = static_cast<double>(links);
}
BENCHMARK(BM_ResolveEveryLink)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::remove(FilePath().c_str());
  return 0;
}
