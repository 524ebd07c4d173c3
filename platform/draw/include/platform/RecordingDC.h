// A device context that draws nothing and keeps every drawing call in
// logical units, for exact layout tests. It measures text like the other
// back-ends at its page's resolution.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/GdiTypes.h"
#include "platform/PageGeometry.h"

namespace platform {

struct DrawCall {
  enum class Kind { TextOut, MoveTo, LineTo, BitBlt, SetMapMode, StartPage, EndPage };
  Kind kind = Kind::TextOut;
  POINT at;             // logical position (TextOut, MoveTo, LineTo, BitBlt)
  SIZE size;            // BitBlt: width and height; TextOut: the text's extent
  std::string text;     // TextOut, Windows-1252
  LOGFONT font;         // TextOut: the selected font
  COLORREF color = 0;   // TextOut: text colour; LineTo: pen colour
  int penWidth = 0;     // LineTo, logical units
  std::uint32_t penStyle = 0;  // LineTo: the pen's style, end cap and type (ExtCreatePen's word)
  int mapMode = 0;      // the mode in force for the call (SetMapMode: the new one)
};

HDC CreateRecordingDC(const PageGeometry& page);
// The calls so far; empty for a context that is not a recording one.
const std::vector<DrawCall>& RecordedCalls(HDC dc);
void ClearRecordedCalls(HDC dc);

}  // namespace platform
