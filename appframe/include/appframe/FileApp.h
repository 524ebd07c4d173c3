// The application base: the program's application object derives from it
// and makes the main window; the base loads the program's accelerator
// table once the main window is up.
#pragma once

#include <memory>
#include <string_view>

#include "platform/Application.h"
#include "platform/Printer.h"

// The accelerator resource of the program's main window.
inline constexpr int kMainAccelerators = 16000;

class TFileApp : public platform::TApplication {
 public:
  // Make it with platform::CreateApplication<T>(name), so that the
  // descendant's InitMainWindow runs inside the start.
  explicit TFileApp(std::string_view name) : TApplication(name) {}

  // The main window is made (InitMainWindow), created and shown; then the
  // application's accelerator table := resource 16000.
  void InitInstance() override;
};

// The one printer object of the program: none from start-up until the main
// window makes it; the main window disposes it.
extern std::unique_ptr<platform::TPrinter> Printer;

// Start-up step of the application base: Printer := none.
void ClearAppGlobals();

// The application's main window, which owns validation and bitmap-file
// messages; nullptr while there is none.
platform::HWND MainWindowHandle();
