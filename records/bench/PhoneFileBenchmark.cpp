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

#include "FullPhoneBook.h"
#include "platform/BufStream.h"

namespace {

constexpr std::size_t kBuffer = 4096;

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
  StartFullPhoneBook();
  auto book = FullPhoneBook();
  std::int64_t size = 0;
  for (auto _ : state) size = Save(*book);
  state.counters["file_bytes"] = static_cast<double>(size);
  state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_SaveFullPhoneBook)->Unit(benchmark::kMillisecond);

void BM_LoadFullPhoneBook(benchmark::State& state) {
  StartFullPhoneBook();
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
  StartFullPhoneBook();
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
