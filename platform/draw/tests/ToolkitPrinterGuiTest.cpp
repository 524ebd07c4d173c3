// The print run on the GTK print system itself, printing to a file through
// its own print dialog, as a user prints: all pages, a range typed into the
// dialog, Cancel in the abort dialog while pages print, and a failure of
// the print system with its reason.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <stdlib.h>

#include "../ToolkitPrinter.h"
#include "platform/Gdi.h"
#include "platform/GuiHarness.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "platform/PrintService.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

// Presses OK in the print system's dialog once it is up.
gboolean AnswerPrintDialog(gpointer) {
  GList* windows = gtk_window_list_toplevels();
  bool answered = false;
  for (GList* w = windows; w != nullptr && !answered; w = w->next) {
    if (GTK_IS_DIALOG(w->data) && gtk_widget_get_visible(GTK_WIDGET(w->data)) &&
        std::string(G_OBJECT_TYPE_NAME(w->data)) == "GtkPrintUnixDialog") {
      gtk_dialog_response(GTK_DIALOG(w->data), GTK_RESPONSE_OK);
      answered = true;
    }
  }
  g_list_free(windows);
  return answered ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
}

class BookPrintout : public TPrintout {
 public:
  BookPrintout() : TPrintout("Phone Book") {}
  bool GetDialogInfo(int& pages) override {
    countedOn = DC();
    dpi = GetDeviceCaps(DC(), LOGPIXELSY);
    pages = 2;
    return true;
  }
  void PrintPage(int page, RECT&, unsigned) override {
    printed.push_back(page);
    printedOn = DC();
    SetMapMode(DC(), MM_TWIPS);
    HPEN pen = CreatePen(PS_SOLID, 1440, RGB(0, 0, 0));  // an inch wide
    HPEN old = SelectObject(DC(), pen);
    MoveTo(DC(), 1440, -2160);  // a one-inch square, its top left an inch in
    LineTo(DC(), 2880, -2160);
    SelectObject(DC(), old);
    DeleteObject(pen);
  }
  HDC countedOn = nullptr, printedOn = nullptr;
  int dpi = 0;
  std::vector<int> printed;
};

TEST(ToolkitPrinter, PrintsThroughThePrintSystemsDialogToAFile) {
  // Only the print system's file printer: no print server is asked.
  g_object_set(gtk_settings_get_default(), "gtk-print-backends", "file", nullptr);
  const fs::path pdf = fs::path(platform::testing::OutputDir()) / "toolkit-printer.pdf";
  fs::remove(pdf);
  ToolkitPrinter printer;
  printer.SetOutputFile(pdf.string());
  BookPrintout printout;
  g_timeout_add(300, AnswerPrintDialog, nullptr);
  EXPECT_EQ(printer.Print(nullptr, printout, true, 1, 0), PrintOutcome::Printed);
  EXPECT_EQ(printout.printed, (std::vector<int>{1, 2}));
  EXPECT_NE(printout.countedOn, nullptr);
  EXPECT_EQ(printout.countedOn, printout.printedOn);  // counted on the printing context
  EXPECT_GT(printout.dpi, 0);
  std::ifstream in(pdf, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str().substr(0, 5), "%PDF-");
}

// A printout that asks for no print dialog, as an envelope does.
class EnvelopeLikePrintout : public BookPrintout {
 public:
  bool GetDialogInfo(int& pages) override {
    pages = 1;
    return false;
  }
};

// The print system with its file printer and its print server's printers,
// the server not there: its socket names nothing.
void WithoutPrintServer() {
  ::setenv("CUPS_SERVER", "/nonexistent/dialvex-cups.sock", 1);
  g_object_set(gtk_settings_get_default(), "gtk-print-backends", "file,cups", nullptr);
}

