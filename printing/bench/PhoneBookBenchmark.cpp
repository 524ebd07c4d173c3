// The printed phone book of a book at the lists' limits (16,380 persons
// with four addresses each, 8,190 households): building its entry list,
// counting its pages, and drawing its last page, which lays out every page
// before it again. Each should take well under a second.
//
//   build/printing/printing_benchmark [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "FullPhoneBook.h"
#include "platform/Gdi.h"
#include "platform/RecordingDC.h"
#include "printing/AddToPhoneBook.h"
#include "printing/PhoneBookList.h"

namespace {

std::unique_ptr<TPhoneBookList> EntriesOf(const TPhoneFile& book) {
  auto list = std::make_unique<TPhoneBookList>();
  AddToPhoneBook(book, *list);
  return list;
}

// A printer's page: Letter at 600 dots per inch, in twips.
struct PrinterPage {
  PrinterPage() : dc(platform::CreateRecordingDC(platform::PageGeometry::Letter(600))) {
    platform::SetMapMode(dc, platform::MM_TWIPS);
  }
  ~PrinterPage() { platform::DeleteDC(dc); }
  platform::HDC dc;
};

void BM_BuildEntryList(benchmark::State& state) {
  StartFullPhoneBook();
  auto book = FullPhoneBook();
  int entries = 0;
  for (auto _ : state) {
    auto list = EntriesOf(*book);
    entries = list->Count();
    state.PauseTiming();
    list.reset();
    state.ResumeTiming();
  }
  state.counters["entries"] = entries;
}
BENCHMARK(BM_BuildEntryList)->Unit(benchmark::kMillisecond);

void BM_CountPages(benchmark::State& state) {
  StartFullPhoneBook();
  auto book = FullPhoneBook();
  auto list = EntriesOf(*book);
  PrinterPage page;
  int pages = 0;
  for (auto _ : state) {
    list->ForgetPageCount();
    pages = list->PageCount(page.dc);
  }
  state.counters["entries"] = list->Count();
  state.counters["pages"] = pages;
}
BENCHMARK(BM_CountPages)->Unit(benchmark::kMillisecond);

void BM_DrawLastPage(benchmark::State& state) {
  StartFullPhoneBook();
  auto book = FullPhoneBook();
  auto list = EntriesOf(*book);
  PrinterPage page;
  const int last = list->PageCount(page.dc);
  for (auto _ : state) {
    platform::ClearRecordedCalls(page.dc);
    list->Render(last, page.dc);
  }
  if (platform::RecordedCalls(page.dc).empty()) std::abort();
  state.counters["page"] = last;
}
BENCHMARK(BM_DrawLastPage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
