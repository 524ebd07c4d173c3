// The main window itself over the phone book at the lists' limits
// (FullPhoneBook.h): switching to each view (its list filled, its
// remembered entry selected and shown, the calendars walked) and selecting
// an entry in the middle of a list. What the toolkit then lays out in the
// background after the handler returned is not counted.
//
// Needs an X server: cmake/own-display.sh build/phonebook/phonebook_window_benchmark
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "DialvexApp.h"
#include "FullPhoneBook.h"
#include "MainWindow.h"
#include "platform/Application.h"
#include "platform/BufStream.h"
#include "platform/CommandLine.h"
#include "platform/MessageBox.h"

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

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Settings and the file association go to a directory of the run's own.
  char dir[] = "/tmp/dialvex-window-bench-XXXXXX";
  if (mkdtemp(dir) == nullptr) return 1;
  setenv("DIALVEX_CONFIG_DIR", dir, 1);
  if (!platform::StartToolkit(argc, argv)) {
    std::fprintf(stderr, "cannot open the display (is DISPLAY set to a running X server?)\n");
    return 1;
  }
  StartUnits();
  platform::MessageBoxProc = [](platform::HWND, std::string_view, std::string_view, unsigned) {
    return platform::IDOK;
  };
  const std::string path = std::string(dir) + "/full.vdb";
  {
    std::unique_ptr<TPhoneFile> book = FullPhoneBook();
    platform::TBufStream s(path, platform::stCreate, kDataFileBuffer);
    s.Put(book.get());
    s.Flush();
  }
  const char* args[] = {"dialvex", path.c_str()};
  platform::SetCommandLine(2, args);
  {
    auto app = platform::CreateApplication<TDialvexApp>(kAppName);
    gMain = static_cast<TDialvexMain*>(app->MainWindow());
    if (gMain == nullptr || gMain->PhoneFile() == nullptr) return 1;
    benchmark::RunSpecifiedBenchmarks();
    gMain = nullptr;
  }
  platform::StopToolkit();
  benchmark::Shutdown();
  std::filesystem::remove_all(dir);
  return 0;
}
