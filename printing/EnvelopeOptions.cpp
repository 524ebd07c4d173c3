/*
 * Shows the stored envelope layout in a dialog and saves it again after OK. The layout is
 * converted to a transfer record, edited there and converted back. That record is a local of
 * EnvelopeOptions, and the dialog holds just its address while ExecDialog runs.
 */
#include "printing/EnvelopeOptions.h"

#include <memory>

#include "appframe/HelpControls.h"
#include "appframe/RealEdit.h"
#include "appframe/TransferWords.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "printing/EnvelopeLayout.h"

namespace {

constexpr int kOptionsDialog = 6160;
constexpr std::uint32_t kOptionsHelp = 16407;
constexpr std::uint32_t kAcrossHelp = 16404, kDownHelp = 16412, kIndentHelp = 16405;
constexpr std::uint32_t kRotationHelp = 16410, kBarCodeHelp = 16408;
// Across of the small row; down and indent follow it, then the business
// and greeting-card rows in the same order.
constexpr int kFirstSizeId = 6161;
constexpr int kRotateLeftId = 6170, kRotateNoneId = 6171, kRotateRightId = 6172;
constexpr int kRotateCorrectId = 6173, kPrintBarCodeId = 6174;
// At most five typed characters, from 0 to 10 inches.
constexpr int kSizeTextLen = 6;
// These limits apply alike to the nine size fields.
constexpr double kMinInches = 0.0, kMaxInches = 10.0;

void PutSize(const EnvelopeSize& size, TReal48& across, TReal48& down, TReal48& indent) {
  across = ToReal48(size.across);
  down = ToReal48(size.down);
  indent = ToReal48(size.indent);
}

// The values must stand in the member order across, down, indent; a swap would still compile.
EnvelopeSize TakeSize(const TReal48& across, const TReal48& down, const TReal48& indent) {
  return {FromReal48(across), FromReal48(down), FromReal48(indent)};
}

}  // namespace

TEnvelopeOptionsDialog::TEnvelopeOptionsDialog(platform::TWindowsObject* parent)
    : THelpDialog(parent, kOptionsDialog, kOptionsHelp) {
  for (int row = 0; row < 3; ++row) {
    // Three ids to a row: the rows start at 6161, 6164 and 6167, and the last field is 6169, right
    // before the rotation buttons at 6170.
    const int first = kFirstSizeId + 3 * row;
    MakeChild<TRealEdit>(first, kSizeTextLen, kMinInches, kMaxInches, kAcrossHelp);
    MakeChild<TRealEdit>(first + 1, kSizeTextLen, kMinInches, kMaxInches, kDownHelp);
    MakeChild<TRealEdit>(first + 2, kSizeTextLen, kMinInches, kMaxInches, kIndentHelp);
  }
  // The three rotations are radio buttons of which one is chosen; the correction below is a check
  // box, set independently of them.
  for (int id : {kRotateLeftId, kRotateNoneId, kRotateRightId}) MakeChild<THelpRadioButton>(id, kRotationHelp);
  MakeChild<THelpCheckBox>(kRotateCorrectId, kRotationHelp);
  MakeChild<THelpCheckBox>(kPrintBarCodeId, kBarCodeHelp);
}

void EnvelopeOptions(platform::TWindowsObject* parent) {
  const EnvelopeLayout layout = ReadEnvelopeLayout();
  TEnvelopeOptions options{};
  PutSize(layout.small, options.SmallSizeX, options.SmallSizeY, options.SmallIndent);
  PutSize(layout.business, options.BusinessSizeX, options.BusinessSizeY, options.BusinessIndent);
  PutSize(layout.card, options.CardSizeX, options.CardSizeY, options.CardIndent);
  options.RotateLeft = BoolToWord(layout.rotateLeft);
  options.RotateNone = BoolToWord(layout.rotateNone);
  options.RotateRight = BoolToWord(layout.rotateRight);
  options.RotateCorrect = BoolToWord(layout.rotateCorrect);
  options.PrintBarCode = BoolToWord(layout.printBarCode);

  // Without an application object there is nothing to run the dialog, and the settings stay as
  // they are.
  if (platform::Application == nullptr) return;
  auto dialog = std::make_unique<TEnvelopeOptionsDialog>(parent);
  // Has to be set before ExecDialog, which takes the dialog over.
  dialog->TransferBuffer = &options;
  // Any answer but OK returns before the settings are written.
  if (platform::Application->ExecDialog(std::move(dialog)) != platform::IDOK) return;

  // Starts from default values, not from the layout read above, so a field added to EnvelopeLayout
  // needs its line here too; otherwise OK would overwrite its stored value with the default.
  EnvelopeLayout chosen;
  chosen.small = TakeSize(options.SmallSizeX, options.SmallSizeY, options.SmallIndent);
  chosen.business = TakeSize(options.BusinessSizeX, options.BusinessSizeY, options.BusinessIndent);
  chosen.card = TakeSize(options.CardSizeX, options.CardSizeY, options.CardIndent);
  chosen.rotateLeft = WordToBool(options.RotateLeft);
  chosen.rotateNone = WordToBool(options.RotateNone);
  chosen.rotateRight = WordToBool(options.RotateRight);
  chosen.rotateCorrect = WordToBool(options.RotateCorrect);
  chosen.printBarCode = WordToBool(options.PrintBarCode);
  WriteEnvelopeLayout(chosen);
}
