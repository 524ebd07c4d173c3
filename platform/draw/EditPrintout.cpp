/*
 * Lays plain text out into wrapped lines and prints them page by page. Setting the print
 * parameters triggers the layout, which measures with the device's own font and leaves the lines,
 * line height and page count that the paging calls read. A page is therefore valid only for the
 * device context and page size set last.
 */
#include "platform/EditPrintout.h"

#include <algorithm>

#include "platform/Gdi.h"

namespace platform {
namespace {

// A tab fills up to the next multiple of eight: after 3 characters it adds 5 spaces, after 8 it
// adds 8. A final line break opens no extra line, but an empty text still gives one empty line.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\t') {
      line.append(8 - line.size() % 8, ' ');
    } else {
      line += c;
    }
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

TEditPrintout::TEditPrintout(std::string_view title, std::string_view text, const LOGFONT& font,
                             int fontPixelsPerInch)
    : TPrintout(title), text_(text), font_(font),
      fontPixelsPerInch_(fontPixelsPerInch > 0 ? fontPixelsPerInch : 96) {}

LOGFONT TEditPrintout::FontForDevice(HDC dc) const {
  // The same size in inches on the printer as on the screen.
  LOGFONT lf = font_;
  const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  // At 96 pixels per inch a height of -16 becomes -100 on a 600 dpi printer; the sign, which marks
  // an em height, survives.
  lf.lfHeight = static_cast<std::int16_t>(MulDiv(font_.lfHeight, dpi, fontPixelsPerInch_));
  lf.lfWidth = static_cast<std::int16_t>(MulDiv(font_.lfWidth, GetDeviceCaps(dc, LOGPIXELSX), fontPixelsPerInch_));
  lf.lfEscapement = lf.lfOrientation = 0;
  return lf;
}

void TEditPrintout::SetPrintParams(HDC dc, SIZE pageSize) {
  TPrintout::SetPrintParams(dc, pageSize);
  Layout();
}

void TEditPrintout::Layout() {
  HDC dc = DC();
  // Old results go first, so a null device context leaves no pages.
  lines_.clear();
  pages_ = 0;
  if (dc == nullptr) return;
  SetMapMode(dc, MM_TEXT);
  HFONT font = CreateFontIndirect(FontForDevice(dc));
  HFONT old = SelectObject(dc, font);
  TEXTMETRIC tm;
  GetTextMetrics(dc, tm);
  lineHeight_ = std::max(1, tm.tmHeight + tm.tmExternalLeading);
  const int width = PageSize().cx;
  linesPerPage_ = std::max(1, PageSize().cy / lineHeight_);

  for (const std::string& line : SplitLines(text_)) {
    std::string_view rest = line;
    do {
      // The longest start of Rest that fits (at least one character), then
      // back to its last blank when it has one.
      std::size_t fit = rest.size();
      if (GetTextExtent(dc, rest).cx > width) {
        // The whole rest is known not to fit, so the search stops one short of it. Rounding the
        // middle up makes low = mid advance; otherwise two neighbours would loop forever.
        std::size_t low = 1, high = rest.size() - 1;
        while (low < high) {
          const std::size_t mid = (low + high + 1) / 2;
          if (GetTextExtent(dc, rest.substr(0, mid)).cx <= width) low = mid; else high = mid - 1;
        }
        fit = low;
        // Looking one character past the fit keeps a word that ends exactly at the edge.
        const std::size_t blank = rest.substr(0, fit + 1).find_last_of(' ');
        if (blank != std::string_view::npos && blank > 0) fit = blank;
      }
      std::string_view piece = rest.substr(0, fit);
      lines_.emplace_back(piece);
      rest.remove_prefix(fit);
      if (rest.size() != line.size()) {
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
      }
    } while (!rest.empty());
  }
  // Rounds up: 101 lines at 50 a page make 3 pages.
  pages_ = static_cast<int>((lines_.size() + linesPerPage_ - 1) / linesPerPage_);
  SelectObject(dc, old);
  DeleteObject(font);
}

bool TEditPrintout::GetDialogInfo(int& pages) {
  pages = pages_;
  return true;
}

bool TEditPrintout::HasNextPage(int page) { return page <= pages_; }

void TEditPrintout::PrintPage(int page, RECT&, unsigned) {
  HDC dc = DC();
  if (dc == nullptr || page < 1 || page > pages_) return;
  SetMapMode(dc, MM_TEXT);
  HFONT font = CreateFontIndirect(FontForDevice(dc));
  HFONT old = SelectObject(dc, font);
  // Pages count from 1, so page 2 at 50 lines starts at index 50.
  const std::size_t first = static_cast<std::size_t>(page - 1) * linesPerPage_;
  for (std::size_t i = first; i < lines_.size() && i < first + linesPerPage_; ++i)
    TextOut(dc, 0, static_cast<std::int32_t>((i - first) * lineHeight_), lines_[i]);
  SelectObject(dc, old);
  DeleteObject(font);
}

}  // namespace platform
