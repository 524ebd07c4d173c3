/*
 * Counts a printout's pages and drives them through a page device that writes PDF or PNG. The run
 * knows only the device interface: each page is started, drawn by the printout and ended, and a
 * step that fails leaves its cause in the device's failure field. Counting comes first, because it
 * also gives the printout the device context it draws on.
 */
#include "PrintRun.h"

#include <cairo-pdf.h>

#include "DeviceContext.h"
#include "platform/Cp1252.h"
#include "platform/Gdi.h"
#include "platform/RasterPage.h"

namespace platform {

PageCount CountPages(TPrintout& printout, HDC dc, SIZE pageSize) {
  printout.SetPrintParams(dc, pageSize);
  PageCount count;
  count.wantsDialog = printout.GetDialogInfo(count.reported);
  // Stops one past the last page. With 3 reported, HasNextPage is first asked about page 4; if it
  // says no, the count is 3.
  int page = 1;
  while (page <= kMaxPrintPages && (page <= count.reported || printout.HasNextPage(page))) ++page;
  count.pages = page - 1;
  return count;
}

// Of 5 pages, 0 to 0 becomes 1 to 5, while 7 to 0 becomes 7 to 5 and is refused.
bool ClampToPages(int pages, int& from, int& to) {
  if (to == 0 || to > pages) to = pages;
  if (from < 1) from = 1;
  return from <= to;
}

PrintOutcome RunPages(TPrintout& printout, PageDevice& device, int pages, int from, int to,
                      const std::function<bool()>& shouldAbort) {
  if (pages == 0) return PrintOutcome::NothingToPrint;
  if (!ClampToPages(pages, from, to)) return PrintOutcome::RangeEmpty;
  PrintOutcome outcome = PrintOutcome::Printed;
  printout.BeginPrinting();
  printout.BeginDocument(from, to, 0);
  for (int page = from; page <= to; ++page) {
    if (shouldAbort && shouldAbort()) {
      outcome = PrintOutcome::Aborted;
      break;
    }
    if (!device.StartPage()) {
      outcome = device.failure;
      break;
    }
    // Made afresh for each page, as the printout may change it through the reference.
    RECT rect{0, 0, device.page.PrintableWidth(), device.page.PrintableHeight()};
    printout.PrintPage(page, rect, 0);
    if (!device.EndPage(page)) {
      outcome = device.failure;
      break;
    }
  }
  // A break out of the loop also lands here, so the Begin calls get their End calls and the device
  // is finished. A failure in finishing does not replace an earlier outcome.
  printout.EndDocument();
  printout.EndPrinting();
  if (!device.Finish() && outcome == PrintOutcome::Printed) outcome = device.failure;
  return outcome;
}

namespace {

PrintOutcome OutcomeOf(cairo_status_t status) {
  switch (status) {
    case CAIRO_STATUS_SUCCESS: return PrintOutcome::Printed;
    case CAIRO_STATUS_NO_MEMORY: return PrintOutcome::OutOfMemory;
    default: return PrintOutcome::Failed;
  }
}

// One PDF file; its Cairo user space is scaled to the page's device pixels.
class PdfDevice : public PageDevice {
 public:
  PdfDevice(const std::string& path, const PageGeometry& g) {
    page = g;
    // Cairo sizes PDF pages in points, 72 to the inch: 5100 pixels at 600 dpi are 612 points.
    surface_ = cairo_pdf_surface_create(Cp1252ToUtf8(path).c_str(), g.paperWidth * 72.0 / g.dpiX,
                                        g.paperHeight * 72.0 / g.dpiY);
    cr_ = cairo_create(surface_);
    cairo_scale(cr_, 72.0 / g.dpiX, 72.0 / g.dpiY);
    // Comes after the scale, so the offset to the printable area is in device pixels.
    cairo_translate(cr_, g.printable.left, g.printable.top);
    dc_ = DeviceContextTable::Instance().Adopt(
        std::make_unique<CairoDeviceContext>(g, DT_RASPRINTER, cr_));
  }
  ~PdfDevice() override {
    // The device context draws through cr_, so it goes before it.
    DeleteDC(dc_);
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  HDC Dc() override { return dc_; }
  bool StartPage() override { return Check(); }
  bool EndPage(int) override {
    cairo_show_page(cr_);
    return Check();
  }
  bool Finish() override {
    cairo_surface_finish(surface_);
    return Check();
  }

 private:
  bool Check() {
    cairo_status_t status = cairo_status(cr_);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface_);
    failure = OutcomeOf(status);
    return status == CAIRO_STATUS_SUCCESS;
  }
  cairo_surface_t* surface_;
  cairo_t* cr_;
  HDC dc_;
};

class PngDevice : public PageDevice {
 public:
  PngDevice(const std::string& prefix, const PageGeometry& g) : prefix_(prefix) {
    page = g;
    dc_ = CreateRasterPageDC(g);
  }
  ~PngDevice() override { DeleteDC(dc_); }
  HDC Dc() override { return dc_; }
  bool StartPage() override {
    // The cause is set beforehand and counts only if the call returns false.
    failure = PrintOutcome::OutOfMemory;
    return dc_ != nullptr && ClearRasterPage(dc_);
  }
  bool EndPage(int number) override {
    failure = PrintOutcome::OutOfDisk;
    // Files carry the printout's page number: printing from page 3 starts with "-3.png".
    return SaveRasterPage(dc_, prefix_ + "-" + std::to_string(number) + ".png");
  }
  bool Finish() override { return true; }

 private:
  std::string prefix_;
  HDC dc_;
};

}  // namespace

std::unique_ptr<PageDevice> MakePdfDevice(const std::string& path, const PageGeometry& page) {
  return std::make_unique<PdfDevice>(path, page);
}

std::unique_ptr<PageDevice> MakePngDevice(const std::string& prefix, const PageGeometry& page) {
  return std::make_unique<PngDevice>(prefix, page);
}

}  // namespace platform
