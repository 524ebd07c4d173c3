/*
 * Releases the data and the GDI handle once, and only while the object owns them; FreeData clears
 * owns_, so repeating it does nothing more.
 */
#include "foundation/GdiBlock.h"

#include "platform/Gdi.h"
#include "platform/StreamRegistry.h"

TGdiBlock::TGdiBlock(platform::TStream&) {}

TGdiBlock::~TGdiBlock() {
  if (owns_) FreeData();
}

void TGdiBlock::Store(platform::TStream&) {}

void TGdiBlock::FreeData() {
  if (owns_) {
    data_.reset();
    if (handle_ != nullptr) platform::DeleteObject(handle_);
    handle_ = nullptr;
  }
  owns_ = false;
  count_ = 0;
}

void RegisterGdiBlock() { platform::RegisterType<TGdiBlock>(kGdiBlockTypeNumber); }
