#include "NoteRecord.h"
#include "platform/Dialog.h"

std::unique_ptr<TDialog> TNote::MakeDialog(TWindowsObject*, void*) { return nullptr; }
