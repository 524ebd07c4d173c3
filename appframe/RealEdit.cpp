#include "appframe/RealEdit.h"

#include <cstring>
#include <memory>

#include "appframe/FileApp.h"
#include "appframe/Real48.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumberText.h"
#include "foundation/NumericUtil.h"
#include "foundation/ResText.h"

namespace {

constexpr std::uint16_t sRangeError = 23;
// Get never reads more of the text than this.
constexpr std::size_t kReadChars = 9;

}  // namespace

TDecimalRangeValidator::TDecimalRangeValidator(double min, double max)
    : platform::TFilterValidator(".0123456789"), Min(RoundToReal48(min)), Max(RoundToReal48(max)) {}

void TDecimalRangeValidator::Error() {
  char text[256];
  FormatRes2(sRangeError, text, RealToStr(Min).view(), RealToStr(Max).view());
  AppMessageBox(MainWindowHandle(), text, platform::MB_ICONEXCLAMATION | platform::MB_OK);
}

bool TDecimalRangeValidator::IsValid(const std::string& text) {
  const std::optional<double> value = ParseReal(text);
  if (!value) return false;
  const double v = RoundToReal48(*value);
  return Min <= v && v <= Max;
}

TRealEdit::TRealEdit(platform::TWindowsObject* parent, int resourceId, int textLen, double min,
                     double max, std::uint32_t helpContext)
    : THelpEdit(parent, resourceId, textLen, helpContext) {
  SetValidator(std::make_unique<TDecimalRangeValidator>(min, max));
}

std::uint16_t TRealEdit::Transfer(void* data, platform::TransferFlag flag) {
  constexpr std::uint16_t kSize = sizeof(TReal48);
  if (data == nullptr) return kSize;
  TReal48 real{};
  switch (flag) {
    case platform::TransferFlag::Get: {
      const std::string text = GetText().substr(0, kReadChars);
      real = ToReal48(ParseReal(text).value_or(0));
      std::memcpy(data, real.data(), kSize);
      break;
    }
    case platform::TransferFlag::Set:
      std::memcpy(real.data(), data, kSize);
      SetText(RealToStr(FromReal48(real)).view());
      break;
    case platform::TransferFlag::Size: break;
  }
  return kSize;
}
