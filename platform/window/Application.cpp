/*
 * Runs the program's life on top of wxWidgets and GTK: Start brings the toolkit up and makes the
 * main window, Run loops until that window is released, and StopToolkit takes the toolkit down. A
 * failed step leaves its code in Status, which Run reports instead of entering the loop. The flags
 * started and looping are shared by the free functions and the application object.
 */
#include "platform/Application.h"

#include <cstdio>

#include <glib.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/init.h>

#include "MessageQueue.h"
#include "ToolkitStyle.h"
#include "platform/ApplicationName.h"
#include "platform/Dialog.h"
#include "platform/MessageBox.h"
#include "platform/WindowApi.h"
#include "platform/internal/Injection.h"

namespace platform {

namespace internal {
void ShutdownHelp();
}

TApplication* Application = nullptr;

namespace {

class LayerApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

bool started = false;
bool looping = false;

}  // namespace

bool StartToolkit(int& argc, char** argv) {
  if (started) return true;
  // A failed toolkit check must never open a box that waits for a person.
  wxSetAssertHandler([](const wxString& file, int line, const wxString& func, const wxString& cond,
                        const wxString& msg) {
    std::fprintf(stderr, "%s:%d: %s: toolkit check failed: %s %s\n", file.utf8_str().data(), line,
                 func.utf8_str().data(), cond.utf8_str().data(), msg.utf8_str().data());
  });
  // Must come before wxEntryStart, which takes the instance already set; wxEntryCleanup deletes
  // it.
  wxApp::SetInstance(new LayerApp);
  if (!wxEntryStart(argc, argv)) return false;
  if (!wxTheApp->CallOnInit()) return false;
  // Closing the last frame does not end the loop; ReleaseMainWindow ends it explicitly.
  wxTheApp->SetExitOnFrameDelete(false);
  internal::InstallToolkitStyle();
  started = true;
  return true;
}

bool ToolkitStarted() { return started; }

bool PeekAndDispatch(const MessageFilter& filter) {
  // Posted messages go ahead of toolkit events, and one call delivers at most one posted message
  // or runs one GTK iteration. The filter applies to posted messages only.
  if (internal::DeliverOnePosted(filter)) return true;
  if (!started || !gtk_events_pending()) return false;
  gtk_main_iteration_do(FALSE);
  return true;
}

void StopToolkit() {
  if (!started) return;
  // Posted messages and help go while the toolkit is still up, before the cleanup.
  internal::DiscardPosted();
  internal::ShutdownHelp();
  wxEntryCleanup();
  started = false;
}

TApplication::TApplication(std::string_view name) : name_(name) {
  Application = this;
  SetApplicationName(name);
}

TApplication::~TApplication() {
  // The window is destroyed first, while Application still points to this object, so code run by
  // its destructor can still reach it.
  mainWindow_.reset();
  if (Application == this) Application = nullptr;
}

void TApplication::Start() {
  if (!started) {
    int argc = 1;
    char program[] = "dialvex";
    char* argv[] = {program, nullptr};
    if (!StartToolkit(argc, argv)) {
      Status = -1;
      return;
    }
  }
  internal::InstallToolkitMessageBox();
  InitApplication();
  InitInstance();
}

void TApplication::InitInstance() {
  InitMainWindow();
  // No main window is not an error: Status stays as it was and Run returns 0 at once.
  if (!mainWindow_) return;
  if (!MakeWindow(mainWindow_.get())) {
    Status = -4;  // the main window was not made
    return;
  }
  ShowWindow(mainWindow_->HWindow(), SW_SHOWNORMAL);
}

bool TApplication::MakeWindow(TWindowsObject* window) { return window && window->Create(); }

int TApplication::ExecDialog(std::unique_ptr<TDialog> dialog) {
  if (!dialog) return IDCANCEL;
  const int result = dialog->Execute();
  dialog.reset();
  return result;
}

void TApplication::SetMainWindow(std::unique_ptr<TWindowsObject> window) { mainWindow_ = std::move(window); }

void TApplication::ReleaseMainWindow() {
  if (!mainWindow_) return;
  // The window goes now; the object after the handler that closed it has
  // returned, since that handler may still be running on it.
  mainWindow_->Destroy();
  // Ownership passes to the idle callback, so mainWindow_ is empty from here on and a second call
  // does nothing.
  TWindowsObject* gone = mainWindow_.release();
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      [](gpointer p) -> gboolean {
        delete static_cast<TWindowsObject*>(p);
        // Without a running loop there is nothing to leave, so the object is just deleted.
        if (looping && wxTheApp) wxTheApp->ExitMainLoop();
        return G_SOURCE_REMOVE;
      },
      gone, nullptr);
}

int TApplication::Run() {
  if (Status != 0) {
    char text[64];
    std::snprintf(text, sizeof text, "Error code = %d. Continue?", Status);
    // No returns the code, such as -4 for a window that was not made; any other answer returns 0.
    // Neither enters the loop.
    if (MessageBox(nullptr, text, "Application Error", MB_YESNO | MB_ICONSTOP) == IDNO) return Status;
    return 0;
  }
  if (!mainWindow_ || !wxTheApp) return 0;
  looping = true;
  wxTheApp->MainLoop();
  looping = false;
  return 0;
}

}  // namespace platform
