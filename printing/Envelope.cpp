/*
 * Lets the user edit an envelope's two addresses and kind, then prints it. The TEnvelope
 * constructor loads the font, the saved return address and the last kind, and gives the dialog its
 * Buffer to exchange values with. Run shows the dialog and, after OK, prints from Buffer and
 * stores the choices. The dialog only borrows Buffer and the font, so the TEnvelope has to outlive
 * it. Run gives the dialog away, so one object serves one run.
 */
#include "printing/Envelope.h"

#include <cstring>

#include "appframe/FileApp.h"
#include "appframe/HelpControls.h"
#include "appframe/TransferWords.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ResText.h"
#include "foundation/Settings.h"
#include "foundation/TextUtil.h"
#include "platform/Application.h"
#include "platform/ChooseFont.h"
#include "platform/Gdi.h"
#include "platform/Messages.h"
#include "platform/TextBuffer.h"
#include "platform/WindowApi.h"
#include "printing/EnvelopeLayout.h"
#include "printing/EnvelopeOptions.h"

namespace {

constexpr int kEnvelopeDialog = 6180;
constexpr std::uint32_t kEnvelopeHelp = 16400;
constexpr int kSmallId = 6181, kBusinessId = 6182, kAddressId = 6183, kCardId = 6184,
              kLabelBatchId = 6186, kReturnAddressId = 6187;
constexpr std::uint32_t kKindHelp = 16411, kAddressHelp = 16406, kReturnAddressHelp = 16409;
constexpr int kPrinterSetupId = 159, kFontId = 157, kOptionsId = 167;
constexpr std::uint16_t sReturnAddressChanged = 832;

// A screen context in MM_TEXT on Window, released when it goes.
class ScreenContext {
 public:
  explicit ScreenContext(platform::HWND window) : window_(window), dc_(platform::GetDC(window)) {
    platform::SetMapMode(dc_, platform::MM_TEXT);
  }
  ~ScreenContext() { platform::ReleaseDC(window_, dc_); }
  // Not copyable, since two copies would release the same context twice.
  ScreenContext(const ScreenContext&) = delete;
  ScreenContext& operator=(const ScreenContext&) = delete;
  platform::HDC get() const { return dc_; }

 private:
  platform::HWND window_;
  platform::HDC dc_;
};

// Lets callers pass on a parent that may be null without testing it.
platform::HWND HandleOf(const platform::TWindowsObject* window) {
  return window != nullptr ? window->HWindow() : nullptr;
}

// The kind to print: business before small before greeting card; 0 for
// none of them.
std::int16_t KindOf(const TEnvelopeRec& rec) {
  if (rec.Business == 1) return kBusinessEnvelope;
  if (rec.Small == 1) return kSmallEnvelope;
  if (rec.Card == 1) return kGreetingCard;
  return 0;
}

}  // namespace

// Only the pointer to the font is kept; the caller owns it and must keep it alive as long as the
// dialog.
TEnvelopeDialog::TEnvelopeDialog(platform::TWindowsObject* parent, TFontSpec* font)
    : THelpDialog(parent, kEnvelopeDialog, kEnvelopeHelp), Font(font) {
  for (int id : {kSmallId, kBusinessId, kCardId, kLabelBatchId}) MakeChild<THelpRadioButton>(id, kKindHelp);
  MakeChild<THelpEdit>(kAddressId, static_cast<int>(kEnvelopeTextSize), kAddressHelp);
  MakeChild<THelpEdit>(kReturnAddressId, static_cast<int>(kEnvelopeTextSize), kReturnAddressHelp);
  Bind(platform::ChildId(kPrinterSetupId), &TEnvelopeDialog::IDPrinterSetup);
  Bind(platform::ChildId(kFontId), &TEnvelopeDialog::IDFont);
  Bind(platform::ChildId(kOptionsId), &TEnvelopeDialog::IDOptions);
}

void TEnvelopeDialog::SetupWindow() {
  THelpDialog::SetupWindow();
  // Comes after the base set-up because it sends messages to the controls, which need the dialog's
  // window.
  ShowFont();
}

void TEnvelopeDialog::ShowFont() {
  // WM_SETFONT takes the font handle as its WPARAM, and the 1 asks the control to redraw at once.
  const auto font = reinterpret_cast<platform::WPARAM>(Font->Font());
  platform::SendDlgItemMessage(HWindow(), kAddressId, platform::WM_SETFONT, font, 1);
  platform::SendDlgItemMessage(HWindow(), kReturnAddressId, platform::WM_SETFONT, font, 1);
}