TEST(ToolkitPrinter, WithoutADialogTheFilePrinterIsRefusedAtOnce) {
  // The print system prints to its file printer only through its dialog;
  // with the print server gone it would wait for the server's list first.
  WithoutPrintServer();
  const fs::path pdf = fs::path(platform::testing::OutputDir()) / "toolkit-printer-no-dialog.pdf";
  fs::remove(pdf);
  ToolkitPrinter printer;
  printer.SetOutputFile(pdf.string());
  EnvelopeLikePrintout printout;
  EXPECT_EQ(printer.Print(nullptr, printout, false, 1, 0), PrintOutcome::NoPrinter);
  EXPECT_TRUE(printout.printed.empty());
  EXPECT_FALSE(fs::exists(pdf));
}

TEST(ToolkitPrinter, WithoutADialogOrAPrintServerTheErrorShowsAtOnce) {
  WithoutPrintServer();
  TPrinter printer;
  EnvelopeLikePrintout printout;
  platform::testing::ModalScript script;
  script.OnMessageBox("'Phone Book' not printed.", IDOK);
  // Before the search was bounded this waited for the server forever.
  EXPECT_FALSE(printer.Print(nullptr, printout));
  EXPECT_EQ(printer.LastOutcome(), PrintOutcome::NoPrinter);
  EXPECT_TRUE(printout.printed.empty());
  EXPECT_TRUE(script.AllMet());
  ASSERT_EQ(script.Boxes().size(), 1u);
  EXPECT_EQ(script.Boxes()[0].Text, "'Phone Book' not printed. No printer is installed or reachable.");
  EXPECT_EQ(script.Boxes()[0].Caption, "Print Error");
}

// Pages of a numbered text and a black square each; Cancel is clicked in
// the abort dialog, through the X server, while page CancelOn prints.
class NumberedPages : public TPrintout {
 public:
  explicit NumberedPages(int pages, int cancelOn = 0) : TPrintout("Numbered Pages"), pages_(pages), cancelOn_(cancelOn) {}
  bool GetDialogInfo(int& pages) override {
    countedOn = DC();
    pages = pages_;
    return true;
  }
  void BeginDocument(int from, int to, unsigned) override { document = {from, to}; }
  void EndPrinting() override { ended = true; }
  void PrintPage(int page, RECT&, unsigned) override {
    printed.push_back(page);
    if (DC() != countedOn) countedOn = nullptr;
    SetMapMode(DC(), MM_TWIPS);
    TextOut(DC(), 1440, -1440, "Numbered page " + std::to_string(page));
    HPEN pen = CreatePen(PS_SOLID, 1440, RGB(0, 0, 0));
    HPEN old = SelectObject(DC(), pen);
    MoveTo(DC(), 1440, -3600);
    LineTo(DC(), 2880, -3600);
    SelectObject(DC(), old);
    DeleteObject(pen);
    if (page == cancelOn_) cancelClicked = platform::testing::ClickAbortDialogCancelNatively();
  }
  std::vector<int> printed;
  std::vector<int> document;
  HDC countedOn = nullptr;  // nullptr too once a page printed on another device
  bool ended = false;
  bool cancelClicked = false;

 private:
  int pages_, cancelOn_;
};

// A PDF file of the test's own, not there yet.
fs::path FreshPdf(const std::string& name) {
  const fs::path pdf = fs::path(platform::testing::OutputDir()) / name;
  fs::remove(pdf);
  return pdf;
}

// The message boxes shown while it lives, each answered with OK.
struct ShownBoxes {
  std::vector<std::string> texts;
  std::vector<std::string> captions;
  platform::testing::RealMessageBoxes real{[this](const platform::testing::ShownBox& box) {
    texts.push_back(box.Text);
    captions.push_back(box.Caption);
    platform::testing::ShownBoxPress("OK");
  }};
};

TEST(ToolkitPrinter, CancelInTheAbortDialogEndsTheJobSaysSoAndWritesNoFile) {
  platform::testing::UseOnlyTheFilePrinter();
  const fs::path pdf = FreshPdf("toolkit-printer-cancelled.pdf");
  TPrinter printer;
  NumberedPages printout(40, 3);
  ShownBoxes boxes;
  platform::testing::AnswerNextPrintDialogToFile(pdf.string());
  EXPECT_FALSE(printer.Print(nullptr, printout));
  ASSERT_TRUE(printout.cancelClicked);
  EXPECT_EQ(printer.LastOutcome(), PrintOutcome::Aborted);
  // Nothing is drawn after the page Cancel was pressed on, and the print
  // system writes no file of blank pages.
  EXPECT_EQ(printout.printed, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(printout.ended);
  EXPECT_FALSE(fs::exists(pdf));
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"'Numbered Pages' not printed. Printing was cancelled."}));
  EXPECT_EQ(boxes.captions, (std::vector<std::string>{"Print Error"}));
}

