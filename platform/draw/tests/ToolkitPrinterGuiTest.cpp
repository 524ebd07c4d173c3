// The print run on the GTK print system itself, printing to a file through
// its own print dialog (answered OK as it opens), as a user prints.
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <stdlib.h>

#include "../ToolkitPrinter.h"
#include "platform/Gdi.h"
#include "platform/GuiHarness.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"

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

}  // namespace
