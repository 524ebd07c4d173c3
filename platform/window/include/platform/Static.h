// Static text bound to a template control. It takes no part in the
// transfer unless EnableTransfer is called; then its field is TextLen bytes
// of NUL-terminated text.
#pragma once

#include <string>
#include <string_view>

#include "platform/Control.h"

namespace platform {

class TStatic : public TControl {
 public:
  TStatic(TWindowsObject* parent, int resourceId, int textLen);

  int TextLen() const { return textLen_; }
  std::string GetText() const;
  void SetText(std::string_view text);
  void Clear() { SetText(""); }

  std::uint16_t Transfer(void* data, TransferFlag flag) override;

 private:
  int textLen_;
};

}  // namespace platform
