// The printout base: what a document to print supplies to the printer
// object. The printer calls, in order: SetPrintParams with the device
// context that prints and its page size; GetDialogInfo (again whenever the
// device changes); BeginPrinting; BeginDocument; for each page PrintPage,
// while HasNextPage or the page count says there is one; EndDocument;
// EndPrinting. The destructor is the old Done.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/GdiTypes.h"

namespace platform {

class TPrintout {
 public:
  static constexpr std::size_t kMaxTitle = 32;

  explicit TPrintout(std::string_view title);  // Windows-1252, kept to 32 characters
  virtual ~TPrintout() = default;
  TPrintout(const TPrintout&) = delete;
  TPrintout& operator=(const TPrintout&) = delete;

  virtual void BeginDocument(int startPage, int endPage, unsigned flags);
  virtual void BeginPrinting();
  virtual void EndDocument();
  virtual void EndPrinting();
  // Pages: the page count (0: unknown). True: show the print dialog first.
  // The base answers 0 pages and True.
  virtual bool GetDialogInfo(int& pages);
  // True when a part is selected; the base answers False.
  virtual bool GetSelection(int& start, int& stop);
  // The base answers False.
  virtual bool HasNextPage(int page);
  // Rect: the page in device pixels. The base draws nothing.
  virtual void PrintPage(int page, RECT& rect, unsigned flags);
  // Keeps the device context and the page size (device pixels).
  virtual void SetPrintParams(HDC dc, SIZE pageSize);

  const std::string& Title() const { return title_; }
  HDC DC() const { return dc_; }
  SIZE PageSize() const { return pageSize_; }

 private:
  std::string title_;
  HDC dc_ = nullptr;
  SIZE pageSize_;
};

}  // namespace platform
