#include "ToolkitPrinter.h"

#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/frame.h>
#include <wx/gtk/print.h>
#include <wx/printdlg.h>

#include <cairo.h>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "AbortDialog.h"
#include "DeviceContext.h"
#include "PrintRun.h"
#include "platform/internal/ToolkitWindow.h"
#include "platform/Cp1252.h"
#include "platform/Gdi.h"

namespace platform {
namespace {

// One job on the print system, run by its print operation: the dialog (or
// none), then the pages the operation asks for. The device context exists
// only inside the run, so the pages are counted there, on the printer that
// the dialog left chosen; the abort dialog is made there too, so that it
// names that printer.
//
// The operation prints the pages the dialog's range names out of the whole
// count; a job without a dialog prints pages From to To of its own. Cancel
// in the abort dialog cancels the operation: the print system then sends
// nothing, and a file it prints to is not written.
class PrintJob {
 public:
  PrintJob(HWND parent, TPrintout& printout, std::string printerName, int from, int to)
      : printout_(printout), parent_(parent), printerName_(std::move(printerName)),
        from_(from), to_(to), op_(gtk_print_operation_new()) {
    g_signal_connect(op_, "begin-print", G_CALLBACK(&PrintJob::OnBeginPrint), this);
    g_signal_connect(op_, "draw-page", G_CALLBACK(&PrintJob::OnDrawPage), this);
    g_signal_connect(op_, "end-print", G_CALLBACK(&PrintJob::OnEndPrint), this);
    // The page layout reckons with the whole paper, its origin at the
    // paper's corner, in points scaled to the device's pixels.
    gtk_print_operation_set_use_full_page(op_, TRUE);
    gtk_print_operation_set_unit(op_, GTK_UNIT_POINTS);
    // The print service lists the job under the printout's title.
    if (!printout.Title().empty())
      gtk_print_operation_set_job_name(op_, Cp1252ToUtf8(printout.Title()).c_str());
  }
  ~PrintJob() {
    abort_.reset();
    if (dc_ != nullptr) DeleteDC(dc_);
    g_object_unref(op_);
  }
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // Settings: what the print system is to print with (printer, paper,
  // output file), every page of the printout unless the dialog's range says
  // otherwise. Owner: the window the dialog belongs to.
  PrintOutcome Run(GtkPrintSettings* settings, GtkWindow* owner, bool prompt) {
    gtk_print_settings_set_print_pages(settings, GTK_PRINT_PAGES_ALL);
    gtk_print_operation_set_print_settings(op_, settings);
    GtkPageSetup* paper = gtk_page_setup_new();
    if (GtkPaperSize* size = gtk_print_settings_get_paper_size(settings)) {
      gtk_page_setup_set_paper_size(paper, size);
      gtk_paper_size_free(size);
    }
    gtk_page_setup_set_orientation(paper, gtk_print_settings_get_orientation(settings));
    gtk_print_operation_set_default_page_setup(op_, paper);
    g_object_unref(paper);
    fromDialog_ = prompt;
    GError* error = nullptr;
    const GtkPrintOperationResult result = gtk_print_operation_run(
        op_, prompt ? GTK_PRINT_OPERATION_ACTION_PRINT_DIALOG : GTK_PRINT_OPERATION_ACTION_PRINT, owner, &error);
    // A job cancelled before its pages ends without its end.
    EndPrinting();
    abort_.reset();
    printout_.SetPrintParams(nullptr, SIZE{});
    if (error != nullptr) {
      reason_ = Utf8ToCp1252(error->message != nullptr ? error->message : "");
      g_error_free(error);
    }
    switch (result) {
      case GTK_PRINT_OPERATION_RESULT_ERROR: return PrintOutcome::Failed;
      case GTK_PRINT_OPERATION_RESULT_CANCEL:
        if (outcome_ != PrintOutcome::Printed) return outcome_;
        // Without a dialog nobody cancelled: the print system gave up the job.
        return begun_ || !prompt ? PrintOutcome::Failed : PrintOutcome::DialogCancelled;
      case GTK_PRINT_OPERATION_RESULT_APPLY:
      case GTK_PRINT_OPERATION_RESULT_IN_PROGRESS: break;
    }
    return outcome_;
  }

  // The settings the job ran with, the dialog's choices among them.
  GtkPrintSettings* Settings() const { return gtk_print_operation_get_print_settings(op_); }
  // The print system's own words on a failure; empty when it gave none.
  const std::string& Reason() const { return reason_; }

