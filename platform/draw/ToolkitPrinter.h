// The print run on the toolkit's printer (the GTK print system): real
// printers and its own print to file. Private to the drawing layer.
#pragma once

#include <memory>
#include <string>

#include "platform/Printer.h"

namespace platform {

class ToolkitPrinter {
 public:
  ToolkitPrinter();
  ~ToolkitPrinter();
  // Prompt: show the toolkit's print dialog; otherwise print pages From to
  // To (0: the last) on the chosen printer.
  PrintOutcome Print(HWND parent, TPrintout& printout, bool prompt, int from, int to);
  // The print system's own words on the last job's failure; empty when it
  // gave none.
  const std::string& LastReason() const;
  // The printer setup dialog; false when cancelled.
  bool Setup(HWND parent);
  std::string DeviceName() const;
  // Chooses the print system's own "Print to File" printer, writing PDF to
  // Path (Windows-1252).
  void SetOutputFile(const std::string& path);
  // The chosen printer's paper at a nominal resolution, for questions
  // asked before its device context exists.
  PageGeometry NominalPage() const;

 private:
  struct Data;
  std::unique_ptr<Data> data_;
};

}  // namespace platform