void TEnvelopeDialog::IDPrinterSetup(platform::TMessage&) {
  // Without a printer object the button does nothing.
  if (Printer) Printer->Setup(HWindow());
}

void TEnvelopeDialog::IDFont(platform::TMessage&) {
  {
    // The inner block releases the context before the controls get the new font. The font is saved
    // whatever the choice came to.
    ScreenContext dc(HWindow());
    Font->ChooseFontDlg(HWindow(), dc.get(), platform::CF_TTONLY);
    Font->SaveToIni(sEnvelopeFont);
  }
  ShowFont();
}

// The options go straight to the settings, where Run reads the bar-code switch after the dialog
// closes.
void TEnvelopeDialog::IDOptions(platform::TMessage&) { EnvelopeOptions(this); }

TEnvelope::TEnvelope(platform::TWindowsObject* parent, const char* text)
    : Parent(parent), Buffer{}, Font(std::make_unique<TFontSpec>()) {
  {
    ScreenContext dc(HandleOf(parent));
    Font->LoadFromIni(dc.get(), sEnvelopeFont, 0);
  }
  Dialog = std::make_unique<TEnvelopeDialog>(parent, Font.get());
  platform::CopyToBuffer(text, Buffer.Address, sizeof Buffer.Address);
  ReadIniPChar(sOptions, sReturnAddressKey, "", SavedReturnAddress, sizeof SavedReturnAddress);
  DecodeLineBreaks(SavedReturnAddress);
  // Both arrays must be the same size: this copy is measured by one, the copy back in Run by the
  // other. The decoded text stays in SavedReturnAddress for Run to compare against.
  std::memcpy(Buffer.ReturnAddress, SavedReturnAddress, sizeof Buffer.ReturnAddress);
  Buffer.Small = BoolToWord(ReadIniBool(sOptions, sPrintSmallKey, true));
  Buffer.Business = BoolToWord(ReadIniBool(sOptions, sPrintBusinessKey, false));
  Buffer.Card = BoolToWord(ReadIniBool(sOptions, sPrintCardKey, false));
  // A radio group shows one choice: the one that would print.
  const std::int16_t kind = KindOf(Buffer);
  // If both small and business were stored as true, KindOf picks business and Small is cleared
  // here.
  Buffer.Small = BoolToWord(kind == kSmallEnvelope);
  Buffer.Business = BoolToWord(kind == kBusinessEnvelope);
  Buffer.Card = BoolToWord(kind == kGreetingCard);
  Buffer.LabelBatch = 0;
  Dialog->TransferBuffer = &Buffer;
}

void TEnvelope::Run() {
  if (!Dialog || platform::Application == nullptr) return;
  // The move empties the Dialog member, so a second Run stops at the check above. Any answer but
  // OK prints and saves nothing.
  if (platform::Application->ExecDialog(std::move(Dialog)) != platform::IDOK) return;

  const std::int16_t kind = KindOf(Buffer);
  // Read now, so that a change made through "Option" counts.
  const bool barCode = ReadIniBool(sOptions, sPrintBarCodeKey, true);
  {
    // Declared before the printout, which is given its address, so that it is destroyed after it.
    TFontSpec printFont;
    TEnvelopePrintout printout(Buffer.Address, Buffer.ReturnAddress, kind, &printFont, barCode);
    if (Printer) Printer->Print(HandleOf(Parent), printout);
  }
  // The question comes only if the text differs from the one loaded. No and Cancel both leave the
  // stored address as it was.
  if (std::strcmp(Buffer.ReturnAddress, SavedReturnAddress) != 0) {
    char question[256];
    LoadResText(sReturnAddressChanged, question);
    if (AppMessageBox(nullptr, question, platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION) ==
        platform::IDYES) {
      // SavedReturnAddress now serves as work space, so that the line breaks are encoded there and
      // Buffer keeps its plain text.
      std::memcpy(SavedReturnAddress, Buffer.ReturnAddress, sizeof SavedReturnAddress);
      EncodeLineBreaks(SavedReturnAddress);
      WriteIniPChar(sOptions, sReturnAddressKey, SavedReturnAddress);
    }
  }
  // The kind is stored whatever the answer about the address was.
  WriteIniBool(sOptions, sPrintSmallKey, WordToBool(Buffer.Small));
  WriteIniBool(sOptions, sPrintBusinessKey, WordToBool(Buffer.Business));
  WriteIniBool(sOptions, sPrintCardKey, WordToBool(Buffer.Card));
}
