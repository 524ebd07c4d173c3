// Print Book and Edit → OK from the main window over the phone book at the
// lists' limits (FullPhoneBook.h: 16,380 persons with four addresses each,
// 8,190 households), through the window's own command path.
//
// BM_PrintBookToDialog: the Print Book command (what Ctrl+P posts) until
// the print dialog is asked for: the entry list built and its pages
// counted (to_dialog_ms). The dialog is answered with Cancel; after_ms is
// the rest of the command (the list disposed).
//
// BM_EditAndOk: the Edit button on the record in the middle of the People
// or Addresses view; its dialog gets another last name (street) and OK,
// every other time back to the first. ok_ms runs from OK until the command
// returned: the record back in order, the lists that follow it re-sorted,
// the view rebuilt. What the toolkit lays out afterwards is not counted.
//
// Needs an X server: cmake/own-display.sh build/phonebook/phonebook_commands_benchmark
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "FullBookProgram.h"
#include "MainWindow.h"
#include "platform/ControlMessages.h"
#include "platform/MessageBox.h"
#include "platform/WindowApi.h"
#include "platform/internal/Injection.h"
#include "platform/internal/ModalHooks.h"
#include "records/AddressDialog.h"
#include "records/PersonDialog.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

TDialvexMain* gMain = nullptr;

void BM_PrintBookToDialog(benchmark::State& state) {
  Clock::time_point asked;
  platform::internal::SetNativeDialogHook([&](platform::internal::NativeDialogRequest& request) {
    asked = Clock::now();
    return request.Kind == "print" ? platform::IDCANCEL : platform::IDOK;
  });
  double toDialog = 0, after = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    platform::SendMessage(gMain->HWindow(), platform::WM_COMMAND, cmPrintBook, 0);
    const Clock::time_point done = Clock::now();
    toDialog += Ms(asked - start);
    after += Ms(done - asked);
    state.SetIterationTime(Ms(asked - start) / 1000.0);
  }
  platform::internal::SetNativeDialogHook(nullptr);
  const auto n = static_cast<double>(state.iterations());
  state.counters["to_dialog_ms"] = toDialog / n;
  state.counters["after_ms"] = after / n;
}
BENCHMARK(BM_PrintBookToDialog)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EditAndOk(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const int field = kind == vkPeople ? TPersonDialog::kLastId : TAddressDialog::kStreetId;
  gMain->TypeCombo->SetSelIndex(kind);
  gMain->FillList();
  const int middle = gMain->ItemList->GetCount() / 2;
  const auto button = static_cast<std::uint16_t>(
      reinterpret_cast<std::uintptr_t>(platform::GetDlgItem(gMain->HWindow(), idEditButton)));

  std::string first, second;
  bool toSecond = true;
  Clock::time_point ok;
  platform::internal::SetModalDialogHook([&](platform::HWND dialog) {
    if (first.empty()) {
      first = platform::GetDlgItemText(dialog, field);
      // Another first letter, so a person moves to the front of the list
      // and the households with that person out of their order.
      second = "A" + first.substr(1);
    }
    platform::SetDlgItemText(dialog, field, toSecond ? second : first);
    toSecond = !toSecond;
    ok = Clock::now();
    platform::internal::InjectClick(platform::GetDlgItem(dialog, platform::IDOK));
  });

  double okMs = 0;
  int at = middle;
  for (auto _ : state) {
    // A renamed person leaves the middle: it is selected where it went.
    gMain->ItemList->SetSelIndex(at);
    // What the button's click sends its window.
    platform::SendMessage(gMain->HWindow(), platform::WM_COMMAND, idEditButton,
                          platform::MakeLong(button, platform::BN_CLICKED));
    const Clock::time_point done = Clock::now();
    at = *gMain->RememberedPosition(kind);
    okMs += Ms(done - ok);
    state.SetIterationTime(Ms(done - ok) / 1000.0);
    state.PauseTiming();
    platform::internal::Pump();
    state.ResumeTiming();
  }
  platform::internal::SetModalDialogHook(nullptr);
  state.counters["ok_ms"] = okMs / static_cast<double>(state.iterations());
  state.counters["entries"] = gMain->ItemList->GetCount();
}
BENCHMARK(BM_EditAndOk)
    ->ArgName("view")
    ->Arg(vkPeople)
    ->Arg(vkAddresses)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksOnFullBook(argc, argv, gMain); }
