#include "appframe/PrintAbort.h"

#include <cstdlib>

namespace {

platform::MessageFilter gFilter;
TAbortProc gInstance = nullptr;
bool gExitRegistered = false;

}  // namespace

bool DefaultMessageFilter(const platform::TMessage&) { return false; }

void InstallAbortProc() {
  gFilter = DefaultMessageFilter;
  gInstance = PrintAbortProc;
  if (!gExitRegistered) {
    gExitRegistered = true;
    std::atexit(PrintAbortExit);
  }
}

void PrintAbortExit() { gInstance = nullptr; }

// Nothing marks a context aborted: the printer object's abort dialog ends a
// printout itself.
bool IsAbortedDC(platform::HDC) { return false; }

bool PrintAbortProc(platform::HDC dc, int) {
  const bool aborted = IsAbortedDC(dc);
  while (!aborted && platform::PeekAndDispatch(gFilter)) {
  }
  return !aborted;
}

TAbortProc AbortProcInstance() { return gInstance; }