 private:
  static void OnBeginPrint(GtkPrintOperation*, GtkPrintContext* context, gpointer self) {
    static_cast<PrintJob*>(self)->Begin(context);
  }
  static void OnDrawPage(GtkPrintOperation*, GtkPrintContext* context, gint pageNr, gpointer self) {
    static_cast<PrintJob*>(self)->Draw(context, pageNr);
  }
  static void OnEndPrint(GtkPrintOperation*, GtkPrintContext*, gpointer self) {
    static_cast<PrintJob*>(self)->EndPrinting();
  }

  void Begin(GtkPrintContext* context) {
    if (!Attach(context)) {
      Stop(PrintOutcome::OutOfMemory);
      return;
    }
    pages_ = WithDeviceSpace(context, [&] { return CountPages(printout_, dc_, page_.PrintableSize()).pages; });
    if (pages_ == 0) {
      Stop(PrintOutcome::NothingToPrint);
      return;
    }
    int first = 0, last = 0;
    if (!PagesToPrint(first, last)) {
      Stop(PrintOutcome::RangeEmpty);
      return;
    }
    // The operation numbers the pages it prints from 0: all of the
    // printout's for the dialog's range, From to To without a dialog.
    offset_ = fromDialog_ ? 0 : first - 1;
    gtk_print_operation_set_n_pages(op_, fromDialog_ ? pages_ : last - first + 1);
    if (const char* running = gtk_print_settings_get_printer(Settings()); running != nullptr && *running != 0)
      printerName_ = Utf8ToCp1252(running);
    abort_ = std::make_unique<AbortDialog>(parent_, printout_.Title(), printerName_);
    begun_ = true;
    printout_.BeginPrinting();
    printout_.BeginDocument(first, last, 0);
  }

  // The first and last page the job prints; false when none of the
  // printout's pages is among them.
  bool PagesToPrint(int& first, int& last) const {
    if (!fromDialog_) {
      first = from_;
      last = to_;
      return ClampToPages(pages_, first, last);
    }
    first = 1;
    last = pages_;
    if (gtk_print_settings_get_print_pages(Settings()) != GTK_PRINT_PAGES_RANGES) return true;
    gint count = 0;
    GtkPageRange* ranges = gtk_print_settings_get_page_ranges(Settings(), &count);
    first = pages_ + 1;
    last = 0;
    for (gint i = 0; i < count; ++i) {
      const int start = ranges[i].start + 1;
      const int end = std::min(std::max(ranges[i].end, ranges[i].start) + 1, pages_);
      if (start > pages_) continue;
      first = std::min(first, start);
      last = std::max(last, end);
    }
    g_free(ranges);
    return first <= last;
  }

  void Draw(GtkPrintContext* context, int pageNr) {
    if (!begun_ || outcome_ != PrintOutcome::Printed) return;
    if (abort_ != nullptr && abort_->Cancelled()) {
      Stop(PrintOutcome::Aborted);
      return;
    }
    const int page = offset_ + pageNr + 1;
    if (page > pages_ || !Attach(context)) return;
    RECT rect{0, 0, page_.PrintableWidth(), page_.PrintableHeight()};
    WithDeviceSpace(context, [&] {
      printout_.PrintPage(page, rect, 0);
      return 0;
    });
  }

  void EndPrinting() {
    if (!begun_ || ended_) return;
    ended_ = true;
    printout_.EndDocument();
    printout_.EndPrinting();
  }

  // Nothing more is drawn or sent.
  void Stop(PrintOutcome why) {
    outcome_ = why;
    gtk_print_operation_cancel(op_);
  }

  // The device context on the context's Cairo context, with the page's
  // geometry: the paper at the print system's resolution.
  bool Attach(GtkPrintContext* context) {
    cairo_t* cr = gtk_print_context_get_cairo_context(context);
    GtkPageSetup* setup = gtk_print_context_get_page_setup(context);
    if (cr == nullptr || setup == nullptr) return false;
    const int dpi = Resolution();
    page_.dpiX = page_.dpiY = dpi;
    page_.paperWidth = static_cast<int>(std::lround(gtk_page_setup_get_paper_width(setup, GTK_UNIT_INCH) * dpi));
    page_.paperHeight = static_cast<int>(std::lround(gtk_page_setup_get_paper_height(setup, GTK_UNIT_INCH) * dpi));
    page_.printable = RECT{0, 0, page_.paperWidth, page_.paperHeight};
    if (dc_ == nullptr) {
      dc_ = DeviceContextTable::Instance().Adopt(std::make_unique<CairoDeviceContext>(page_, DT_RASPRINTER, cr));
    } else {
      auto* target = static_cast<CairoDeviceContext*>(dc_);
      target->SetTarget(cr);
      target->page = page_;
    }
    return true;
  }

