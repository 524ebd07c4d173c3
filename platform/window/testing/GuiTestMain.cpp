// main() of every GUI test executable: starts the toolkit on the X server
// the test run provides, then runs the tests on this (the toolkit's) thread.
#include <cstdio>

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/log.h>

#include "platform/Application.h"
#include "platform/GuiHarness.h"
#include "platform/internal/Injection.h"

namespace {

// Nothing of one test may reach the next: windows left open are pumped
// away and the simulated keyboard is released.
class Cleanup : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    platform::internal::Pump();
    platform::internal::ReleaseKeys();
  }
};

// The toolkit's own errors and warnings would come up in a modal window
// of its own at the next idle time, and the test would wait there until
// its time ran out: each fails the test that caused it, with its text.
class FailOnToolkitErrors : public wxLog {
 protected:
  void DoLogRecord(wxLogLevel level, const wxString& text, const wxLogRecordInfo&) override {
    if (level <= wxLOG_Warning) ADD_FAILURE() << "the toolkit reported: " << text.utf8_string();
    else std::fprintf(stderr, "%s\n", text.utf8_string().c_str());
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!platform::StartToolkit(argc, argv)) {
    std::fprintf(stderr, "cannot open the display (is DISPLAY set to a running X server?)\n");
    return 1;
  }
  // A control's new state is drawn at once, not faded in: a picture taken
  // right after a button was disabled shows it disabled.
  g_object_set(gtk_settings_get_default(), "gtk-enable-animations", FALSE, nullptr);
  delete wxLog::SetActiveTarget(new FailOnToolkitErrors);
  ::testing::UnitTest::GetInstance()->listeners().Append(new Cleanup);
  platform::testing::FailUnexpectedModals();
  const int result = RUN_ALL_TESTS();
  platform::StopToolkit();
  return result;
}
