/*
 * Drives the print system and the toolkit's print dialogs for tests. Queries go out as shell
 * commands through one pipe helper, and their text output is parsed for job ids, page counts and
 * page text. Printed files are recognised by their write times in the folder an environment
 * variable names, while the same polling loop runs the toolkit's events so that a job being sent
 * can go on. Dialogs are answered from timers, which must be set before the dialog opens because
 * its own loop is what fires them.
 */
#include "platform/PrintService.h"

#include <glib.h>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "ToolkitDialogs.h"

namespace platform::testing {
namespace fs = std::filesystem;
namespace {

// Makes one shell word of the text. Inside single quotes only the quote itself is special, so each
// one closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The pipe is read to its end before it is closed, so a long listing cannot block the command.
// Output is set even when the command fails; only a failed popen leaves it untouched.
bool Run(const std::string& command, std::string* output) {
  FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return false;
  std::string text;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
  const int status = ::pclose(pipe);
  if (output != nullptr) *output = text;
  return status == 0;
}

fs::path PdfFolder() {
  const char* folder = std::getenv("DIALVEX_PRINT_PDF_DIR");
  return folder != nullptr ? fs::path(folder) : fs::path();
}

// Lets the toolkit run (it may be sending a job) and tells whether the
// print service has no job left.
bool PrintServiceIdle() {
  while (g_main_context_iteration(nullptr, FALSE)) {}
  std::string pending;
  // A failing lpstat counts as busy, so callers need a deadline of their own.
  return Run("lpstat -o", &pending) && pending.empty();
}

}  // namespace

std::string PrintServiceMissing() {
  if (const char* why = std::getenv("DIALVEX_PRINT_SERVICE_MISSING")) return why;
  if (std::getenv("CUPS_SERVER") == nullptr || PdfFolder().empty())
    return "the test runs without cmake/own-print-service.sh";
  return {};
}

bool PrintServiceCommand(const std::string& command, std::string* output) {
  return Run(command, output);
}

std::vector<std::string> FinishedJobs(const std::string& printer) {
  std::string listing;
  std::vector<std::string> jobs;
  // A failed query gives the same empty list as a printer with no finished jobs.
  if (!Run("lpstat -W completed -o " + Quoted(printer), &listing)) return jobs;
  std::istringstream lines(listing);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string id;
    // The id is the first word of a line; blank lines yield none and are skipped.
    if (words >> id) jobs.push_back(id);
  }
  // lpstat lists the newest first.
  std::reverse(jobs.begin(), jobs.end());
  return jobs;
}

// Taken from the file clock, so that it compares directly with the files' write times.
PrintedPdfs::PrintedPdfs() : since_(fs::file_time_type::clock::now()) {}

PrintedPdfs::~PrintedPdfs() {
  // Whatever the test came to, what it printed goes: a job still under way
  // is waited for a while, then every file written since is removed, also
  // those that no Wait returned.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!PrintServiceIdle() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::error_code ignored;
  for (const fs::path& pdf : WrittenSince()) fs::remove(pdf, ignored);
}

std::vector<fs::path> PrintedPdfs::WrittenSince() const {
  std::vector<fs::path> written;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(PdfFolder(), error)) {
    // A file that vanishes during the scan reports the smallest possible time with its error, so
    // it falls before since_ and is left out.
    if (entry.path().extension() == ".pdf" && entry.last_write_time(error) >= since_) written.push_back(entry.path());
  }
  return written;
}

