// The main window's printing on a real print service: a CUPS daemon of the
// test's own with two PDF printers (cmake/own-print-service.sh). The
// envelope that goes to the printer without a dialog, the printer chosen in
// Print Setup, the phone book through the print system's own dialog, and
// the print errors when the chosen printer or every printer is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "appframe/FileApp.h"
#include "appframe/FileWindow.h"
#include "phonebook/ViewTexts.h"
#include "platform/GuiHarness.h"
#include "platform/MessageBox.h"
#include "platform/PrintService.h"
#include "platform/WindowApi.h"
#include "support/MainWindowFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace platform::testing;

// The pixels of a page as pdftoppm renders it in grey.
struct GreyPage {
  int width = 0, height = 0;
  std::vector<unsigned char> pixels;
  bool Dark(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x] < 128; }
};

GreyPage RenderPage(const fs::path& pdf, int dpi) {
  GreyPage page;
  const fs::path pgm = fs::path(pdf).replace_extension(".pgm");
  const std::string command = "pdftoppm -gray -r " + std::to_string(dpi) + " -f 1 -l 1 -singlefile '" +
                              pdf.string() + "' '" + fs::path(pgm).replace_extension().string() + "'";
  if (std::system(command.c_str()) != 0) return page;
  std::ifstream in(pgm, std::ios::binary);
  std::string magic;
  int maxValue = 0;
  in >> magic >> page.width >> page.height >> maxValue;
  in.get();
  page.pixels.resize(static_cast<std::size_t>(page.width) * page.height);
  in.read(reinterpret_cast<char*>(page.pixels.data()), static_cast<std::streamsize>(page.pixels.size()));
  fs::remove(pgm);
  if (magic != "P5" || !in) page = GreyPage{};
  return page;
}

// The bar code read off an upright page: the longest row of dark runs at
// an even pitch, each bar '1' when it is full height, '0' when half.
std::string ReadBarCode(const GreyPage& page, int dpi) {
  const int minPitch = dpi * 40 / 1000, maxPitch = dpi * 55 / 1000;  // 0.047 inch apart
  std::vector<int> best;
  int bestRow = -1;
  for (int y = 0; y < page.height; ++y) {
    std::vector<int> starts;
    for (int x = 1; x < page.width; ++x) {
      if (page.Dark(x, y) && !page.Dark(x - 1, y)) starts.push_back(x);
    }
    std::vector<int> run;
    for (std::size_t i = 0; i < starts.size(); ++i) {
      if (!run.empty() && (starts[i] - run.back() < minPitch || starts[i] - run.back() > maxPitch)) {
        if (run.size() > best.size()) best = run, bestRow = y;
        run.clear();
      }
      run.push_back(starts[i]);
    }
    if (run.size() > best.size()) best = run, bestRow = y;
  }
  if (best.size() < 20) return {};
  // Each bar's height through the row found, up and down from it.
  std::vector<int> heights;
  for (int x : best) {
    int top = bestRow, bottom = bestRow;
    while (top > 0 && page.Dark(x + 1, top - 1)) --top;
    while (bottom + 1 < page.height && page.Dark(x + 1, bottom + 1)) ++bottom;
    heights.push_back(bottom - top + 1);
  }
  const int tallest = *std::max_element(heights.begin(), heights.end());
  std::string bars;
  for (int h : heights) bars += h * 10 > tallest * 7 ? '1' : '0';
  return bars;
}

// POSTNET written out here from its table, apart from the program's own:
// a frame bar, five bars a digit (two of them full), the check digit that
// makes the sum a multiple of ten, a frame bar.
std::string PostnetBars(const std::string& digits) {
  static const char* const kDigitBars[10] = {"11000", "00011", "00101", "00110", "01001",
                                             "01010", "01100", "10001", "10010", "10100"};
  int sum = 0;
  for (char d : digits) sum += d - '0';
  const std::string all = digits + static_cast<char>('0' + (10 - sum % 10) % 10);
  std::string bars = "1";
  for (char d : all) bars += kDigitBars[d - '0'];
  return bars + "1";
}

// Finished jobs on each printer, oldest first.
struct Jobs {
  std::vector<std::string> one = FinishedJobs(kPdfPrinterOne);
  std::vector<std::string> two = FinishedJobs(kPdfPrinterTwo);
};

class PrintService : public MainWindowFixture {
 protected:
  void SetUp() override {
    if (const std::string missing = PrintServiceMissing(); !missing.empty())
      GTEST_SKIP() << "No print service to print on: " << missing;
    MainWindowFixture::SetUp();
    // A business envelope upright with its bar code, in a font every
    // machine here has.
    settings.SetContents(
        "[EnvelopeFont]\nFontName=Liberation Serif\nFontPoints=12\n"
        "[Options]\nPrintSmall=F\nPrintBusiness=T\nPrintCard=F\nRotateLeft=F\nRotateNone=T\n"
        "RotateRight=F\nPrintBarCode=T\n");
    StartOnSmallBook();
    ASSERT_NE(Main().PhoneFile(), nullptr);
  }

