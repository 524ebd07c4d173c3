// The print-abort unit: an abort procedure prepared at start and released
// at exit. No printout hands it to a printer and nothing marks a device
// context aborted (every printout runs with the printer object's own abort
// dialog), so it has no effect on what the user sees.
#pragma once

#include "platform/Application.h"
#include "platform/GdiTypes.h"

// Takes no message.
bool DefaultMessageFilter(const platform::TMessage& message);

// Start-up step: the message filter := DefaultMessageFilter, the abort
// procedure is made ready, and PrintAbortExit is registered for the end.
void InstallAbortProc();
// Releases the abort procedure; runs when the program ends.
void PrintAbortExit();

// Whether the device context was marked aborted.
bool IsAbortedDC(platform::HDC dc);
// While the context is not aborted, the waiting messages are handled (those
// the filter does not take). True = go on printing.
bool PrintAbortProc(platform::HDC dc, int code);

using TAbortProc = bool (*)(platform::HDC, int);
// The prepared abort procedure; none before InstallAbortProc and after
// PrintAbortExit.
TAbortProc AbortProcInstance();
