// The program's start: the units' start-up steps in their fixed order and
// the application object, which makes the main window.
#pragma once

#include "appframe/FileApp.h"

// The application's name: caption of its message boxes and its title.
inline constexpr const char* kAppName = "Dialvex";

// The units' start-up, once per run, before the application object: the
// printer global cleared, ids stamped from the clock, the settings and help
// file names, dates (format 13) and their stream types, the GDI block type,
// the wait cursor, the data framework's types, the print-abort procedure,
// the stored date format, and the phone book's types. Every stream type is
// registered before the main window may read the command line's file.
void StartUnits();

class TDialvexApp : public TFileApp {
 public:
  using TFileApp::TFileApp;
  // The main window: a TDialvexMain with no parent.
  void InitMainWindow() override;
};

// The whole run after the toolkit is up: the units' start, the application
// object made, its loop run, the object destroyed. Always 0.
int RunDialvex();