  // The print system's resolution for the job, 300 dots per inch when it
  // names none.
  int Resolution() const {
    const int dpi = gtk_print_settings_get_resolution(Settings());
    return dpi > 0 ? dpi : 300;
  }

  // Runs Act with the context's user space in device pixels.
  template <class Act>
  int WithDeviceSpace(GtkPrintContext* context, Act act) {
    cairo_t* cr = gtk_print_context_get_cairo_context(context);
    cairo_save(cr);
    cairo_scale(cr, 72.0 / page_.dpiX, 72.0 / page_.dpiY);
    const int result = act();
    cairo_restore(cr);
    return result;
  }

  TPrintout& printout_;
  HWND parent_;
  std::string printerName_;
  int from_, to_;
  GtkPrintOperation* op_;
  bool fromDialog_ = false;
  std::unique_ptr<AbortDialog> abort_;
  HDC dc_ = nullptr;
  PageGeometry page_;
  int pages_ = 0;
  int offset_ = 0;
  bool begun_ = false;
  bool ended_ = false;
  PrintOutcome outcome_ = PrintOutcome::Printed;
  std::string reason_;
};

// The toolkit's print and page setup dialogs need a window to belong to:
// the owner's, else the application's top window, else a hidden one made
// for the dialog.
class DialogOwner {
 public:
  explicit DialogOwner(HWND owner) : window_(internal::ToolkitWindowOf(owner)) {
    if (window_ == nullptr && wxTheApp != nullptr) window_ = wxTheApp->GetTopWindow();
    if (window_ == nullptr) window_ = hidden_ = new wxFrame(nullptr, wxID_ANY, wxString());
  }
  ~DialogOwner() {
    if (hidden_ != nullptr) hidden_->Destroy();
  }
  DialogOwner(const DialogOwner&) = delete;
  DialogOwner& operator=(const DialogOwner&) = delete;
  wxWindow* get() const { return window_; }

 private:
  wxWindow* window_;
  wxFrame* hidden_ = nullptr;
};

// How long printing without a dialog waits for the print system to name
// its printers. A print system whose server is gone never finishes its
// list, so without this bound the job would wait for it forever.
constexpr gint64 kPrinterSearchMicroseconds = 1500 * 1000;

// The search for one printer, shared with the print system's callbacks,
// which may still come after the search gave up: the last of the two
// owners frees it.
struct PrinterSearch {
  std::string name;  // empty: the default printer
  std::string found;
  bool anyPrinter = false;  // the print system offered a real printer
  bool finished = false;
  bool abandoned = false;
  int owners = 2;

  static void Release(gpointer data) {
    auto* search = static_cast<PrinterSearch*>(data);
    search->finished = true;
    if (--search->owners == 0) delete search;
  }
  static gboolean Offer(GtkPrinter* printer, gpointer data) {
    auto* search = static_cast<PrinterSearch*>(data);
    if (search->abandoned) return TRUE;
    // The print system never prints to a virtual printer (its own print to
    // file) without its dialog.
    if (gtk_printer_is_virtual(printer)) return FALSE;
    search->anyPrinter = true;
    const char* name = gtk_printer_get_name(printer);
    const bool match = search->name.empty() ? gtk_printer_is_default(printer) : search->name == name;
    if (match) search->found = name;
    return match;
  }
};

// The printer a job without a dialog goes to (the chosen one, else the
// default): its name, empty when the print system has none to offer in
// time, and whether it offered any printer at all.
struct FoundPrinter {
  std::string name;
  bool anyPrinter = false;
};
FoundPrinter FindPrinter(const std::string& chosen) {
  auto* search = new PrinterSearch;
  search->name = chosen;
  gtk_enumerate_printers(&PrinterSearch::Offer, search, &PrinterSearch::Release, FALSE);
  const gint64 deadline = g_get_monotonic_time() + kPrinterSearchMicroseconds;
  while (search->found.empty() && !search->finished && g_get_monotonic_time() < deadline) {
    if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(5000);
  }
  FoundPrinter found{search->found, search->anyPrinter};
  search->abandoned = true;
  PrinterSearch::Release(search);
  return found;
}

// Chooses the printer by name, in the print system's own settings too:
// printing without a dialog reads it from there.
void SetNativePrinter(wxPrintData& data, const std::string& name) {
  data.SetPrinterName(internal::ToToolkit(name));
  data.ConvertToNative();
  if (auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData())) {
    if (GtkPrintSettings* settings = native->GetPrintConfig())
      gtk_print_settings_set_printer(settings, Cp1252ToUtf8(name).c_str());
  }
}

void KeepSetting(const gchar* key, const gchar* value, gpointer into) {
  gtk_print_settings_set(static_cast<GtkPrintSettings*>(into), key, value);
}

}  // namespace

