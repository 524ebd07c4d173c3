// The program started on the phone book at the lists' limits
// (FullPhoneBook.h) as a user starts it, for the benchmarks that drive its
// main window: settings in a directory of the run's own, the book saved to
// a file there and named on the command line, message boxes answered at
// once. Needs an X server.
#pragma once

class TDialvexMain;

// Runs the benchmarks chosen on the command line with Main the program's
// main window, and tidies up; what main returns.
int RunBenchmarksOnFullBook(int argc, char** argv, TDialvexMain*& main);
