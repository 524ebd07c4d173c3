// The printer object on a real print service: a CUPS daemon of the test's
// own with two PDF printers (cmake/own-print-service.sh), the print
// system's own dialog answered as a user answers it.
#include <gtest/gtest.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/Gdi.h"
#include "platform/GuiHarness.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "platform/PrintService.h"
#include "platform/internal/ToolkitWindow.h"

namespace {

using namespace platform;
using namespace platform::testing;

// The texts of the abort dialog while it is up.
std::vector<std::string> AbortDialogTexts() {
  std::vector<std::string> texts;
  for (wxWindow* top : wxTopLevelWindows) {
    if (top->GetName() != "PrintAbortDialog" || !top->IsShown()) continue;
    for (wxWindow* child : top->GetChildren()) {
      if (auto* text = dynamic_cast<wxStaticText*>(child)) texts.push_back(internal::FromToolkit(text->GetLabel()));
    }
  }
  return texts;
}

// One page with a line of text; what the abort dialog showed as it printed.
class TextPrintout : public TPrintout {
 public:
  TextPrintout(const char* title, bool wantsDialog) : TPrintout(title), wantsDialog_(wantsDialog) {}
  bool GetDialogInfo(int& pages) override {
    pages = 1;
    return wantsDialog_;
  }
  void PrintPage(int, RECT&, unsigned) override {
    abortTexts = AbortDialogTexts();
    TextOut(DC(), 300, 300, "Printed on the print service");
  }
  std::vector<std::string> abortTexts;

 private:
  bool wantsDialog_;
};

class PrintService : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string missing = PrintServiceMissing(); !missing.empty())
      GTEST_SKIP() << "No print service to print on: " << missing;
  }
};

TEST_F(PrintService, TheFirstPrintOfASessionNamesThePrinterTheDialogChose) {
  PrintedPdfs pdfs;
  TPrinter printer;  // as the program starts: no printer named yet
  TextPrintout book("Phone Book", true);
  std::string selected;
  AnswerNextPrintDialog("", &selected);  // the printer the dialog offers: the default
  EXPECT_TRUE(printer.Print(nullptr, book));
  EXPECT_EQ(selected, kPdfPrinterOne);
  EXPECT_EQ(book.abortTexts, (std::vector<std::string>{"Phone Book", std::string("on ") + kPdfPrinterOne}));
  EXPECT_EQ(printer.DeviceName(), kPdfPrinterOne);
  const auto printed = pdfs.Wait(1);
  ASSERT_EQ(printed.size(), 1u);
  // The PDF printer names its file after the job.
  EXPECT_EQ(printed[0].filename().string().rfind("Phone_Book", 0), 0u) << printed[0];
  EXPECT_EQ(PdfPageCount(printed[0]), 1);
  EXPECT_NE(PdfText(printed[0]).find("Printed on the print service"), std::string::npos) << PdfText(printed[0]);
  EXPECT_EQ(FinishedJobs(kPdfPrinterOne).size(), 1u);
  EXPECT_TRUE(FinishedJobs(kPdfPrinterTwo).empty());
}

TEST_F(PrintService, WithoutADialogTheJobGoesToTheDefaultPrinterAndTheAbortDialogNamesIt) {
  PrintedPdfs pdfs;
  TPrinter printer;
  TextPrintout envelope("Small Envelope", false);
  EXPECT_TRUE(printer.Print(nullptr, envelope));
  EXPECT_EQ(envelope.abortTexts, (std::vector<std::string>{"Small Envelope", std::string("on ") + kPdfPrinterOne}));
  const auto printed = pdfs.Wait(1);
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].filename().string().rfind("Small_Envelope", 0), 0u) << printed[0];
  EXPECT_EQ(FinishedJobs(kPdfPrinterOne).size(), 1u);
}

// Pages of text; Cancel is clicked in the abort dialog while page 2 prints.
class CancelledOnPageTwo : public TPrintout {
 public:
  CancelledOnPageTwo() : TPrintout("Phone Book") {}
  bool GetDialogInfo(int& pages) override {
    pages = 10;
    return true;
  }
  void PrintPage(int page, RECT&, unsigned) override {
    printed.push_back(page);
    TextOut(DC(), 300, 300, "Page " + std::to_string(page));
    if (page == 2) ClickAbortDialogCancelNatively();
  }
  std::vector<int> printed;
};

TEST_F(PrintService, CancelInTheAbortDialogSendsThePrinterNothing) {
  PrintedPdfs pdfs;
  TPrinter printer;
  CancelledOnPageTwo book;
  std::vector<std::string> boxes;
  RealMessageBoxes real([&](const ShownBox& box) {
    boxes.push_back(box.Text);
    ShownBoxPress("OK");
  });
  AnswerNextPrintDialog(kPdfPrinterOne);
  EXPECT_FALSE(printer.Print(nullptr, book));
  EXPECT_EQ(printer.LastOutcome(), PrintOutcome::Aborted);
  EXPECT_EQ(book.printed, (std::vector<int>{1, 2}));
  EXPECT_EQ(boxes, (std::vector<std::string>{"'Phone Book' not printed. Printing was cancelled."}));
  // No job at all, finished or not, and so no paper.
  std::string jobs;
  ASSERT_TRUE(PrintServiceCommand("lpstat -W all -o", &jobs));
  EXPECT_EQ(jobs, "");
  EXPECT_TRUE(pdfs.Wait(1, std::chrono::seconds(2)).empty());
}

TEST_F(PrintService, WithNoPrinterInThePrintSystemTheErrorSaysSo) {
  ASSERT_TRUE(PrintServiceCommand(std::string("lpadmin -x ") + kPdfPrinterOne));
  ASSERT_TRUE(PrintServiceCommand(std::string("lpadmin -x ") + kPdfPrinterTwo));
  TPrinter printer;
  TextPrintout envelope("Small Envelope", false);
  ModalScript script;
  script.OnMessageBox("not printed", IDOK);
  EXPECT_FALSE(printer.Print(nullptr, envelope));
  EXPECT_EQ(printer.LastOutcome(), PrintOutcome::NoPrinter);
  ASSERT_EQ(script.Boxes().size(), 1u);
  EXPECT_EQ(script.Boxes()[0].Text, "'Small Envelope' not printed. No printer is installed or reachable.");
}

}  // namespace
