// The main window's Print Book command.
#include "MainWindow.h"

void TDialvexMain::CMPrintBook(platform::TMessage&) {}  // the phone book printout is still to come
