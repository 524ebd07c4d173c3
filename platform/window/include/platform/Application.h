// The application object: its name, main window and accelerator table,
// the message loop and modal dialog execution.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Handles.h"
#include "platform/Messages.h"

namespace platform {

class TWindowsObject;
class TDialog;
using HACCEL = struct AcceleratorTag*;

// Starts the toolkit once for the process (the program's main calls it with
// its command line first; the application object starts it if nobody did).
// False when no display can be opened.
bool StartToolkit(int& argc, char** argv);
bool ToolkitStarted();
// Shuts the toolkit down at the end of the program.
void StopToolkit();

class TApplication {
 public:
  // Keep construction and start apart so that a descendant's InitMainWindow
  // runs: make the object, then call Start (CreateApplication does both).
  explicit TApplication(std::string_view name);
  virtual ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // The first-instance and instance set-up: InitApplication, InitInstance.
  void Start();

  virtual void InitApplication() {}
  // Makes the main window (InitMainWindow), creates and shows it.
  virtual void InitInstance();
  virtual void InitMainWindow() {}

  // The message loop: runs until the main window is gone. Returns 0; when
  // the main window was not made, shows "Error code = %d. Continue?" and
  // returns Status for No, 0 for Yes.
  virtual int Run();
  // Makes and shows a window object that has a parent or is the main
  // window; false when its toolkit window cannot be made.
  bool MakeWindow(TWindowsObject* window);
  // Runs the dialog modally and disposes it in every case. Returns the id
  // of the button that ended it, or IDCANCEL (2) when it cannot be made.
  int ExecDialog(std::unique_ptr<TDialog> dialog);

  const std::string& Name() const { return name_; }
  TWindowsObject* MainWindow() const { return mainWindow_.get(); }
  void SetMainWindow(std::unique_ptr<TWindowsObject> window);
  // Destroys the main window object (the program then leaves its loop).
  void ReleaseMainWindow();

  HACCEL HAccTable = nullptr;
  // 0 when all went well; the main window not made sets it.
  int Status = 0;

 private:
  std::string name_;
  std::unique_ptr<TWindowsObject> mainWindow_;
};

// One waiting message, without waiting: a posted message (offered to the
// filter first; true means the filter took it) or the toolkit's pending
// events (which are not messages the filter could see). False when nothing
// was waiting.
using MessageFilter = std::function<bool(const TMessage&)>;
bool PeekAndDispatch(const MessageFilter& filter);

// The process's application object (the last one made), nullptr when none.
extern TApplication* Application;

template <class T, class... Args>
std::unique_ptr<T> CreateApplication(Args&&... args) {
  auto app = std::make_unique<T>(std::forward<Args>(args)...);
  app->Start();
  return app;
}

}  // namespace platform