TEST(ToolkitPrinter, ARangeTypedIntoThePrintDialogPrintsExactlyThosePages) {
  platform::testing::UseOnlyTheFilePrinter();
  struct Case {
    const char* range;
    std::vector<int> pages;
  } cases[] = {
      {"3-4", {3, 4}}, {"2", {2}}, {"6", {6}}, {"5-9", {5, 6}}, {"2,4-5", {2, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    const fs::path pdf = FreshPdf("toolkit-printer-range.pdf");
    TPrinter printer;
    NumberedPages printout(6);
    platform::testing::AnswerNextPrintDialogToFile(pdf.string(), c.range);
    EXPECT_TRUE(printer.Print(nullptr, printout));
    EXPECT_EQ(printer.LastOutcome(), PrintOutcome::Printed);
    EXPECT_EQ(printout.printed, c.pages);
    // On the device that counted them, where a printout keeps where its
    // pages begin.
    EXPECT_NE(printout.countedOn, nullptr);
    EXPECT_EQ(printout.document, (std::vector<int>{c.pages.front(), c.pages.back()}));
    ASSERT_EQ(platform::testing::PdfPageCount(pdf), static_cast<int>(c.pages.size()));
    const std::string text = platform::testing::PdfText(pdf);
    for (int page : c.pages) EXPECT_NE(text.find("Numbered page " + std::to_string(page)), std::string::npos) << text;
  }
}

TEST(ToolkitPrinter, ARangePastTheLastPagePrintsNothingAndSaysSo) {
  platform::testing::UseOnlyTheFilePrinter();
  const fs::path pdf = FreshPdf("toolkit-printer-past-the-end.pdf");
  TPrinter printer;
  NumberedPages printout(6);
  ShownBoxes boxes;
  platform::testing::AnswerNextPrintDialogToFile(pdf.string(), "7-9");
  EXPECT_FALSE(printer.Print(nullptr, printout));
  EXPECT_EQ(printer.LastOutcome(), PrintOutcome::RangeEmpty);
  EXPECT_TRUE(printout.printed.empty());
  EXPECT_FALSE(fs::exists(pdf));
  EXPECT_EQ(boxes.texts,
            (std::vector<std::string>{"'Numbered Pages' not printed. It has no page in the range chosen."}));
}

TEST(ToolkitPrinter, AFailureOfThePrintSystemIsReportedWithItsReason) {
  // The print system spools every job into its temporary folder first.
  platform::testing::UseOnlyTheFilePrinter();
  const fs::path pdf = FreshPdf("toolkit-printer-no-spool.pdf");
  const std::string spool = (fs::path(platform::testing::OutputDir()) / "no-such-folder").string();
  ::setenv("TMPDIR", spool.c_str(), 1);
  TPrinter printer;
  NumberedPages printout(2);
  ShownBoxes boxes;
  platform::testing::AnswerNextPrintDialogToFile(pdf.string());
  EXPECT_FALSE(printer.Print(nullptr, printout));
  ::unsetenv("TMPDIR");
  EXPECT_EQ(printer.LastOutcome(), PrintOutcome::Failed);
  ASSERT_EQ(boxes.texts.size(), 1u);
  const std::string reason = "'Numbered Pages' not printed. Error encountered during print: ";
  EXPECT_EQ(boxes.texts[0].rfind(reason, 0), 0u) << boxes.texts[0];
  EXPECT_NE(boxes.texts[0].find(spool), std::string::npos) << boxes.texts[0];
  EXPECT_FALSE(fs::exists(pdf));
}

}  // namespace
