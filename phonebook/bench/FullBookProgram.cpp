/*
 * Sets up the real program around a benchmark run: a scratch directory, the toolkit, a saved full
 * book and the application that opens it. The caller's window pointer is filled just before the
 * benchmarks run, since they reach the window through it.
 */
#include "FullBookProgram.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "DialvexApp.h"
#include "FullPhoneBook.h"
#include "MainWindow.h"
#include "platform/Application.h"
#include "platform/CommandLine.h"
#include "platform/MessageBox.h"

int RunBenchmarksOnFullBook(int argc, char** argv, TDialvexMain*& main) {
  benchmark::Initialize(&argc, argv);
  // Settings and the file association go to a directory of the run's own.
  char dir[] = "/tmp/dialvex-window-bench-XXXXXX";
  if (mkdtemp(dir) == nullptr) return 1;
  // Set before the toolkit, the units and the application start.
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
  if (!SaveFullPhoneBook(path)) return 1;
  // Holds a pointer into path, which therefore has to stay alive.
  const char* args[] = {"dialvex", path.c_str()};
  platform::SetCommandLine(2, args);
  {
    auto app = platform::CreateApplication<TDialvexApp>(kAppName);
    main = static_cast<TDialvexMain*>(app->MainWindow());
    if (main == nullptr || main->PhoneFile() == nullptr) return 1;
    benchmark::RunSpecifiedBenchmarks();
    // Cleared before the scope ends and the application goes, ahead of StopToolkit.
    main = nullptr;
  }
  platform::StopToolkit();
  benchmark::Shutdown();
  std::filesystem::remove_all(dir);
  return 0;
}
