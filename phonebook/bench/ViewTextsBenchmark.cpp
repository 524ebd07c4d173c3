// What switching the main window's view and selecting an entry costs with
// the phone book at the lists' limits (FullPhoneBook.h): the lines of each
// view's list, and the "Selected Data" text of an entry in the middle of
// each list and of the two calendars, which walk every person or couple.
//
//   build/phonebook/phonebook_benchmark [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include "FullPhoneBook.h"
#include "foundation/Date.h"
#include "phonebook/ViewTexts.h"
#include "records/PhoneFile.h"

namespace {

const TPhoneFile& Book() {
  static const std::unique_ptr<TPhoneFile> book = [] {
    StartFullPhoneBook();
    return FullPhoneBook();
  }();
  return *book;
}

void BM_ListTexts(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  std::size_t lines = 0;
  for (auto _ : state) {
    lines = ListTexts(Book(), kind).size();
    benchmark::DoNotOptimize(lines);
  }
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_ListTexts)->DenseRange(vkPeople, vkZipCodes)->Unit(benchmark::kMillisecond);

void BM_SelectedDataText(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const TDataList* list = ViewList(Book(), kind);
  const int position = list == nullptr ? -1 : list->Count() / 2;
  std::size_t size = 0;
  for (auto _ : state) {
    size = SelectedDataText(Book(), kind, position, DefaultDateFormat).size();
    benchmark::DoNotOptimize(size);
  }
  state.counters["chars"] = static_cast<double>(size);
}
BENCHMARK(BM_SelectedDataText)->DenseRange(vkPeople, vkAnniversaries)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
