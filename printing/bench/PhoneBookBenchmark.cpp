// The printed phone book of a book at the lists' limits (16,380 persons
// with four addresses each, 8,190 households): building its entry list,
// counting its pages, drawing its last page, and drawing every page as a
// print run does. Each should take well under a second, and every page
// within three page counts.
//
//   build/printing/printing_benchmark [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <cstddef>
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

// The full book's entry list, counted on a printer's page.
struct CountedBook {
  CountedBook() : book((StartFullPhoneBook(), FullPhoneBook())), list(EntriesOf(*book)) {
    pages = list->PageCount(page.dc);
  }
  std::unique_ptr<TPhoneFile> book;
  std::unique_ptr<TPhoneBookList> list;
  PrinterPage page;
  int pages = 0;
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
  CountedBook counted;
  for (auto _ : state) {
    counted.list->ForgetPageCount();
    counted.pages = counted.list->PageCount(counted.page.dc);
  }
  state.counters["entries"] = counted.list->Count();
  state.counters["pages"] = counted.pages;
}
BENCHMARK(BM_CountPages)->Unit(benchmark::kMillisecond);

void BM_DrawLastPage(benchmark::State& state) {
  CountedBook counted;
  const platform::HDC dc = counted.page.dc;
  for (auto _ : state) {
    platform::ClearRecordedCalls(dc);
    counted.list->Render(counted.pages, dc);
  }
  if (platform::RecordedCalls(dc).empty()) std::abort();
  state.counters["page"] = counted.pages;
}
BENCHMARK(BM_DrawLastPage)->Unit(benchmark::kMillisecond);

// What a print run draws after its count: pages 1 to the count on the
// context counted on.
void BM_DrawEveryPage(benchmark::State& state) {
  CountedBook counted;
  const platform::HDC dc = counted.page.dc;
  std::size_t calls = 0;
  for (auto _ : state) {
    calls = 0;
    for (int p = 1; p <= counted.pages; ++p) {
      platform::ClearRecordedCalls(dc);
      counted.list->Render(p, dc);
      calls += platform::RecordedCalls(dc).size();
    }
  }
  if (calls == 0) std::abort();
  state.counters["pages"] = counted.pages;
  state.counters["drawn"] = static_cast<double>(calls);
}
BENCHMARK(BM_DrawEveryPage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
