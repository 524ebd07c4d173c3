/*
 * Brings the program up and down once: RunDialvex starts the units, then makes the application
 * object, whose InitMainWindow supplies the main window, and runs its loop.
 */
#include "DialvexApp.h"

#include "MainWindow.h"
#include "appframe/DateFormatDialog.h"
#include "appframe/PrintAbort.h"
#include "appframe/WaitCursor.h"
#include "dataframe/RegisterDataObjects.h"
#include "foundation/Date.h"
#include "foundation/GdiBlock.h"
#include "foundation/Settings.h"
#include "foundation/Stamps.h"
#include "records/PhoneFile.h"

void StartUnits() {
  ClearAppGlobals();
  InitStamps();
  InitSettings();
  InitDates();
  RegisterGdiBlock();
  ClearWaitCursor();
  RegisterDataObjects();
  InstallAbortProc();
  LoadDateFormat();
  RegisterPhoneObjects();
}

// The name passed here has no effect, since TDialvexMain ignores that argument.
void TDialvexApp::InitMainWindow() { SetMainWindow(std::make_unique<TDialvexMain>(nullptr, Name())); }

int RunDialvex() {
  StartUnits();
  auto app = platform::CreateApplication<TDialvexApp>(kAppName);
  app->Run();
  app.reset();
  // Whatever the loop ended with, the program ends well.
  return 0;
}
