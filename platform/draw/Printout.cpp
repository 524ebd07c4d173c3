/*
 * Gives printouts their shared title, device context and page size, with defaults for the rest.
 */
#include "platform/Printout.h"

namespace platform {

TPrintout::TPrintout(std::string_view title) : title_(title.substr(0, kMaxTitle)) {}

void TPrintout::BeginDocument(int, int, unsigned) {}
void TPrintout::BeginPrinting() {}
void TPrintout::EndDocument() {}
void TPrintout::EndPrinting() {}

// Zero pages, with HasNextPage answering no, makes the page run end as nothing to print.
bool TPrintout::GetDialogInfo(int& pages) {
  pages = 0;
  return true;
}

bool TPrintout::GetSelection(int&, int&) { return false; }
bool TPrintout::HasNextPage(int) { return false; }
void TPrintout::PrintPage(int, RECT&, unsigned) {}

void TPrintout::SetPrintParams(HDC dc, SIZE pageSize) {
  dc_ = dc;
  pageSize_ = pageSize;
}

}  // namespace platform
