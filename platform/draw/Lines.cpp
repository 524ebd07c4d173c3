// The current position and straight lines with the selected pen.
#include "DeviceContext.h"
#include "platform/Gdi.h"

namespace platform {

POINT MoveTo(HDC handle, std::int32_t x, std::int32_t y) {
  DeviceContext* dc = LiveDC(handle);
  if (dc == nullptr) return {};
  const POINT old = dc->position;
  dc->position = POINT{x, y};
  DrawCall call;
  call.kind = DrawCall::Kind::MoveTo;
  call.at = dc->position;
  call.mapMode = dc->mapMode;
  dc->Record(call);
  return old;
}

bool LineTo(HDC handle, std::int32_t x, std::int32_t y) {
  DeviceContext* dc = LiveDC(handle);
  if (dc == nullptr) return false;
  const POINT from = dc->position;
  dc->position = POINT{x, y};
  const PenObject& pen = *dc->pen;
  DrawCall call;
  call.kind = DrawCall::Kind::LineTo;
  call.at = dc->position;
  call.color = pen.color;
  call.penWidth = pen.width;
  call.penStyle = pen.StyleWord();
  call.mapMode = dc->mapMode;
  dc->Record(call);
  cairo_t* cr = dc->Target();
  if (cr == nullptr || pen.style == PS_NULL) return true;
  cairo_save(cr);
  // A pen of width 0 is one device pixel; a wider one is as wide as its
  // width in logical units and ends as its cap says (round unless it was
  // made otherwise, as the old platform drew).
  const double width = pen.width == 0 ? 1.0 : dc->DeviceWidth(pen.width);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, pen.width == 0                     ? CAIRO_LINE_CAP_BUTT
                         : pen.endCap == PS_ENDCAP_FLAT   ? CAIRO_LINE_CAP_BUTT
                         : pen.endCap == PS_ENDCAP_SQUARE ? CAIRO_LINE_CAP_SQUARE
                                                          : CAIRO_LINE_CAP_ROUND);
  if (pen.style == PS_DASH || pen.style == PS_DOT) {
    const double dash[] = {pen.style == PS_DASH ? 6 * width : width, 2 * width};
    cairo_set_dash(cr, dash, 2, 0);
  }
  cairo_set_source_rgb(cr, GetRValue(pen.color) / 255.0, GetGValue(pen.color) / 255.0,
                       GetBValue(pen.color) / 255.0);
  cairo_move_to(cr, dc->DeviceX(from.x), dc->DeviceY(from.y));
  cairo_line_to(cr, dc->DeviceX(x), dc->DeviceY(y));
  cairo_stroke(cr);
  cairo_restore(cr);
  return true;
}

}  // namespace platform
