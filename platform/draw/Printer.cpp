/*
 * Runs a print job to the printer, a PDF file or PNG pages, with its dialogs, and reports how it
 * ended. The destination is stored first and read when a job starts. A printer job is handed to
 * the toolkit, while a file job goes through the shared page run under an abort dialog. Both leave
 * their outcome in the state, from which the error message and the result are drawn.
 */
#include "platform/Printer.h"

#include <cstdio>
#include <functional>
#include <string>

#include "AbortDialog.h"
#include "PrintRun.h"
#include "ToolkitPrinter.h"
#include "platform/Cp1252.h"
#include "platform/Gdi.h"
#include "platform/MessageBox.h"
#include "platform/RecordingDC.h"
#include "platform/StringTable.h"
#include "platform/Wvsprintf.h"
#include "platform/internal/FocusKeeper.h"
#include "platform/internal/ModalHooks.h"

namespace platform {


// What lasts between jobs. The path and page serve the file destinations; the printer takes its
// page from the toolkit.
struct TPrinter::State {
  ToolkitPrinter toolkit;
  PrintDestination destination = PrintDestination::Printer;
  std::string path;
  PageGeometry page = PageGeometry::Letter(600);
  PrintOutcome outcome = PrintOutcome::Printed;
};

TPrinter::TPrinter() : state_(std::make_unique<State>()) {}
TPrinter::~TPrinter() = default;

PrintOutcome TPrinter::LastOutcome() const { return state_->outcome; }

// For PNG pages this is the prefix of the file names, not a file.
std::string TPrinter::DeviceName() const {
  switch (state_->destination) {
    case PrintDestination::PdfFile:
    case PrintDestination::PngPages: return state_->path;
    case PrintDestination::Printer: break;
  }
  return state_->toolkit.DeviceName();
}

void TPrinter::SetDestination(PrintDestination destination, std::string_view path,
                              const PageGeometry& page) {
  state_->destination = destination;
  state_->path = std::string(path);
  state_->page = page;
}

void TPrinter::Setup(HWND parent) {
  const internal::FocusKeeper focus;
  internal::NativeDialogRequest request{"print-setup", "", parent, {}};
  internal::RunNativeModal(request, [this, parent](internal::NativeDialogRequest&) {
    // The toolkit's yes or no becomes a dialog result, so a scripted answer and a real one look
    // alike to the modal runner.
    return state_->toolkit.Setup(parent) ? IDOK : IDCANCEL;
  });
}

namespace {

struct PageRange {
  int from = 1;
  int to = 0;  // 0: the last page
};

// The print dialog. ShowReal runs the toolkit's own (which prints as well);
// when a script answers instead, the range it gives is printed afterwards.
int RunPrintDialog(HWND parent, const TPrintout& printout, int pages, PageRange& range,
                   const std::function<int()>& showReal) {
  internal::NativeDialogRequest request{
      "print", printout.Title(), parent,
      {{"pages", std::to_string(pages)}, {"from", "1"}, {"to", "0"}, {"copies", "1"}}};
  // Without a real dialog to show, the answer is OK at once and the fields keep their defaults,
  // which mean the whole printout.
  const int result = internal::RunNativeModal(
      request, [&](internal::NativeDialogRequest&) { return showReal ? showReal() : IDOK; });
  range.from = internal::NumberField(request.Fields, "from", 1);
  range.to = internal::NumberField(request.Fields, "to", 0);
  return result;
}

PrintOutcome PrintToDevice(HWND parent, TPrintout& printout, PageDevice& device,
                           const std::string& deviceName) {
  if (device.Dc() == nullptr) return PrintOutcome::OutOfMemory;
  const PageCount count = CountPages(printout, device.Dc(), device.page.PrintableSize());
  PageRange range;
  if (count.wantsDialog && RunPrintDialog(parent, printout, count.pages, range, nullptr) != IDOK)
    return PrintOutcome::DialogCancelled;
  // Made only after the print dialog is accepted. It must outlive the run, whose callback refers
  // to it before each page.
  AbortDialog abort(parent, printout.Title(), deviceName);
  return RunPages(printout, device, count.pages, range.from, range.to,
                  [&abort] { return abort.Cancelled(); });
}

}  // namespace

bool TPrinter::Print(HWND parent, TPrintout& printout) {
  // The job's dialogs and the owner disabled under its abort dialog leave
  // the focus nowhere.
  const internal::FocusKeeper focus;
  State& s = *state_;
  std::string reason;  // the print system's words on a failure
  if (s.destination == PrintDestination::Printer) {
    // Whether the printout wants the dialog is asked before the print system
    // has a device context; the page count that prints is asked again inside
    // the run, on the printer the dialog left chosen.
    const PageGeometry nominal = s.toolkit.NominalPage();
    HDC measuring = CreateRecordingDC(nominal);
    const PageCount before = CountPages(printout, measuring, nominal.PrintableSize());
    // The printout lets go of the measuring context before it is deleted, so it keeps no dead
    // handle. A printout that lays out here, as the text one does, drops its pages too and lays
    // out again when next given a device.
    printout.SetPrintParams(nullptr, SIZE{});
    DeleteDC(measuring);
    if (!before.wantsDialog) {
      s.outcome = s.toolkit.Print(parent, printout, false, 1, 0);
    } else {
      bool ranReal = false;
      PageRange range;
      const int result = RunPrintDialog(parent, printout, before.pages, range, [&] {
        // Tells a job already printed inside the real dialog from a scripted answer, which has
        // printed nothing yet. Without it an accepted real dialog would print twice.
        ranReal = true;
        s.outcome = s.toolkit.Print(parent, printout, true, 1, 0);
        // Only a cancelled dialog counts as Cancel. A job that failed after the dialog still
        // returns OK, and its outcome is already stored.
        return s.outcome == PrintOutcome::DialogCancelled ? IDCANCEL : IDOK;
      });
      if (!ranReal) {
        s.outcome = result == IDOK ? s.toolkit.Print(parent, printout, false, range.from, range.to)
                                   : PrintOutcome::DialogCancelled;
      }
    }
    // The other outcomes have a text of their own that says enough.
    if (s.outcome == PrintOutcome::Failed) reason = s.toolkit.LastReason();
  } else {
    auto device = s.destination == PrintDestination::PdfFile ? MakePdfDevice(s.path, s.page)
                                                             : MakePngDevice(s.path, s.page);
    s.outcome = PrintToDevice(parent, printout, *device, DeviceName());
    // Destroying the device releases the Cairo surface and with it the file, so this comes before
    // the removal below. The PDF surface is made before the dialog is shown, so even a cancelled
    // dialog needs the clean-up.
    device.reset();
    // A job that stopped before its end leaves no file, as the print
    // system's own print to a file leaves none.
    if ((s.outcome == PrintOutcome::DialogCancelled || s.outcome == PrintOutcome::Aborted) &&
        s.destination == PrintDestination::PdfFile)
      std::remove(Cp1252ToUtf8(s.path).c_str());
  }
  ReportPrintError(parent, printout, s.outcome, reason);
  // An empty printout counts as success and, like a cancelled dialog, shows no message; the
  // cancelled dialog still returns false.
  return s.outcome == PrintOutcome::Printed || s.outcome == PrintOutcome::NothingToPrint;
}

// Outcomes that are no error return before any text is loaded, so callers can pass every outcome.
void ReportPrintError(HWND parent, const TPrintout& printout, PrintOutcome outcome, std::string_view detail) {
  unsigned short reason = 0;
  switch (outcome) {
    case PrintOutcome::Aborted: reason = sPrnCancelled; break;
    case PrintOutcome::OutOfMemory: reason = sPrnOutOfMemory; break;
    case PrintOutcome::OutOfDisk: reason = sPrnOutOfDisk; break;
    case PrintOutcome::Failed: reason = sPrnGenError; break;
    case PrintOutcome::NoPrinter: reason = sPrnNoPrinter; break;
    case PrintOutcome::RangeEmpty: reason = sPrnRangeEmpty; break;
    case PrintOutcome::Printed:
    case PrintOutcome::NothingToPrint:
    case PrintOutcome::DialogCancelled: return;
  }
  char format[256], reasonText[256], caption[256], message[1024];
  LoadString(sNotPrinted, format, sizeof format);
  LoadString(reason, reasonText, sizeof reasonText);
  LoadString(sPrintError, caption, sizeof caption);
  std::string why = reasonText;
  // The format ends the reason with its own full stop.
  while (!detail.empty() && (detail.back() == '.' || detail.back() == ' ')) detail.remove_suffix(1);
  if (!detail.empty()) why.append(": ").append(detail);
  wvsprintf(message, sizeof message, format, {std::string_view(printout.Title()), std::string_view(why)});
  MessageBox(parent, message, caption, MB_OK | MB_ICONSTOP);
}

}  // namespace platform
