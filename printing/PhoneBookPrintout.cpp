/*
 * Prints the phone book by asking the list for its page count and having it draw one page at a
 * time.
 */
#include "printing/PhoneBookPrintout.h"

#include "platform/Gdi.h"
#include "printing/PhoneBookList.h"

TPhoneBookPrintout::TPhoneBookPrintout(TPhoneBookList& list)
    : platform::TPrintout("Phone Book"), List(list) {}

bool TPhoneBookPrintout::GetDialogInfo(int& pages) {
  pages = DC() != nullptr ? List.PageCount(DC()) : 0;
  return true;
}

bool TPhoneBookPrintout::HasNextPage(int page) {
  return DC() != nullptr && List.PageCount(DC()) >= page;
}

void TPhoneBookPrintout::PrintPage(int page, platform::RECT&, unsigned) {
  // Render lays out in twips but leaves the mapping mode to its caller.
  platform::SetMapMode(DC(), platform::MM_TWIPS);
  List.Render(page, DC());
}

void TPhoneBookPrintout::SetPrintParams(platform::HDC dc, platform::SIZE pageSize) {
  platform::TPrintout::SetPrintParams(dc, pageSize);
  // The next count is measured on the context just set.
  List.ForgetPageCount();
}
