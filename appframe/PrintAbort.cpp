#include "appframe/PrintAbort.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

platform::MessageFilter gFilter;
TAbortProc gInstance = nullptr;
// The aborted device contexts; nothing adds to it.
std::vector<platform::HDC> gAborted;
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

bool IsAbortedDC(platform::HDC dc) { return std::find(gAborted.begin(), gAborted.end(), dc) != gAborted.end(); }

bool PrintAbortProc(platform::HDC dc, int) {
  const bool aborted = IsAbortedDC(dc);
  while (!aborted && platform::PeekAndDispatch(gFilter)) {
  }
  return !aborted;
}

TAbortProc AbortProcInstance() { return gInstance; }
