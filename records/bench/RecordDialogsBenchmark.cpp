// The edit dialogs of a person, an address and a marriage opened on an
// existing record of a phone book at the lists' limits (FullPhoneBook.h),
// and of one of 2,000 persons, and closed again with Cancel: the person
// dialog's four address boxes, the address dialog's ZIP code box and the
// marriage dialog's eleven link boxes each list a whole list.
//
// open_ms runs from the edit until the dialog is shown and its modal loop
// is idle; close_ms from Cancel until the edit returned and the toolkit
// released the dialog (its windows go at the next idle time). With
// dropped:1, one link box's list is dropped down and up again before
// Cancel (drop_ms).
// heap_growth_pct is the heap in use after the last close against before
// the first open; open_heap_mb what the open dialog took.
//
// Needs an X server: cmake/own-display.sh build/records/record_dialogs_benchmark
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "FullPhoneBook.h"
#include "platform/Application.h"
#include "platform/ControlMessages.h"
#include "platform/MessageBox.h"
#include "platform/WindowApi.h"
#include "platform/internal/Injection.h"
#include "platform/internal/ModalHooks.h"

namespace {

using Clock = std::chrono::steady_clock;

enum Kind { kPerson, kAddress, kMarriage };
// A link box of each dialog: the current address, the ZIP code, the home.
constexpr int kLinkBox[] = {13022, 13003, 13017};

std::size_t HeapInUse() { return mallinfo2().uordblks; }

// One book at a time: links find their targets in the lists of the book
// made last.
TPhoneFile& Book(int records) {
  static std::unique_ptr<TPhoneFile> book;
  static int size = 0;
  if (!book || size != records) {
    StartFullPhoneBook();
    book.reset();
    book = FullPhoneBook(records);
    size = records;
  }
  return *book;
}

TDataList& ListOf(TPhoneFile& book, int kind) {
  switch (kind) {
    case kPerson: return book.GetPersons();
    case kAddress: return book.GetAddresses();
    default: return book.GetMarriages();
  }
}

void BM_OpenAndCancelDialog(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  TPhoneFile& book = Book(static_cast<int>(state.range(1)));
  TDataList& list = ListOf(book, kind);
  TDataObject* record = static_cast<TDataObject*>(list.ItemAt(list.Count() / 2));
  platform::internal::Pump();

  const bool drop = state.range(2) != 0;
  Clock::time_point shown, cancelled;
  double dropMs = 0;
  int entries = 0;
  std::size_t heapOpen = 0;
  platform::internal::SetModalDialogHook([&](platform::HWND dialog) {
    shown = Clock::now();
    heapOpen = HeapInUse();
    entries = static_cast<int>(platform::SendDlgItemMessage(dialog, kLinkBox[kind], platform::CB_GETCOUNT, 0, 0));
    if (drop) {
      platform::SendDlgItemMessage(dialog, kLinkBox[kind], platform::CB_SHOWDROPDOWN, 1, 0);
      platform::internal::Pump();
      platform::SendDlgItemMessage(dialog, kLinkBox[kind], platform::CB_SHOWDROPDOWN, 0, 0);
    }
    cancelled = Clock::now();
    dropMs += std::chrono::duration<double, std::milli>(cancelled - shown).count();
    platform::SendMessage(dialog, platform::WM_COMMAND, platform::IDCANCEL, 0);
  });

  // Once before: what the toolkit keeps after its first dialog of a kind
  // (styles, fonts) is not the dialog's.
  list.EditItem(nullptr, record);
  platform::internal::Pump();

  double openMs = 0, closeMs = 0;
  dropMs = 0;
  const std::size_t heapBefore = HeapInUse();
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    list.EditItem(nullptr, record);
    platform::internal::Pump();
    const Clock::time_point closed = Clock::now();
    const double open = std::chrono::duration<double, std::milli>(shown - start).count();
    const double close = std::chrono::duration<double, std::milli>(closed - cancelled).count();
    openMs += open;
    closeMs += close;
    state.SetIterationTime((open + close) / 1000.0);
  }
  const std::size_t heapAfter = HeapInUse();
  platform::internal::SetModalDialogHook(nullptr);

  const auto n = static_cast<double>(state.iterations());
  state.counters["open_ms"] = openMs / n;
  state.counters["close_ms"] = closeMs / n;
  state.counters["entries"] = entries;
  state.counters["open_heap_mb"] = (static_cast<double>(heapOpen) - static_cast<double>(heapBefore)) / 1e6;
  if (drop) state.counters["drop_ms"] = dropMs / n;
  state.counters["heap_growth_pct"] =
      100.0 * (static_cast<double>(heapAfter) - static_cast<double>(heapBefore)) / static_cast<double>(heapBefore);
}
BENCHMARK(BM_OpenAndCancelDialog)
    ->ArgNames({"dialog", "records", "dropped"})
    ->Args({kPerson, 2000, 0})
    ->Args({kAddress, 2000, 0})
    ->Args({kMarriage, 2000, 0})
    ->Args({kPerson, kFullBookRecords, 0})
    ->Args({kAddress, kFullBookRecords, 0})
    ->Args({kMarriage, kFullBookRecords, 0})
    ->Args({kMarriage, kFullBookRecords, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (!platform::StartToolkit(argc, argv)) {
    std::fprintf(stderr, "cannot open the display (is DISPLAY set to a running X server?)\n");
    return 1;
  }
  {
    platform::TApplication app{"Dialvex"};
    benchmark::RunSpecifiedBenchmarks();
  }
  platform::StopToolkit();
  benchmark::Shutdown();
  return 0;
}
