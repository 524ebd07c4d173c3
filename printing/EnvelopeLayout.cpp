/*
 * Reads the envelope sizes, rotation and bar-code switch from the settings and writes them back.
 * Both directions use the same keys, so a value added to one needs its line in the other.
 */
#include "printing/EnvelopeLayout.h"

#include "foundation/Settings.h"

namespace {

// The size keys of a kind: across, down, indent.
struct SizeKeys {
  std::uint16_t across, down, indent;
};
// Each number selects a stored setting, so changing one cuts the code off from the values saved
// under it.
constexpr SizeKeys kSmallKeys{801, 802, 803};
constexpr SizeKeys kBusinessKeys{804, 805, 806};
constexpr SizeKeys kCardKeys{807, 808, 809};
constexpr std::uint16_t kRotateLeft = 812, kRotateNone = 813, kRotateRight = 814,
                        kRotateCorrect = 815;

// The size passed in supplies the defaults, so it must hold valid numbers before the call.
void ReadSize(const SizeKeys& keys, EnvelopeSize& size) {
  size.across = ReadIniReal(sOptions, keys.across, size.across);
  size.down = ReadIniReal(sOptions, keys.down, size.down);
  size.indent = ReadIniReal(sOptions, keys.indent, size.indent);
}

void WriteSize(const SizeKeys& keys, const EnvelopeSize& size) {
  WriteIniReal(sOptions, keys.across, size.across);
  WriteIniReal(sOptions, keys.down, size.down);
  WriteIniReal(sOptions, keys.indent, size.indent);
}

}  // namespace

EnvelopeLayout ReadEnvelopeLayout() {
  // The type's own initial values serve as defaults for settings not yet stored.
  EnvelopeLayout l;
  ReadSize(kBusinessKeys, l.business);
  ReadSize(kSmallKeys, l.small);
  ReadSize(kCardKeys, l.card);
  l.rotateLeft = ReadIniBool(sOptions, kRotateLeft, l.rotateLeft);
  l.rotateNone = ReadIniBool(sOptions, kRotateNone, l.rotateNone);
  l.rotateRight = ReadIniBool(sOptions, kRotateRight, l.rotateRight);
  l.rotateCorrect = ReadIniBool(sOptions, kRotateCorrect, l.rotateCorrect);
  l.printBarCode = ReadIniBool(sOptions, sPrintBarCodeKey, l.printBarCode);
  return l;
}

// Writes all values, including those that did not change.
void WriteEnvelopeLayout(const EnvelopeLayout& l) {
  WriteSize(kBusinessKeys, l.business);
  WriteSize(kSmallKeys, l.small);
  WriteSize(kCardKeys, l.card);
  WriteIniBool(sOptions, kRotateLeft, l.rotateLeft);
  WriteIniBool(sOptions, kRotateNone, l.rotateNone);
  WriteIniBool(sOptions, kRotateRight, l.rotateRight);
  WriteIniBool(sOptions, kRotateCorrect, l.rotateCorrect);
  WriteIniBool(sOptions, sPrintBarCodeKey, l.printBarCode);
}
