// The print run shared by every destination: how a printout is asked for
// its pages and driven through them. Private to the drawing layer.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Printer.h"
#include "platform/Printout.h"

namespace platform {

// Pages are never counted beyond this, whatever HasNextPage answers.
inline constexpr int kMaxPrintPages = 9999;

// Hands the printout its device and asks for the page count: the count it
// gives, or as far as HasNextPage goes on. Answers the number of pages and
// whether the printout wants the print dialog.
struct PageCount {
  int pages = 0;
  bool wantsDialog = true;
  int reported = 0;  // what GetDialogInfo said
};
PageCount CountPages(TPrintout& printout, HDC dc, SIZE pageSize);

// A file destination's pages.
class PageDevice {
 public:
  virtual ~PageDevice() = default;
  virtual HDC Dc() = 0;
  // False: the device failed; Outcome tells how.
  virtual bool StartPage() = 0;
  virtual bool EndPage(int page) = 0;
  virtual bool Finish() = 0;
  PrintOutcome failure = PrintOutcome::Failed;
  PageGeometry page;
};

std::unique_ptr<PageDevice> MakePdfDevice(const std::string& path, const PageGeometry& page);
std::unique_ptr<PageDevice> MakePngDevice(const std::string& prefix, const PageGeometry& page);

// Pages From to To of a printout of Pages pages, brought within it in place:
// From below 1 is the first, To 0 or past the end the last. False when no
// page is left between them.
bool ClampToPages(int pages, int& from, int& to);

// Prints pages From to To (To 0: the last) of a printout already counted on
// the device. ShouldAbort is asked before each page.
PrintOutcome RunPages(TPrintout& printout, PageDevice& device, int pages, int from, int to,
                      const std::function<bool()>& shouldAbort);

}  // namespace platform