struct ToolkitPrinter::Data {
  wxPrintDialogData dialogData;
  std::string reason;
};

ToolkitPrinter::ToolkitPrinter() : data_(std::make_unique<Data>()) {}
ToolkitPrinter::~ToolkitPrinter() = default;

PrintOutcome ToolkitPrinter::Print(HWND parent, TPrintout& printout, bool prompt, int from, int to) {
  if (wxTheApp == nullptr || !wxTheApp->IsGUI()) return PrintOutcome::Failed;
  if (!prompt) {
    // The print system would look for the printer itself and wait as long
    // as its server might answer: find it first, or fail at once.
    const FoundPrinter printer = FindPrinter(DeviceName());
    if (printer.name.empty()) return printer.anyPrinter ? PrintOutcome::Failed : PrintOutcome::NoPrinter;
    SetNativePrinter(data_->dialogData.GetPrintData(), printer.name);
  }
  wxPrintData& data = data_->dialogData.GetPrintData();
  data.ConvertToNative();
  auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
  if (native == nullptr || native->GetPrintConfig() == nullptr) return PrintOutcome::Failed;
  GtkPrintSettings* settings = gtk_print_settings_copy(native->GetPrintConfig());
  DialogOwner owner(parent);
  PrintJob job(parent, printout, DeviceName(), from, to);
  const PrintOutcome outcome = job.Run(settings, GTK_WINDOW(gtk_widget_get_toplevel(owner.get()->GetHandle())), prompt);
  g_object_unref(settings);
  data_->reason = job.Reason();
  if (outcome != PrintOutcome::DialogCancelled && job.Settings() != nullptr) {
    // The printer and choices of the dialog hold for the next job.
    gtk_print_settings_foreach(job.Settings(), &KeepSetting, native->GetPrintConfig());
    data.ConvertFromNative();
  }
  return outcome;
}

bool ToolkitPrinter::Setup(HWND parent) {
  if (wxTheApp == nullptr || !wxTheApp->IsGUI()) return false;
  wxPageSetupDialogData setup(data_->dialogData.GetPrintData());
  DialogOwner owner(parent);
  wxPageSetupDialog dialog(owner.get(), &setup);
  if (dialog.ShowModal() != wxID_OK) return false;
  data_->dialogData.SetPrintData(dialog.GetPageSetupDialogData().GetPrintData());
  return true;
}

void ToolkitPrinter::SetOutputFile(const std::string& path) {
  wxPrintData& data = data_->dialogData.GetPrintData();
  SetNativePrinter(data, "Print to File");
  data.SetPrintMode(wxPRINT_MODE_FILE);
  data.SetFilename(internal::ToToolkit(path));
  // The print system takes the file from its own settings, not from the
  // file name above: give it there too.
  data.ConvertToNative();
  if (auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData())) {
    GtkPrintSettings* settings = native->GetPrintConfig();
    gchar* uri = g_filename_to_uri(Cp1252ToUtf8(path).c_str(), nullptr, nullptr);
    if (settings != nullptr && uri != nullptr) {
      gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
      gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
    }
    g_free(uri);
  }
}

const std::string& ToolkitPrinter::LastReason() const { return data_->reason; }

std::string ToolkitPrinter::DeviceName() const {
  const wxString name = data_->dialogData.GetPrintData().GetPrinterName();
  return internal::FromToolkit(name);
}

PageGeometry ToolkitPrinter::NominalPage() const {
  // A4 or Letter as the print data names them, at 600 dots per inch, with
  // a quarter inch margin.
  const bool a4 = data_->dialogData.GetPrintData().GetPaperId() == wxPAPER_A4;
  PageGeometry g = PageGeometry::Letter(600);
  if (a4) {
    g.paperWidth = 4961;
    g.paperHeight = 7016;
    g.printable = RECT{150, 150, g.paperWidth - 150, g.paperHeight - 150};
  }
  return g;
}

}  // namespace platform
