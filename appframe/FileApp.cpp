/*
 * Loads the main accelerators at start, holds the printer object that TFileWindow creates and
 * releases, and gives the main window's handle, or null while there is no application or main
 * window.
 */
#include "appframe/FileApp.h"

#include "platform/Accelerators.h"
#include "platform/Window.h"

std::unique_ptr<platform::TPrinter> Printer;

void TFileApp::InitInstance() {
  TApplication::InitInstance();
  HAccTable = platform::LoadAccelerators(kMainAccelerators);
}

void ClearAppGlobals() { Printer.reset(); }

platform::HWND MainWindowHandle() {
  if (platform::Application == nullptr || platform::Application->MainWindow() == nullptr) return nullptr;
  return platform::Application->MainWindow()->HWindow();
}
