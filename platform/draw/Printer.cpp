#include "platform/Printer.h"

#include <cstdio>

#include "AbortDialog.h"
#include "PrintRun.h"
#include "ToolkitPrinter.h"
#include "platform/Cp1252.h"
#include "platform/Gdi.h"
#include "platform/MessageBox.h"
#include "platform/RecordingDC.h"
#include "platform/StringTable.h"
#include "platform/Wvsprintf.h"

namespace platform {

PrintDialogFunction PrintDialogHook;
PrintSetupFunction PrintSetupHook;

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
  if (PrintSetupHook) {
    PrintSetupHook(parent);
    return;
  }
  state_->toolkit.Setup(parent);
}

namespace {

PrintOutcome PrintToDevice(HWND parent, TPrintout& printout, PageDevice& device,
                           const std::string& deviceName) {
  if (device.Dc() == nullptr) return PrintOutcome::OutOfMemory;
  const PageCount count = CountPages(printout, device.Dc(), device.PageSize());
  PrintDialogData data;
  data.pageCount = count.pages;
  if (count.wantsDialog && PrintDialogHook && !PrintDialogHook(parent, data))
    return PrintOutcome::DialogCancelled;
  AbortDialog abort(parent, printout.Title(), deviceName);
  return RunPages(printout, device, count.pages, data.fromPage, data.toPage,
                  [&abort] { return abort.Cancelled(); });
}

}  // namespace

bool TPrinter::Print(HWND parent, TPrintout& printout) {
  State& s = *state_;
  if (s.destination == PrintDestination::Printer) {
    // Whether the printout wants the dialog is asked before the print system
    // has a device context; its page count is asked again inside the run.
    HDC nominal = CreateRecordingDC(s.toolkit.NominalPage());
    const PageCount before = CountPages(printout, nominal, SIZE{s.toolkit.NominalPage().PrintableWidth(),
                                                                s.toolkit.NominalPage().PrintableHeight()});
    printout.SetPrintParams(nullptr, SIZE{});
    DeleteDC(nominal);
    PrintDialogData data;
    data.pageCount = before.pages;
    bool prompt = before.wantsDialog;
    if (prompt && PrintDialogHook) {
      prompt = false;
      s.outcome = PrintDialogHook(parent, data)
                      ? s.toolkit.Print(parent, printout, false, data.fromPage, data.toPage)
                      : PrintOutcome::DialogCancelled;
    } else {
      s.outcome = s.toolkit.Print(parent, printout, prompt, 1, 0);
    }
  } else {
    auto device = s.destination == PrintDestination::PdfFile ? MakePdfDevice(s.path, s.page)
                                                             : MakePngDevice(s.path, s.page);
    s.outcome = PrintToDevice(parent, printout, *device, DeviceName());
    device.reset();
    if (s.outcome == PrintOutcome::DialogCancelled && s.destination == PrintDestination::PdfFile)
      std::remove(Cp1252ToUtf8(s.path).c_str());
  }
  ReportPrintError(parent, printout, s.outcome);
  return s.outcome == PrintOutcome::Printed || s.outcome == PrintOutcome::NothingToPrint;
}

void ReportPrintError(HWND parent, const TPrintout& printout, PrintOutcome outcome) {
  unsigned short reason = 0;
  switch (outcome) {
    case PrintOutcome::Aborted: reason = sPrnCancelled; break;
    case PrintOutcome::OutOfMemory: reason = sPrnOutOfMemory; break;
    case PrintOutcome::OutOfDisk: reason = sPrnOutOfDisk; break;
    case PrintOutcome::Failed: reason = sPrnGenError; break;
    case PrintOutcome::Printed:
    case PrintOutcome::NothingToPrint:
    case PrintOutcome::DialogCancelled: return;
  }
  char format[256], reasonText[256], caption[256], message[512];
  LoadString(sNotPrinted, format, sizeof format);
  LoadString(reason, reasonText, sizeof reasonText);
  LoadString(sPrintError, caption, sizeof caption);
  wvsprintf(message, sizeof message, format,
            {std::string_view(printout.Title()), std::string_view(reasonText)});
  MessageBox(parent, message, caption, MB_OK | MB_ICONSTOP);
}

}  // namespace platform
