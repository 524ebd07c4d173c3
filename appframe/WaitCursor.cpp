#include "appframe/WaitCursor.h"

platform::HCURSOR WaitCursor = nullptr;
platform::HCURSOR SavedCursor = nullptr;

void BeginWait() {
  if (!WaitCursor) WaitCursor = platform::LoadCursor(nullptr, platform::IDC_WAIT);
  SavedCursor = platform::SetCursor(WaitCursor);
}

void EndWait() {
  if (SavedCursor) platform::SetCursor(SavedCursor);
  SavedCursor = nullptr;
}

void ClearWaitCursor() {
  WaitCursor = nullptr;
  SavedCursor = nullptr;
}
