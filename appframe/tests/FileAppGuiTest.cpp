// The application base, the wait cursor and the print-abort unit.
#include <gtest/gtest.h>

#include "appframe/FileApp.h"
#include "appframe/PrintAbort.h"
#include "appframe/WaitCursor.h"
#include "platform/Accelerators.h"
#include "platform/Dialog.h"
#include "platform/GuiHarness.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowApi.h"

namespace {

using namespace platform::testing;

class AppMain : public platform::TDlgWindow {
 public:
  AppMain() : TDlgWindow(nullptr, "APPMAIN") {}
};

// Supplies the main window that the application base asks for through InitMainWindow; the pointer
// is handed over, so the application owns it.
class TestApp : public TFileApp {
 public:
  using TFileApp::TFileApp;
  void InitMainWindow() override { SetMainWindow(std::make_unique<AppMain>()); }
};

TEST(FileApp, MakesTheMainWindowThenLoadsTheAcceleratorTable) {
  auto app = platform::CreateApplication<TestApp>("Dialvex");
  ASSERT_NE(app->MainWindow(), nullptr);
  EXPECT_TRUE(platform::IsWindowVisible(app->MainWindow()->HWindow()));
  EXPECT_EQ(app->Name(), "Dialvex");
  ASSERT_NE(app->HAccTable, nullptr);
  EXPECT_EQ(app->HAccTable, platform::LoadAccelerators(kMainAccelerators));
  // Ctrl+P in the table is the Print Book command.
  int command = 0;
  // Binds a handler of the test's own to the command number, so the accelerator's result can be
  // seen without opening anything.
  app->MainWindow()->Bind(platform::CommandId(8001), [&](platform::TMessage&) { command = 8001; });
  // The key message carries only the letter; whether Ctrl is down is read from the key state. It
  // is released again below so that later tests do not see it held.
  SetKeyDown(platform::VK_CONTROL, true);
  platform::TMessage key{app->MainWindow()->HWindow(), platform::WM_KEYDOWN, 'P', 1, 0};
  EXPECT_TRUE(platform::TranslateAccelerator(app->MainWindow()->HWindow(), app->HAccTable, key));
  SetKeyDown(platform::VK_CONTROL, false);
  EXPECT_EQ(command, 8001);
}

TEST(FileApp, ClearAppGlobalsLeavesNoPrinter) {
  // Gives the global something to lose, since it could already be null.
  Printer = std::make_unique<platform::TPrinter>();
  ClearAppGlobals();
  EXPECT_EQ(Printer, nullptr);
}

// WaitCursor and SavedCursor are globals, so each test starts by clearing them. The checks rely on
// LoadCursor giving the same handle each time for one cursor.
class WaitCursorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearWaitCursor();
    // After this the current cursor reads as the arrow, which is what the tests expect BeginWait
    // to save.
    platform::SetCursor(nullptr);
  }
  platform::HCURSOR arrow = platform::LoadCursor(nullptr, platform::IDC_ARROW);
  platform::HCURSOR hourglass = platform::LoadCursor(nullptr, platform::IDC_WAIT);
};

TEST_F(WaitCursorTest, EndWaitWithoutBeginWaitChangesNothing) {
  EndWait();
  EXPECT_EQ(platform::GetCursor(), arrow);
  EXPECT_EQ(WaitCursor, nullptr);
  EXPECT_EQ(SavedCursor, nullptr);
}

TEST_F(WaitCursorTest, BeginAndEndShowAndRestore) {
  BeginWait();
  EXPECT_EQ(WaitCursor, hourglass);
  EXPECT_EQ(SavedCursor, arrow);
  EXPECT_EQ(platform::GetCursor(), hourglass);
  EndWait();
  EXPECT_EQ(platform::GetCursor(), arrow);
  EXPECT_EQ(SavedCursor, nullptr);
}

TEST_F(WaitCursorTest, CallsDoNotNestAndTheHourglassStaysUntilTheMouseMoves) {
  platform::TDialog window(nullptr, "HELPTEST");
  ASSERT_TRUE(window.Create());
  // Two begins and two ends do not balance like a counter: the hourglass is still up after the
  // second EndWait.
  BeginWait();
  BeginWait();
  EndWait();
  EXPECT_EQ(platform::GetCursor(), hourglass);
  EndWait();
  EXPECT_EQ(platform::GetCursor(), hourglass);
  // A mouse move makes the window choose its cursor afresh, and that brings the arrow back.
  MoveMouse(window.HWindow());
  EXPECT_EQ(platform::GetCursor(), arrow);
}

TEST(PrintAbort, TheAbortProcedureHandlesWaitingMessagesAndGoesOn) {
  InstallAbortProc();
  ASSERT_EQ(AbortProcInstance(), &PrintAbortProc);
  platform::TDialog window(nullptr, "HELPTEST");
  ASSERT_TRUE(window.Create());
  int seen = 0;
  window.Bind(platform::WindowMessage(platform::WM_USER + 9), [&](platform::TMessage&) { ++seen; });
  // Posted messages only wait in the queue, so seen stays 0 until the abort procedure runs. Two of
  // them show that it empties the queue instead of taking one message per call.
  platform::PostMessage(window.HWindow(), platform::WM_USER + 9, 0, 0);
  platform::PostMessage(window.HWindow(), platform::WM_USER + 9, 0, 0);
  // A true result tells the print job to go on.
  EXPECT_TRUE(AbortProcInstance()(nullptr, 0));
  EXPECT_EQ(seen, 2);
  EXPECT_FALSE(IsAbortedDC(nullptr));
  EXPECT_FALSE(DefaultMessageFilter(platform::TMessage{}));
  // Also leaves no procedure installed for the tests that follow.
  PrintAbortExit();
  EXPECT_EQ(AbortProcInstance(), nullptr);
}

}  // namespace
