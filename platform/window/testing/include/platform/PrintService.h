// The print service of a print-service test (cmake/own-print-service.sh):
// a CUPS daemon of the test's own with two PDF printers, and the PDF files
// those printers write.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace platform::testing {

// The printers the print service starts with; the first is the default.
inline constexpr const char* kPdfPrinterOne = "DialvexPdfOne";
inline constexpr const char* kPdfPrinterTwo = "DialvexPdfTwo";

// Empty when the test runs with its print service; else why it has none.
std::string PrintServiceMissing();
// Runs a command of the print system's (lpadmin, lpstat) on the test's
// print service; true when it succeeded, with its standard output in
// Output.
bool PrintServiceCommand(const std::string& command, std::string* output = nullptr);
// The ids of the print service's finished jobs on this printer, in order.
std::vector<std::string> FinishedJobs(const std::string& printer);

// The PDF files the PDF printers write from now on. They are removed again
// with this object whatever the test's outcome, those that no Wait returned
// too, once the print service has no job left (or 20 seconds passed).
class PrintedPdfs {
 public:
  PrintedPdfs();
  ~PrintedPdfs();
  PrintedPdfs(const PrintedPdfs&) = delete;
  PrintedPdfs& operator=(const PrintedPdfs&) = delete;

  // Waits, letting the toolkit run, until the print service has no job left
  // and Count new files are there (or Timeout passed); the files written
  // since this object was made or since the last call, oldest first.
  std::vector<std::filesystem::path> Wait(std::size_t count,
                                          std::chrono::seconds timeout = std::chrono::seconds(60));

 private:
  // The PDF files of the printers' folder written since this object was made.
  std::vector<std::filesystem::path> WrittenSince() const;

  std::filesystem::file_time_type since_;
  std::map<std::filesystem::path, std::filesystem::file_time_type> seen_;
};

// A PDF file's pages and its text as pdfinfo and pdftotext (poppler) read
// them; 0 and empty when they cannot.
int PdfPageCount(const std::filesystem::path& pdf);
std::string PdfText(const std::filesystem::path& pdf);

// Answers the print system's next print dialog with its Print button once
// Printer is its selected printer (empty: once it has selected one), or
// after Patience whatever it selected. Selected, when given, gets the name
// of the printer it printed on.
void AnswerNextPrintDialog(const std::string& printer, std::string* selected = nullptr,
                           std::chrono::seconds patience = std::chrono::seconds(20));
// Answers the print system's next page setup dialog: its "Format for"
// choice set to Printer once the dialog lists it, then OK (Cancel when it
// never does).
void AnswerNextPageSetupDialog(const std::string& printer,
                               std::chrono::seconds patience = std::chrono::seconds(20));

}  // namespace platform::testing
