/*
 * Runs print jobs into PDF and PNG files in a temporary folder and checks what the printer asks of
 * its printout, what it writes and what it tells the user. A printout that logs its calls shows
 * their order, a native dialog hook stands in for the print dialog, and a recorder collects the
 * message boxes. Each job is judged by the result of Print, by LastOutcome and by the boxes. The
 * last test leaves the printer out and drives the edit printout by hand on a recording page.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/EditPrintout.h"
#include "platform/Gdi.h"
#include "platform/MessageBoxRecorder.h"
#include "platform/PrintToFile.h"
#include "platform/Printer.h"
#include "platform/RecordingDC.h"
#include "platform/internal/ModalHooks.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

// Logs every call the printer makes, as text.
class LoggingPrintout : public TPrintout {
 public:
  // With countByHasNextPage the page count is withheld from GetDialogInfo and can only be found by
  // asking HasNextPage; otherwise HasNextPage always says no.
  LoggingPrintout(std::string_view title, int pages, bool wantsDialog, bool countByHasNextPage)
      : TPrintout(title), pages_(pages), wantsDialog_(wantsDialog), byHasNext_(countByHasNextPage) {}
  void BeginDocument(int from, int to, unsigned) override { Log("BeginDocument " + std::to_string(from) + "-" + std::to_string(to)); }
  void BeginPrinting() override { Log("BeginPrinting"); }
  void EndDocument() override { Log("EndDocument"); }
  void EndPrinting() override { Log("EndPrinting"); }
  bool GetDialogInfo(int& pages) override {
    // Kept so that a test can compare the device used for counting with the one used for drawing.
    countedOn = DC();
    Log("GetDialogInfo");
    pages = byHasNext_ ? 0 : pages_;
    return wantsDialog_;
  }
  // Pages count from 1: with three pages it answers yes for 1 to 3 and no for 4.
  bool HasNextPage(int page) override { return byHasNext_ && page <= pages_; }
  void PrintPage(int page, RECT& rect, unsigned) override {
    printedOn = DC();
    Log("PrintPage " + std::to_string(page));
    SetMapMode(DC(), MM_TWIPS);
    // One inch in and one inch down; y is negative because twips count upward.
    TextOut(DC(), 1440, -1440, "Page " + std::to_string(page));
    MoveTo(DC(), 0, -rect.bottom);
  }
  void SetPrintParams(HDC dc, SIZE size) override {
    // The base class must get the call too, or DC() would not give the printer's device.
    TPrintout::SetPrintParams(dc, size);
    // A call with a null device is passed on but not logged, so the expected log holds only the
    // call that hands over a real one.
    if (dc != nullptr) Log("SetPrintParams");
  }
  std::string log;
  HDC countedOn = nullptr;
  HDC printedOn = nullptr;

 private:
  void Log(const std::string& s) { log += s + ";"; }
  int pages_;
  bool wantsDialog_;
  bool byHasNext_;
};

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, so
// the checks on its content fail.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Counts page objects by their text in the raw file. "/Type /Pages", the page tree node, begins
// with the same characters and is left out by comparing all 12.
int PdfPages(const fs::path& p) {
  const std::string pdf = Slurp(p);
  int pages = 0;
  for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
  return pages;
}

class Printing : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep the folders of tests running side by side apart.
    dir_ = fs::temp_directory_path() / ("dialvex-print-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // Some hooks hold references to locals of the test body, which are gone by now, so the hook
    // must not stay for the next test.
    internal::SetNativeDialogHook(nullptr);
    fs::remove_all(dir_);
  }
  fs::path dir_;
  MessageBoxRecorder boxes_;
};

TEST_F(Printing, CallsThePrintoutInOrderAndCountsOnTheDeviceThatPrints) {
  // Both ways of counting must lead to the same log, including the 1-3 range given to
  // BeginDocument.
  for (bool byHasNext : {false, true}) {
    LoggingPrintout printout("Phone Book", 3, true, byHasNext);
    EXPECT_EQ(PrintToPdf(printout, (dir_ / "book.pdf").string()), PrintOutcome::Printed);
    EXPECT_EQ(printout.log,
              "SetPrintParams;GetDialogInfo;BeginPrinting;BeginDocument 1-3;"
              "PrintPage 1;PrintPage 2;PrintPage 3;EndDocument;EndPrinting;");
    // Line and page breaks depend on the device, so a count made on another one could differ from
    // what is printed.
    EXPECT_EQ(printout.countedOn, printout.printedOn);
    EXPECT_EQ(PdfPages(dir_ / "book.pdf"), 3);
    EXPECT_EQ(Slurp(dir_ / "book.pdf").substr(0, 5), "%PDF-");
  }
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(Printing, PngPagesAreOneFileAPage) {
  LoggingPrintout printout("Pages", 2, true, false);
  EXPECT_EQ(PrintToPngPages(printout, (dir_ / "page").string()), PrintOutcome::Printed);
  EXPECT_TRUE(fs::exists(dir_ / "page-1.png"));
  EXPECT_TRUE(fs::exists(dir_ / "page-2.png"));
  EXPECT_FALSE(fs::exists(dir_ / "page-3.png"));
  // A PNG file starts with one non-text byte, and the letters follow it.
  EXPECT_EQ(Slurp(dir_ / "page-1.png").substr(1, 3), "PNG");
}

TEST_F(Printing, APrintoutWithoutPagesPrintsNothingAndReportsNothing) {
  // GetDialogInfo gives 0 pages and HasNextPage(1) is already false, so both sources agree that
  // there is nothing.
  LoggingPrintout printout("Empty", 0, true, true);
  TPrinter printer;
  printer.SetDestination(PrintDestination::PdfFile, (dir_ / "empty.pdf").string());
  // An empty printout counts as success here, unlike an empty range, for which Print returns
  // false.
  EXPECT_TRUE(printer.Print(nullptr, printout));
  EXPECT_EQ(printer.LastOutcome(), PrintOutcome::NothingToPrint);
  EXPECT_EQ(printout.log.find("PrintPage"), std::string::npos);
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(Printing, ThePrintDialogIsAskedOnlyWhenThePrintoutWantsIt) {
  int asked = 0;
  std::string seenPages, seenTitle;
  internal::SetNativeDialogHook([&](internal::NativeDialogRequest& r) {
    EXPECT_EQ(r.Kind, "print");
    ++asked;
    // Read before the answer is filled in: this is the count the printer offers the user.
    seenPages = r.Fields["pages"];
    seenTitle = r.Title;
    // The hook plays the user who picks pages 2 to 3 of 4.
    r.Fields["from"] = "2";
    r.Fields["to"] = "3";
    return IDOK;
  });
  TPrinter printer;
  printer.SetDestination(PrintDestination::PdfFile, (dir_ / "range.pdf").string());
  LoggingPrintout book("Phone Book", 4, true, false);
  EXPECT_TRUE(printer.Print(nullptr, book));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(seenPages, "4");
  EXPECT_EQ(seenTitle, "Phone Book");
  EXPECT_NE(book.log.find("BeginDocument 2-3;PrintPage 2;PrintPage 3;EndDocument"), std::string::npos);
  EXPECT_EQ(PdfPages(dir_ / "range.pdf"), 2);

  // An envelope says no dialog and has its one page.
  LoggingPrintout envelope("Business Envelope", 1, false, false);
  printer.SetDestination(PrintDestination::PdfFile, (dir_ / "envelope.pdf").string());
  EXPECT_TRUE(printer.Print(nullptr, envelope));
  // Still 1 from the first job: the envelope returned false from GetDialogInfo, so the hook did
  // not run again.
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(PdfPages(dir_ / "envelope.pdf"), 1);
}

TEST_F(Printing, ARangePastTheLastPagePrintsNothingAndSaysSo) {
  internal::SetNativeDialogHook([](internal::NativeDialogRequest& r) {
    // The first page asked for lies past the last one, which is 4.
    r.Fields["from"] = "5";
    r.Fields["to"] = "0";
    return IDOK;
  });
  TPrinter printer;
  printer.SetDestination(PrintDestination::PdfFile, (dir_ / "past.pdf").string());
  LoggingPrintout book("Phone Book", 4, true, false);
  EXPECT_FALSE(printer.Print(nullptr, book));
  EXPECT_EQ(printer.LastOutcome(), PrintOutcome::RangeEmpty);
  EXPECT_EQ(book.log.find("PrintPage"), std::string::npos);
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].text, "'Phone Book' not printed. It has no page in the range chosen.");
}

TEST_F(Printing, CancellingTheDialogIsNoFailure) {
  // The user's own cancel leaves a false result with its own outcome, but no message box and no
  // file.
  internal::SetNativeDialogHook([](internal::NativeDialogRequest&) { return IDCANCEL; });
  TPrinter printer;
  printer.SetDestination(PrintDestination::PdfFile, (dir_ / "cancelled.pdf").string());
  LoggingPrintout book("Phone Book", 2, true, false);
  EXPECT_FALSE(printer.Print(nullptr, book));
  EXPECT_EQ(printer.LastOutcome(), PrintOutcome::DialogCancelled);
  EXPECT_EQ(book.log.find("PrintPage"), std::string::npos);
  EXPECT_TRUE(boxes_.Boxes().empty());
  EXPECT_FALSE(fs::exists(dir_ / "cancelled.pdf"));
}

TEST_F(Printing, AFailedJobIsReportedUnderPrintError) {
  TPrinter printer;
  // The folder is never created, so the output file cannot be opened.
  printer.SetDestination(PrintDestination::PdfFile, (dir_ / "no-such-folder" / "x.pdf").string());
  LoggingPrintout book("A title that is longer than thirty-two characters", 1, false, false);
  // Titles are cut to 32 characters, and the error message below uses the cut form.
  EXPECT_EQ(book.Title(), "A title that is longer than thir");
  EXPECT_FALSE(printer.Print(nullptr, book));
  EXPECT_EQ(printer.LastOutcome(), PrintOutcome::Failed);
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].text,
            "'A title that is longer than thir' not printed. Error encountered during print.");
  EXPECT_EQ(boxes_.Boxes()[0].caption, "Print Error");
  EXPECT_EQ(boxes_.Boxes()[0].flags, MB_OK | MB_ICONSTOP);
}

TEST_F(Printing, EveryFailureHasItsReason) {
  struct Case { PrintOutcome outcome; const char* text; } cases[] = {
      {PrintOutcome::Aborted, "'Doc' not printed. Printing was cancelled."},
      {PrintOutcome::OutOfMemory, "'Doc' not printed. Out of memory."},
      {PrintOutcome::OutOfDisk, "'Doc' not printed. Out of disk space."},
      {PrintOutcome::Failed, "'Doc' not printed. Error encountered during print."},
      {PrintOutcome::NoPrinter, "'Doc' not printed. No printer is installed or reachable."},
      {PrintOutcome::RangeEmpty, "'Doc' not printed. It has no page in the range chosen."},
  };
  TPrintout doc("Doc");
  for (const Case& c : cases) {
    // Clearing before each case lets the count of one prove that this outcome raised a single box.
    boxes_.Clear();
    ReportPrintError(nullptr, doc, c.outcome);
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, c.text);
  }
  // The print system's own words follow the reason, under one full stop.
  boxes_.Clear();
  // The reason's full stop gives way to a colon, and the detail brings its own.
  ReportPrintError(nullptr, doc, PrintOutcome::Failed, "The spool folder is gone.");
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].text, "'Doc' not printed. Error encountered during print: The spool folder is gone.");
  boxes_.Clear();
  // These three outcomes are not errors, so reporting them must stay silent.
  for (PrintOutcome none : {PrintOutcome::Printed, PrintOutcome::NothingToPrint, PrintOutcome::DialogCancelled})
    ReportPrintError(nullptr, doc, none);
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(Printing, SetupShowsThePrinterSetupDialog) {
  std::vector<std::string> kinds;
  // Cancelling is enough: the test only asks which kind of dialog was requested, and that it was
  // just one.
  internal::SetNativeDialogHook([&](internal::NativeDialogRequest& r) {
    kinds.push_back(r.Kind);
    return IDCANCEL;
  });
  TPrinter printer;
  printer.Setup(nullptr);
  EXPECT_EQ(kinds, (std::vector<std::string>{"print-setup"}));
}

TEST(EditPrintout, WrapsAtBlanksAndPagesByLines) {
  LOGFONT lf;
  lf.lfHeight = -16;  // 12 points on a 96-pixel screen
  std::strcpy(lf.lfFaceName, "Arial");
  // Two line breaks give a heading at index 0 and an empty line at index 1, so the people start at
  // index 2.
  std::string text = "Birthdays\r\n\r\n";
  for (int i = 0; i < 80; ++i) text += "01/0" + std::to_string(i % 9 + 1) + "  Person number " + std::to_string(i) + "\r\n";
  // The 80 people fill indexes 2 to 81, which puts the x's at 82. No line can hold 300 w's, so
  // they take at least two more, hence the minimum of 85.
  text += std::string(40, 'x') + " " + std::string(300, 'w') + " tail";
  // The 96 is the resolution the font height was meant for; the printout needs it to scale the
  // font to the page.
  TEditPrintout printout("Birthdays", text, lf, 96);
  PageGeometry g = PageGeometry::Letter(300);
  HDC dc = CreateRecordingDC(g);
  // The device and page size must be set before GetDialogInfo, which measures the text to count
  // pages.
  printout.SetPrintParams(dc, g.PrintableSize());
  int pages = 0;
  EXPECT_TRUE(printout.GetDialogInfo(pages));
  const auto& lines = printout.Lines();
  ASSERT_GE(lines.size(), 85u);
  EXPECT_EQ(lines[0], "Birthdays");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "01/01  Person number 0");
  // The long word does not fit a line: it is broken, the blank before it ends a line.
  EXPECT_EQ(lines[82], std::string(40, 'x'));
  EXPECT_EQ(lines.back().substr(lines.back().size() - 4), "tail");
  // Lines per page: 10.5 inches over a cell of 12 points x 1.117.
  EXPECT_NEAR(printout.LinesPerPage(), 10.5 * 72 / (12 * 1.117), 1);
  // Division rounded up, so a partly filled last page counts: 85 lines at 56 a page make 2.
  EXPECT_EQ(pages, static_cast<int>((lines.size() + printout.LinesPerPage() - 1) / printout.LinesPerPage()));
  EXPECT_TRUE(printout.HasNextPage(pages));
  EXPECT_FALSE(printout.HasNextPage(pages + 1));
  // Drops whatever was recorded so far, so the loop below sees page 2 alone.
  ClearRecordedCalls(dc);
  RECT rect{};
  printout.PrintPage(2, rect, 0);
  int texts = 0;
  for (const DrawCall& call : RecordedCalls(dc)) {
    if (call.kind != DrawCall::Kind::TextOut) continue;
    if (texts == 0) {
      // Page 2 starts with the line right after a full first page, so none is lost or repeated at
      // the break.
      EXPECT_EQ(call.text, lines[printout.LinesPerPage()]);
    }
    // 16 * 300 / 96 = 50, the same 12 points on paper.
    EXPECT_EQ(call.font.lfHeight, -50);  // 16 screen pixels at 300 dots per inch
    EXPECT_LE(call.size.cx, g.PrintableWidth());
    ++texts;
  }
  // Page 2 is either full or holds what is left: 85 lines at 56 a page would leave 29. The empty
  // line is on page 1, so each line here makes one text call.
  EXPECT_EQ(texts, std::min<int>(printout.LinesPerPage(),
                                 static_cast<int>(lines.size()) - printout.LinesPerPage()));
  DeleteDC(dc);
}

}  // namespace
