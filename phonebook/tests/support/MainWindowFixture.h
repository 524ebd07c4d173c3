// The program started as a user starts it, for the main window's tests:
// the units' start once per test process, then the application object with
// a command line of the test's choosing, in a settings directory of the
// test's own. Help calls are recorded instead of opening the viewer.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DialvexApp.h"
#include "MainWindow.h"
#include "ScratchSettings.h"
#include "platform/GuiHarness.h"

using platform::testing::HelpCall;

class MainWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the program with these arguments after the program's name.
  void Start(const std::vector<std::string>& arguments = {});
  // Closes the main window as Exit does (its questions scripted by the
  // test) and runs what is pending.
  void Close();
  TDialvexMain& Main() const;
  platform::HWND Window() const { return Main().HWindow(); }
  platform::HWND Control(int id) const;

  // A small phone book written to path: the records' book of one record of
  // each kind (OneOfEachBook.h) with Jack's wife Jill, at his address.
  static void WriteSmallBook(const std::string& path);
  // Starts the program on a small book of the test's own.
  void StartOnSmallBook();
  // Where the tests' pictures go: the harness's folder of the test run,
  // not of the settings directory each test makes for itself.
  static std::string PngPath(const std::string& name);
  // Marks the open book changed, as a confirmed edit does.
  void Change() const { Main().DataFile->SetModified(true); }

  ScratchSettings settings{"main-window"};
  std::unique_ptr<TDialvexApp> app;
  platform::testing::HelpRecorder recorder;
  std::vector<HelpCall>& help = recorder.Calls;
};
