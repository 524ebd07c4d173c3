// The printed phone book as the printer object prints it: "Phone Book",
// pages 1 to the page count of its list, each drawn by the list's layout
// pass on the device context that prints.
#pragma once

#include "platform/Printout.h"

class TPhoneBookList;

class TPhoneBookPrintout : public platform::TPrintout {
 public:
  // The list is not owned; it must outlive the printout.
  explicit TPhoneBookPrintout(TPhoneBookList& list);

  // Pages: the list's page count on the printing context.
  bool GetDialogInfo(int& pages) override;
  bool HasNextPage(int page) override;
  void PrintPage(int page, platform::RECT& rect, unsigned flags) override;
  // A count made on another device or paper does not hold for this one.
  void SetPrintParams(platform::HDC dc, platform::SIZE pageSize) override;

  TPhoneBookList& List;
};
