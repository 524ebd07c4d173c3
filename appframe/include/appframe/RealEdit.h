// The number field: a help-aware edit for an unsigned decimal number whose
// transfer field is a 6-byte real, shown without trailing zeros, and its
// validator, which lets only digits and "." be typed and takes the text
// only when it is a number within a closed range.
#pragma once

#include <cstdint>
#include <string>

#include "appframe/HelpControls.h"
#include "platform/Validator.h"

class TDecimalRangeValidator : public platform::TFilterValidator {
 public:
  TDecimalRangeValidator(double min, double max);
  // "Entry must be a number between %s and %s." over the main window.
  void Error() override;
  // A number (as the settings read one) from Min to Max, both included,
  // compared as the 6-byte real holds it.
  bool IsValid(const std::string& text) override;

  double Min;
  double Max;
};

class TRealEdit : public THelpEdit {
 public:
  // textLen: the text limit + 1. The edit owns its validator.
  TRealEdit(platform::TWindowsObject* parent, int resourceId, int textLen, double min, double max,
            std::uint32_t helpContext);
  // Data: a 6-byte real (TReal48). Get reads at most the first 9
  // characters, and a text that is no number gives 0. 6 for every flag.
  std::uint16_t Transfer(void* data, platform::TransferFlag flag) override;
};
