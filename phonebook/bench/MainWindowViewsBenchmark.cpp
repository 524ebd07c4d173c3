// The main window itself over the phone book at the lists' limits
// (FullPhoneBook.h): switching to each view (its list filled, its
// remembered entry selected and shown, the calendars walked) and selecting
// an entry in the middle of a list. What the toolkit then lays out in the
// background after the handler returned is not counted.
//
// Needs an X server: cmake/own-display.sh build/phonebook/phonebook_window_benchmark
#include <benchmark/benchmark.h>

#include "FullBookProgram.h"
#include "MainWindow.h"

namespace {

TDialvexMain* gMain = nullptr;

void BM_ShowView(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  for (auto _ : state) {
    gMain->TypeCombo->SetSelIndex(kind);
    gMain->FillList();
  }
  state.counters["entries"] = gMain->ItemList->GetCount();
}
BENCHMARK(BM_ShowView)->DenseRange(vkPeople, vkAnniversaries)->Unit(benchmark::kMillisecond);

void BM_SelectEntry(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  gMain->TypeCombo->SetSelIndex(kind);
  gMain->FillList();
  const int middle = gMain->ItemList->GetCount() / 2;
  int at = middle;
  for (auto _ : state) {
    gMain->ItemList->SetSelIndex(at);
    gMain->ShowSelectedData();
    at = at == middle ? middle + 1 : middle;
  }
}
BENCHMARK(BM_SelectEntry)->DenseRange(vkPeople, vkZipCodes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksOnFullBook(argc, argv, gMain); }