  // "Print Envelope" answered with OK.
  static void OkInEnvelopeDialog(ModalScript& script) {
    script.OnDialog("Print Envelope", [](platform::HWND d) { Click(platform::GetDlgItem(d, platform::IDOK)); });
  }
  // Jack in the People view, his envelope printed with the Print button.
  void PressPrintForJack() {
    SelectComboItem(Control(idTypeCombo), vkPeople);
    ClickListItem(Control(idItemList), 0);
    Click(Control(idPrintButton));
    PumpMessages();
  }
  void PrintJacksEnvelope() {
    ModalScript script;
    OkInEnvelopeDialog(script);
    PressPrintForJack();
    EXPECT_TRUE(script.AllMet());
  }
  // Print Setup from the File menu, the printer chosen in its "Format for".
  void ChoosePrinter(const char* printer) {
    AnswerNextPageSetupDialog(printer);
    ChooseMenuItem(Window(), cmPrintSetup);
    PumpMessages();
  }

  PrintedPdfs pdfs;
};

TEST_F(PrintService, AnEnvelopeReachesTheDefaultPrinterWithTheAddressAndTheBarCode) {
  PrintJacksEnvelope();
  EXPECT_EQ(Printer->LastOutcome(), platform::PrintOutcome::Printed);
  const auto printed = pdfs.Wait(1);
  ASSERT_EQ(printed.size(), 1u);
  const Jobs jobs;
  EXPECT_EQ(jobs.one.size(), 1u);
  EXPECT_TRUE(jobs.two.empty());
  EXPECT_EQ(PdfPageCount(printed[0]), 1);
  const std::string text = PdfText(printed[0]);
  for (const char* line : {"Jack Smith", "12 Main St", "Cambridge, MA 02138"})
    EXPECT_NE(text.find(line), std::string::npos) << line << " is not in:\n" << text;
  constexpr int kDpi = 300;
  EXPECT_EQ(ReadBarCode(RenderPage(printed[0], kDpi), kDpi), PostnetBars("02138"));
}

TEST_F(PrintService, ThePrinterChosenInPrintSetupGetsTheNextEnvelopeAndPhoneBook) {
  ChoosePrinter(kPdfPrinterTwo);
  EXPECT_EQ(Printer->DeviceName(), kPdfPrinterTwo);
  PrintJacksEnvelope();
  ASSERT_EQ(pdfs.Wait(1).size(), 1u);
  EXPECT_EQ(Jobs().two.size(), 1u);

  // The print system's own print dialog, which offers the chosen printer.
  std::string offered;
  AnswerNextPrintDialog(kPdfPrinterTwo, &offered);
  ChooseMenuItem(Window(), cmPrintBook);
  PumpMessages();
  EXPECT_EQ(offered, kPdfPrinterTwo);
  EXPECT_EQ(Printer->LastOutcome(), platform::PrintOutcome::Printed);
  const auto book = pdfs.Wait(1);
  ASSERT_EQ(book.size(), 1u);
  const std::string text = PdfText(book[0]);
  EXPECT_NE(text.find("SMITH"), std::string::npos) << text;
  EXPECT_NE(text.find("Jack & Jill"), std::string::npos) << text;
  EXPECT_NE(text.find("12 Main St"), std::string::npos) << text;
  const Jobs jobs;
  EXPECT_EQ(jobs.two.size(), 2u);
  EXPECT_TRUE(jobs.one.empty());
}

TEST_F(PrintService, AChosenPrinterRemovedWhileTheProgramRunsIsAPrintError) {
  ChoosePrinter(kPdfPrinterTwo);
  ASSERT_TRUE(PrintServiceCommand(std::string("lpadmin -x ") + kPdfPrinterTwo));
  ModalScript script;
  OkInEnvelopeDialog(script);
  script.OnMessageBox("'Business Envelope' not printed.", platform::IDOK);
  PressPrintForJack();
  EXPECT_TRUE(script.AllMet());
  ASSERT_EQ(script.Boxes().size(), 1u);
  EXPECT_EQ(script.Boxes()[0].Caption, "Print Error");
  EXPECT_NE(Printer->LastOutcome(), platform::PrintOutcome::Printed);
  // Nor does it go to the printer the user did not choose.
  PumpMessages();
  EXPECT_TRUE(Jobs().one.empty());
}

TEST_F(PrintService, WithNoPrinterTheErrorSaysThereIsNone) {
  for (const char* printer : {kPdfPrinterOne, kPdfPrinterTwo})
    ASSERT_TRUE(PrintServiceCommand(std::string("lpadmin -x ") + printer));
  ModalScript script;
  OkInEnvelopeDialog(script);
  script.OnMessageBox("not printed", platform::IDOK);
  PressPrintForJack();
  ASSERT_EQ(script.Boxes().size(), 1u);
  EXPECT_EQ(script.Boxes()[0].Text, "'Business Envelope' not printed. No printer is installed or reachable.");
}

}  // namespace
