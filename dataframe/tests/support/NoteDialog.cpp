#include "NoteRecord.h"
#include "../../PendingWindowLayer.h"

std::unique_ptr<TDialog> TNote::MakeDialog(TWindowsObject*, void*) { return nullptr; }
