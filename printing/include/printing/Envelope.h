// The envelope job: one envelope for an address. The "Print Envelope"
// dialog (6180) shows the kind, the delivery address and the return
// address in the envelope font and reaches the printer setup, the font
// dialog and "Envelope Options"; OK prints the envelope without a print
// dialog, offers to keep a changed return address and remembers the kind.
#pragma once

#include <cstdint>
#include <memory>

#include "appframe/FontDescription.h"
#include "appframe/HelpDialog.h"
#include "printing/EnvelopePrintout.h"

#pragma pack(push, 1)
// The dialog's transfer record, in the order the dialog makes its
// controls; addresses NUL-terminated, lines CR LF apart.
struct TEnvelopeRec {
  std::uint16_t Small;
  std::uint16_t Business;
  std::uint16_t Card;
  std::uint16_t LabelBatch;  // always 0: the button stays disabled
  char Address[kEnvelopeTextSize];
  char ReturnAddress[kEnvelopeTextSize];
};
#pragma pack(pop)
static_assert(sizeof(TEnvelopeRec) == 2058);

class TEnvelopeDialog : public THelpDialog {
 public:
  // Font: the job's envelope font, not owned.
  TEnvelopeDialog(platform::TWindowsObject* parent, TFontSpec* font);
  // The controls show the record, then both address edits take the font.
  void SetupWindow() override;

  void IDPrinterSetup(platform::TMessage& message);
  // The font dialog (scalable fonts only) on a screen context; the font is
  // saved whether or not it was changed, and the edits take it.
  void IDFont(platform::TMessage& message);
  void IDOptions(platform::TMessage& message);

  TFontSpec* Font;

 private:
  void ShowFont();
};

class TEnvelope {
 public:
  // Text: the delivery address (at most 1024 characters are kept).
  TEnvelope(platform::TWindowsObject* parent, const char* text);
  TEnvelope(const TEnvelope&) = delete;
  TEnvelope& operator=(const TEnvelope&) = delete;

  // Runs the dialog once; on OK prints the envelope, asks about a changed
  // return address and writes the chosen kind. Nothing else writes.
  void Run();

  platform::TWindowsObject* Parent;
  std::unique_ptr<TEnvelopeDialog> Dialog;  // handed to the modal run, which disposes it
  TEnvelopeRec Buffer;
  std::unique_ptr<TFontSpec> Font;
  char SavedReturnAddress[kEnvelopeTextSize];
};
