// The envelope printout: one page with the return address in the top left
// corner (after the bitmap file, when one is set), the POSTNET bar code and
// the delivery address in the lower half, in the envelope font, upright or
// turned 90 degrees for printers that take envelopes sideways. Laid out in
// twips from the settings read when the page is printed; the bitmap is
// copied in device pixels. The printer runs it without a print dialog.
#pragma once

#include <cstddef>
#include <cstdint>

#include "appframe/FontDescription.h"
#include "platform/Printout.h"

// The size of an envelope text: 1024 characters and the NUL.
inline constexpr std::size_t kEnvelopeTextSize = 1025;

// Envelope kinds; any other number prints the 6 by 4 inch layout.
inline constexpr std::int16_t kBusinessEnvelope = 1;
inline constexpr std::int16_t kSmallEnvelope = 2;
inline constexpr std::int16_t kGreetingCard = 3;

class TEnvelopePrintout : public platform::TPrintout {
 public:
  // Texts: NUL-terminated, lines CR LF apart, at most 1024 characters kept.
  // Font belongs to the caller, who disposes it after the print run.
  TEnvelopePrintout(const char* address, const char* returnAddress, std::int16_t kind,
                    TFontSpec* font, bool barCode);

  // One page, and no print dialog.
  bool GetDialogInfo(int& pages) override;
  void PrintPage(int page, platform::RECT& rect, unsigned flags) override;
  // Keeps the device and sets it to MM_TWIPS.
  void SetPrintParams(platform::HDC dc, platform::SIZE pageSize) override;

  // PrintPage cuts trailing blanks and line breaks from Address.
  char Address[kEnvelopeTextSize];
  char ReturnAddress[kEnvelopeTextSize];
  std::int16_t Kind;
  TFontSpec* Font;
  bool BarCode;

 private:
  // Copies the bitmap file at the indent (device pixels) and answers how
  // far the return address moves right for it, in twips; 0 without one.
  std::int32_t PrintBitmap(std::int32_t indent);
};
