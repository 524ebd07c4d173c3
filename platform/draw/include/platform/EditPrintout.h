// The edit-control printout: prints a text as an edit control holds it,
// its lines (CR LF or LF apart) wrapped at blanks to the printable width
// and paged, in the control's font. The title names the job.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/GdiTypes.h"
#include "platform/Printout.h"

namespace platform {

class TEditPrintout : public TPrintout {
 public:
  // Font: the control's font, its sizes in pixels of a device of
  // FontPixelsPerInch (the screen's resolution).
  TEditPrintout(std::string_view title, std::string_view text, const LOGFONT& font,
                int fontPixelsPerInch);

  bool GetDialogInfo(int& pages) override;
  bool HasNextPage(int page) override;
  void PrintPage(int page, RECT& rect, unsigned flags) override;
  void SetPrintParams(HDC dc, SIZE pageSize) override;

  // The lines as laid out for the last device (for tests).
  const std::vector<std::string>& Lines() const { return lines_; }
  int LinesPerPage() const { return linesPerPage_; }

 private:
  LOGFONT FontForDevice(HDC dc) const;
  void Layout();

  std::string text_;
  LOGFONT font_;
  int fontPixelsPerInch_;
  std::vector<std::string> lines_;
  int lineHeight_ = 1;
  int linesPerPage_ = 1;
  int pages_ = 0;
};

}  // namespace platform
