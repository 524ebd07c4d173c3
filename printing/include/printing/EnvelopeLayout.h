// The envelope layout settings of section "Options": the sizes and indents
// of the three envelope kinds in inches, the text orientation and the
// bar-code choice. The envelope printout reads them each time it lays out a
// page; the "Envelope Options" dialog edits them.
#pragma once

#include <cstdint>

struct EnvelopeSize {
  double across;
  double down;
  double indent;
};

struct EnvelopeLayout {
  EnvelopeSize business{9, 3.375, 0};
  EnvelopeSize small{5.75, 3.5, 0};
  EnvelopeSize card{7, 5, 0};
  bool rotateLeft = false;
  bool rotateNone = true;
  bool rotateRight = false;
  bool rotateCorrect = false;
  bool printBarCode = true;
};

// Each key that is missing or does not convert gives its default above.
EnvelopeLayout ReadEnvelopeLayout();
// Writes all fourteen keys: business, small and card sizes, then the
// orientation and the bar-code choice.
void WriteEnvelopeLayout(const EnvelopeLayout& layout);

// Key ids of the settings the envelope job keeps beside the layout.
inline constexpr std::uint16_t sReturnAddressKey = 810;
inline constexpr std::uint16_t sBitmapFileKey = 811;
inline constexpr std::uint16_t sPrintBarCodeKey = 816;
inline constexpr std::uint16_t sPrintSmallKey = 817;
inline constexpr std::uint16_t sPrintBusinessKey = 818;
inline constexpr std::uint16_t sPrintCardKey = 819;
