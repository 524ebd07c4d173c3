// The main window's Print Book command.
#include "MainWindow.h"
#include "appframe/FileApp.h"
#include "appframe/WaitCursor.h"
#include "printing/AddToPhoneBook.h"
#include "printing/PhoneBookList.h"
#include "printing/PhoneBookPrintout.h"

void TDialvexMain::CMPrintBook(platform::TMessage&) {
  // The shortcut posts the command whether or not a book is open.
  TPhoneFile* book = PhoneFile();
  if (book == nullptr || !Printer) return;
  BeginWait();
  TPhoneBookList list;
  AddToPhoneBook(*book, list);
  TPhoneBookPrintout printout(list);
  EndWait();
  // The print dialog, the abort dialog and any failure's report are the
  // printer's.
  Printer->Print(HWindow(), printout);
}
