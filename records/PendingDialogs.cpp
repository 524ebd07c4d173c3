// Stands in for the record dialogs until the dialog base with help, the
// link combo box and the date field land below: no dialog is made, so an
// edit ends as if cancelled.
#include "platform/Dialog.h"
#include "records/Address.h"
#include "records/Marriage.h"
#include "records/Person.h"
#include "records/ZipCode.h"

std::unique_ptr<TDialog> TZipCode::MakeDialog(TWindowsObject*, void*) { return nullptr; }
std::unique_ptr<TDialog> TAddress::MakeDialog(TWindowsObject*, void*) { return nullptr; }
std::unique_ptr<TDialog> TPerson::MakeDialog(TWindowsObject*, void*) { return nullptr; }
std::unique_ptr<TDialog> TMarriage::MakeDialog(TWindowsObject*, void*) { return nullptr; }
