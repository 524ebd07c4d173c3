// The main window's record commands: Help, Add, Edit, Delete, New, Select
// all and Date Format.
#include "MainWindow.h"

using platform::TMessage;

void TDialvexMain::IdHelp(TMessage&) {}  // the Help button is still to come

void TDialvexMain::IdEdit(TMessage&) {}  // Edit is still to come

void TDialvexMain::IdAdd(TMessage&) {}  // Add is still to come

void TDialvexMain::AddZipCode() {}  // Add is still to come

void TDialvexMain::AddAddress() {}  // Add is still to come

void TDialvexMain::AddPerson() {}  // Add is still to come

void TDialvexMain::AddMarriage() {}  // Add is still to come

void TDialvexMain::IdDelete(TMessage&) {}  // Delete is still to come

void TDialvexMain::CMFileNew(TMessage& message) { TFileWindow::CMFileNew(message); }  // the view's rebuild is still to come

void TDialvexMain::CMSelectAll(TMessage&) {}  // Select all is still to come

void TDialvexMain::CMDateFormat(TMessage&) {}  // Date Format is still to come
