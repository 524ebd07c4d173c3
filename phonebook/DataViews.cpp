// The main window's views: the list of the chosen kind and the "Selected
// Data" text.
#include "MainWindow.h"

void TDialvexMain::FillList() {}  // the views are still to come

void TDialvexMain::ShowSelectedData() {}  // the views are still to come
