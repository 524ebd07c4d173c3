#include "ToolkitPrinter.h"

#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/dc.h>
#include <wx/frame.h>
#include <wx/graphics.h>
#include <wx/gtk/print.h>
#include <wx/print.h>
#include <wx/printdlg.h>

#include <cairo.h>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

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

// The printer a run prints on, once the dialog has chosen it: the print
// system's settings of the run, which the toolkit shares with the print
// data it was handed; empty when they name none.
std::string RunningPrinter(const wxPrintData& data) {
  auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
  GtkPrintSettings* settings = native != nullptr ? native->GetPrintConfig() : nullptr;
  const char* name = settings != nullptr ? gtk_print_settings_get_printer(settings) : nullptr;
  return name != nullptr ? Utf8ToCp1252(name) : std::string();
}

// Hands a printout to the toolkit's print run. The device context exists
// only inside the run, so the pages are counted there, on the printer that
// the dialog left chosen; the abort dialog is made there too, so that it
// names that printer.
class PrintoutAdapter : public wxPrintout {
 public:
  PrintoutAdapter(HWND parent, TPrintout& printout, std::string printerName, int from, int to)
      : wxPrintout(internal::ToToolkit(printout.Title())),
        printout_(printout), parent_(parent), printerName_(std::move(printerName)), from_(from), to_(to) {}
  ~PrintoutAdapter() override {
    if (dc_ != nullptr) DeleteDC(dc_);
  }

  void OnPreparePrinting() override {
    prepared_ = true;
    Attach();
    if (dc_ != nullptr) pages_ = CountPages(printout_, dc_, page_.PrintableSize()).pages;
  }
  void GetPageInfo(int* minPage, int* maxPage, int* fromPage, int* toPage) override {
    *minPage = pages_ > 0 ? 1 : 0;
    *maxPage = pages_;
    *fromPage = pages_ > 0 ? std::max(1, from_) : 0;
    *toPage = to_ == 0 || to_ > pages_ ? pages_ : to_;
  }
  bool HasPage(int page) override { return page >= 1 && page <= pages_; }
  void OnBeginPrinting() override {
    if (printer_ != nullptr) {
      const std::string running = RunningPrinter(printer_->GetPrintDialogData().GetPrintData());
      if (!running.empty()) printerName_ = running;
    }
    abort_ = std::make_unique<AbortDialog>(parent_, printout_.Title(), printerName_);
    printout_.BeginPrinting();
  }
  bool OnBeginDocument(int startPage, int endPage) override {
    if (!wxPrintout::OnBeginDocument(startPage, endPage)) return false;
    printout_.BeginDocument(startPage, endPage, 0);
    return true;
  }
  bool OnPrintPage(int page) override {
    if (abort_ != nullptr && abort_->Cancelled()) {
      aborted_ = true;
      return false;
    }
    Attach();
    if (dc_ == nullptr) return false;
    RECT rect{0, 0, page_.PrintableWidth(), page_.PrintableHeight()};
    cairo_t* cr = static_cast<CairoDeviceContext*>(dc_)->Target();
    cairo_save(cr);
    printout_.PrintPage(page, rect, 0);
    cairo_restore(cr);
    return true;
  }
  void OnEndDocument() override {
    printout_.EndDocument();
    wxPrintout::OnEndDocument();
  }
  void OnEndPrinting() override { printout_.EndPrinting(); }

  // The printer that runs this printout, asked for the printer's name.
  void SetPrinter(const wxPrinter* printer) { printer_ = printer; }
  bool Aborted() const { return aborted_; }
  bool Prepared() const { return prepared_; }
  int Pages() const { return pages_; }

 private:
  // The printer's Cairo context, whose user space the toolkit leaves in
  // device pixels at the DC's resolution, origin at the printable area.
  void Attach() {
    wxDC* dc = GetDC();
    if (dc == nullptr) return;
    auto* cr = static_cast<cairo_t*>(dc->GetHandle());
    if (cr == nullptr) {
      if (wxGraphicsContext* gc = dc->GetGraphicsContext())
        cr = static_cast<cairo_t*>(gc->GetNativeContext());
    }
    if (cr == nullptr) return;
    const wxSize ppi = dc->GetPPI();
    int width = 0, height = 0;
    dc->GetSize(&width, &height);
    const wxRect paper = GetPaperRectPixels();
    page_.dpiX = ppi.x > 0 ? ppi.x : 600;
    page_.dpiY = ppi.y > 0 ? ppi.y : 600;
    page_.paperWidth = paper.width > 0 ? paper.width : width;
    page_.paperHeight = paper.height > 0 ? paper.height : height;
    page_.printable = RECT{-paper.x, -paper.y, -paper.x + width, -paper.y + height};
    if (dc_ == nullptr) {
      dc_ = DeviceContextTable::Instance().Adopt(
          std::make_unique<CairoDeviceContext>(page_, DT_RASPRINTER, cr));
    } else {
      auto* target = static_cast<CairoDeviceContext*>(dc_);
      target->SetTarget(cr);
      target->page = page_;
    }
  }

  TPrintout& printout_;
  HWND parent_;
  std::string printerName_;
  std::unique_ptr<AbortDialog> abort_;
  const wxPrinter* printer_ = nullptr;
  int from_, to_;
  HDC dc_ = nullptr;
  PageGeometry page_;
  int pages_ = 0;
  bool aborted_ = false;
  bool prepared_ = false;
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

}  // namespace

struct ToolkitPrinter::Data {
  wxPrintDialogData dialogData;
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
  PrintoutAdapter adapter(parent, printout, DeviceName(), from, to);
  wxPrinter printer(&data_->dialogData);
  adapter.SetPrinter(&printer);
  DialogOwner owner(parent);
  const bool printed = printer.Print(owner.get(), &adapter, prompt);
  if (printed) {
    data_->dialogData = printer.GetPrintDialogData();
    return adapter.Pages() == 0 ? PrintOutcome::NothingToPrint : PrintOutcome::Printed;
  }
  if (adapter.Aborted()) return PrintOutcome::Aborted;
  if (adapter.Prepared() && adapter.Pages() == 0) return PrintOutcome::NothingToPrint;
  // Without a dialog nobody cancelled: the print system gave up the job.
  if (wxPrinter::GetLastError() == wxPRINTER_CANCELLED && prompt) return PrintOutcome::DialogCancelled;
  return PrintOutcome::Failed;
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
