#include "appframe/FileApp.h"

#include "platform/Accelerators.h"

std::unique_ptr<platform::TPrinter> Printer;

void TFileApp::InitInstance() {
  TApplication::InitInstance();
  HAccTable = platform::LoadAccelerators(kMainAccelerators);
}

void ClearAppGlobals() { Printer.reset(); }
