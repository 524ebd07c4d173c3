// The "Envelope Options" dialog (6160) and its command: the sizes and
// indents of the three envelope kinds, the text orientation and the
// bar-code choice, kept in the settings the envelope printout reads.
#pragma once

#include <cstdint>

#include "appframe/HelpDialog.h"
#include "appframe/Real48.h"

#pragma pack(push, 1)
// The dialog's transfer record, one field per control in creation order:
// the nine sizes in inches as 6-byte reals, then the words of the
// orientation radios and the two check boxes (1 on, 0 off).
struct TEnvelopeOptions {
  TReal48 SmallSizeX, SmallSizeY, SmallIndent;
  TReal48 BusinessSizeX, BusinessSizeY, BusinessIndent;
  TReal48 CardSizeX, CardSizeY, CardIndent;
  std::uint16_t RotateLeft, RotateNone, RotateRight, RotateCorrect, PrintBarCode;
};
#pragma pack(pop)
static_assert(sizeof(TEnvelopeOptions) == 64);

class TEnvelopeOptionsDialog : public THelpDialog {
 public:
  explicit TEnvelopeOptionsDialog(platform::TWindowsObject* parent);
};

// The "Envelope Options" command: the dialog filled from the settings; OK
// writes all fourteen back, anything else writes nothing.
void EnvelopeOptions(platform::TWindowsObject* parent);