std::vector<fs::path> PrintedPdfs::Wait(std::size_t count, std::chrono::seconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::vector<fs::path> found;
  for (;;) {
    // Asked before the folder is scanned: a job that ends between the two steps then costs one
    // more round, where the other order could miss its file.
    const bool idle = PrintServiceIdle();
    found.clear();
    std::error_code error;
    for (const fs::path& pdf : WrittenSince()) {
      // A job of the same title writes over the file of the one before.
      const auto seen = seen_.find(pdf);
      if (seen == seen_.end() || seen->second != fs::last_write_time(pdf, error)) found.push_back(pdf);
    }
    // Count is a minimum: more files may come back, and after the deadline fewer.
    if ((idle && found.size() >= count) || std::chrono::steady_clock::now() > deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::sort(found.begin(), found.end(), [](const fs::path& a, const fs::path& b) {
    std::error_code error;
    return fs::last_write_time(a, error) < fs::last_write_time(b, error);
  });
  std::error_code error;
  // Files are marked as seen only when they are returned, with their write time, so a later
  // overwrite makes the same path new again.
  for (const fs::path& pdf : found) seen_[pdf] = fs::last_write_time(pdf, error);
  return found;
}

int PdfPageCount(const fs::path& pdf) {
  std::string info;
  if (!Run("pdfinfo " + Quoted(pdf.string()), &info)) return 0;
  std::istringstream lines(info);
  std::string line;
  while (std::getline(lines, line)) {
    // The number starts after the six characters of the label, and atoi skips the blanks before
    // it: "Pages:   3" gives 3.
    if (line.rfind("Pages:", 0) == 0) return std::atoi(line.c_str() + 6);
  }
  return 0;
}

std::string PdfText(const fs::path& pdf) {
  std::string text;
  // The final dash makes pdftotext write to standard output, where Run collects it.
  return Run("pdftotext -layout " + Quoted(pdf.string()) + " -", &text) ? text : std::string();
}

}  // namespace platform::testing

namespace platform::testing {
namespace {

// Allocated for one timer and owned by its callback, which deletes it on each path that removes
// the timer. The string that selected points to must live until then.
struct DialogAnswer {
  std::string printer;
  std::string* selected = nullptr;
  gint64 deadline = 0;
  bool Late() const { return g_get_monotonic_time() > deadline; }
};

gint64 DeadlineAfter(std::chrono::seconds patience) {
  // The monotonic clock counts microseconds: a patience of 20 seconds adds 20,000,000.
  return g_get_monotonic_time() + static_cast<gint64>(patience.count()) * G_USEC_PER_SEC;
}

// Runs every 100 ms until it has answered or given up. Returning G_SOURCE_CONTINUE keeps both the
// timer and its answer for the next look.
gboolean AnswerPrintDialog(gpointer data) {
  auto* answer = static_cast<DialogAnswer*>(data);
  GtkWidget* dialog = GTK_WIDGET(ShownToolkitDialog("GtkPrintUnixDialog"));
  if (dialog == nullptr) return answer->Late() ? (delete answer, G_SOURCE_REMOVE) : G_SOURCE_CONTINUE;
  GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(GTK_PRINT_UNIX_DIALOG(dialog));
  // No printer may be selected yet; the empty name then keeps the answer from being ready.
  const std::string name = printer != nullptr ? gtk_printer_get_name(printer) : "";
  const bool ready = !name.empty() && (answer->printer.empty() || name == answer->printer);
  if (!ready && !answer->Late()) return G_SOURCE_CONTINUE;
  if (answer->selected != nullptr) *answer->selected = name;
  // Reached late with the wrong printer, this still prints on it; the dialog is cancelled only
  // when none is selected.
  gtk_dialog_response(GTK_DIALOG(dialog), printer != nullptr ? GTK_RESPONSE_OK : GTK_RESPONSE_CANCEL);
  delete answer;
  return G_SOURCE_REMOVE;
}

// The "Format for" list of a page setup dialog: the combo box whose rows
// hold printers.
void FindPrinterCombo(GtkWidget* widget, gpointer data) {
  auto** combo = static_cast<GtkComboBox**>(data);
  // The walk goes on through the remaining siblings after a match, so this keeps the first combo
  // box found.
  if (*combo != nullptr) return;
  if (GTK_IS_COMBO_BOX(widget)) {
    GtkTreeModel* model = gtk_combo_box_get_model(GTK_COMBO_BOX(widget));
    // The column count is checked first, since asking for the type of column 1 needs that column
    // to exist.
    if (model != nullptr && gtk_tree_model_get_n_columns(model) >= 2 &&
        gtk_tree_model_get_column_type(model, 1) == G_TYPE_OBJECT) {
      *combo = GTK_COMBO_BOX(widget);
      return;
    }
  }
  if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), FindPrinterCombo, data);
}

gboolean AnswerPageSetupDialog(gpointer data) {
  auto* answer = static_cast<DialogAnswer*>(data);
  GtkWidget* dialog = GTK_WIDGET(ShownToolkitDialog("GtkPageSetupUnixDialog"));
  if (dialog == nullptr) return answer->Late() ? (delete answer, G_SOURCE_REMOVE) : G_SOURCE_CONTINUE;
  GtkComboBox* combo = nullptr;
  FindPrinterCombo(dialog, &combo);
  bool chosen = false;
  GtkTreeModel* model = combo != nullptr ? gtk_combo_box_get_model(combo) : nullptr;
  GtkTreeIter row;
  for (bool more = model != nullptr && gtk_tree_model_get_iter_first(model, &row); more && !chosen;
       more = gtk_tree_model_iter_next(model, &row)) {
    GObject* object = nullptr;
    // The model hands out a new reference to the object, released below whether or not the row
    // matches.
    gtk_tree_model_get(model, &row, 1, &object, -1);
    if (object != nullptr && GTK_IS_PRINTER(object) &&
        answer->printer == gtk_printer_get_name(GTK_PRINTER(object))) {
      gtk_combo_box_set_active_iter(combo, &row);
      chosen = true;
    }
    if (object != nullptr) g_object_unref(object);
  }
  // The combo box or the printer's row may appear only later, so the search starts afresh at the
  // next tick.
  if (!chosen && !answer->Late()) return G_SOURCE_CONTINUE;
  gtk_dialog_response(GTK_DIALOG(dialog), chosen ? GTK_RESPONSE_OK : GTK_RESPONSE_CANCEL);
  delete answer;
  return G_SOURCE_REMOVE;
}

}  // namespace

void AnswerNextPrintDialog(const std::string& printer, std::string* selected, std::chrono::seconds patience) {
  g_timeout_add(100, AnswerPrintDialog, new DialogAnswer{printer, selected, DeadlineAfter(patience)});
}

void AnswerNextPageSetupDialog(const std::string& printer, std::chrono::seconds patience) {
  g_timeout_add(100, AnswerPageSetupDialog, new DialogAnswer{printer, nullptr, DeadlineAfter(patience)});
}

}  // namespace platform::testing
