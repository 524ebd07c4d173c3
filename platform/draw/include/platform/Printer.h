// The printer object: bound to the default printer, with a printer setup
// dialog whose choice holds for later printouts, and the print run.
//
// Print asks the printout whether it wants the print dialog; it counts the
// pages on the device context that prints (made by the print system inside
// its run, after the dialog), shows an abort dialog while pages print, and
// reports a failed or cancelled job itself ("'%s' not printed. %s." under
// "Print Error"). Cancelling the print dialog is no failure.
//
// The printer can be pointed at a file instead (a PDF file or PNG pages), so
// that a printout can be looked at or tested through the same run; no
// toolkit dialog is shown then, and unless a script answers the print
// dialog every page is printed.
//
// Tests answer the dialogs as toolkit-native ones (the window layer's
// native dialog hook): kind "print" with the fields "pages" (the count the
// printout gave before the dialog), "from" and "to" (pages, to 0: the last)
// and "copies"; kind "print-setup" with none.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Handles.h"
#include "platform/PageGeometry.h"
#include "platform/Printout.h"

namespace platform {

// String-table texts of the printer (ids fixed).
inline constexpr unsigned short sPrinting = 32512;      // abort dialog's caption
inline constexpr unsigned short sPrintingOn = 32513;    // "on", before the printer's name
inline constexpr unsigned short sPrintError = 32514;    // caption of failure reports
inline constexpr unsigned short sNotPrinted = 32515;    // "'%s' not printed. %s."
inline constexpr unsigned short sPrnOutOfMemory = 32516;
inline constexpr unsigned short sPrnOutOfDisk = 32517;
inline constexpr unsigned short sPrnCancelled = 32518;
inline constexpr unsigned short sPrnGenError = 32519;
inline constexpr unsigned short sPrnNoPrinter = 32520;  // the print system offers no printer
inline constexpr unsigned short sPrnRangeEmpty = 32521; // no page of the printout is in the range chosen

enum class PrintOutcome {
  Printed,
  NothingToPrint,   // the printout has no page
  DialogCancelled,  // the user cancelled the print dialog: not reported
  Aborted,          // the user cancelled while pages printed
  OutOfMemory,
  OutOfDisk,
  Failed,
  NoPrinter,        // the print system has no printer, or none it can reach
  RangeEmpty,       // the range chosen in the print dialog holds none of the pages
};

enum class PrintDestination { Printer, PdfFile, PngPages };

class TPrinter {
 public:
  TPrinter();
  ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  // Prints the printout, owned by Parent's window for its dialogs and
  // reports. True when every page was printed (or there was none).
  bool Print(HWND parent, TPrintout& printout);
  // The printer setup dialog; the choice holds for later printouts.
  void Setup(HWND parent);

  PrintOutcome LastOutcome() const;
  // The printer's name as the abort dialog shows it.
  std::string DeviceName() const;

  // Prints to a file instead: a PDF file, or PNG pages named Path + "-N.png"
  // (N from 1). Page is the paper and resolution to lay pages out on.
  void SetDestination(PrintDestination destination, std::string_view path = {},
                      const PageGeometry& page = PageGeometry::Letter(600));

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The report of a failed or cancelled job: the box "'<title>' not printed.
// <reason>." under "Print Error", owned by Parent; nothing for the outcomes
// that are no failure. Detail, when given, is the print system's own word
// on the failure, put after the reason.
void ReportPrintError(HWND parent, const TPrintout& printout, PrintOutcome outcome,
                      std::string_view detail = {});

}  // namespace platform
