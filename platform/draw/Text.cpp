// Text output and measurement with the selected logical font.
//
// A LOGFONT's negative height is the em height in logical units; Pango's
// absolute size is the em size in device units, so the font is asked for
// exactly that and metrics come back unhinted, in proportion to the size.
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "DeviceContext.h"
#include "platform/Cp1252.h"
#include "platform/Gdi.h"

namespace platform {
namespace {

struct PangoDeleter {
  void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
  void operator()(PangoLayout* l) const { g_object_unref(l); }
  void operator()(PangoFontMetrics* m) const { pango_font_metrics_unref(m); }
  void operator()(PangoAttrList* a) const { pango_attr_list_unref(a); }
};
using Description = std::unique_ptr<PangoFontDescription, PangoDeleter>;
using Layout = std::unique_ptr<PangoLayout, PangoDeleter>;
using Metrics = std::unique_ptr<PangoFontMetrics, PangoDeleter>;

// A font as the device gets it: its description at the device em size and
// the horizontal stretch that a width or the device's aspect asks for.
struct DeviceFont {
  Description description;
  double em = 0;      // device pixels, vertical
  double scaleX = 1;  // applied to widths and to drawn text
  const LOGFONT* logFont = nullptr;
};

Description BaseDescription(const LOGFONT& lf) {
  Description d(pango_font_description_new());
  const std::string_view face = FaceName(lf);
  pango_font_description_set_family(d.get(), face.empty() ? "Sans" : Cp1252ToUtf8(face).c_str());
  int weight = lf.lfWeight == FW_DONTCARE ? FW_NORMAL : lf.lfWeight;
  if (weight < 100) weight = 100;
  if (weight > 1000) weight = 1000;
  pango_font_description_set_weight(d.get(), static_cast<PangoWeight>(weight));
  pango_font_description_set_style(d.get(), lf.lfItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return d;
}

Metrics MetricsAt(PangoContext* context, PangoFontDescription* d, double em) {
  pango_font_description_set_absolute_size(d, em * PANGO_SCALE);
  return Metrics(pango_context_get_metrics(context, d, nullptr));
}

DeviceFont MakeDeviceFont(DeviceContext& dc, const LOGFONT& lf) {
  DeviceFont f;
  f.logFont = &lf;
  f.description = BaseDescription(lf);
  PangoContext* context = dc.MeasuringContext();
  if (lf.lfHeight < 0) {
    f.em = dc.DeviceHeight(-static_cast<double>(lf.lfHeight));
  } else {
    // A positive height is the cell height; 0 asks for the default, 12 points.
    const double cell = lf.lfHeight > 0 ? dc.DeviceHeight(lf.lfHeight) : dc.page.dpiY / 6.0 * 1.15;
    constexpr double kProbe = 1000.0;
    Metrics m = MetricsAt(context, f.description.get(), kProbe);
    const double probeCell = static_cast<double>(pango_font_metrics_get_ascent(m.get()) +
                                                 pango_font_metrics_get_descent(m.get())) /
                             PANGO_SCALE;
    f.em = probeCell > 0 ? cell * kProbe / probeCell : cell;
  }
  if (f.em < 0.01) f.em = 0.01;
  pango_font_description_set_absolute_size(f.description.get(), f.em * PANGO_SCALE);
  f.scaleX = static_cast<double>(dc.page.dpiX) / dc.page.dpiY;
  if (lf.lfWidth != 0) {
    Metrics m = MetricsAt(context, f.description.get(), f.em);
    const double natural =
        static_cast<double>(pango_font_metrics_get_approximate_char_width(m.get())) / PANGO_SCALE;
    const double wanted = dc.DeviceWidth(lf.lfWidth < 0 ? -lf.lfWidth : lf.lfWidth);
    if (natural > 0) f.scaleX = wanted / natural;
  }
  return f;
}

using AttrList = std::unique_ptr<PangoAttrList, PangoDeleter>;

AttrList FontAttributes(const DeviceFont& font) {
  AttrList attrs(pango_attr_list_new());
  // The old platform set text glyph by glyph, without kerning or ligatures;
  // layouts measured against it (dot leaders, columns) expect that.
  pango_attr_list_insert(attrs.get(), pango_attr_font_features_new("kern 0, liga 0, clig 0"));
  if (font.logFont->lfUnderline)
    pango_attr_list_insert(attrs.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
  if (font.logFont->lfStrikeOut)
    pango_attr_list_insert(attrs.get(), pango_attr_strikethrough_new(TRUE));
  return attrs;
}

Layout MakeLayout(PangoContext* context, const DeviceFont& font, const AttrList& attrs) {
  Layout layout(pango_layout_new(context));
  pango_layout_set_font_description(layout.get(), font.description.get());
  pango_layout_set_attributes(layout.get(), attrs.get());
  return layout;
}

// The selected font as measured on a context, kept while the font, the
// mapping mode and the resolution stay: text is measured far more often
// than fonts change (a dot leader measures after every dot).
struct MeasuringCache {
  LOGFONT lf;
  int mapMode = 0;
  int dpiX = 0;
  int dpiY = 0;
  DeviceFont font;
  Layout layout;
  bool haveMetrics = false;
  double ascent = 0, average = 0, widest = 0;
  // Without kerning or ligatures a text is as wide as its characters' widths
  // added up; each is measured once (negative: not yet).
  double advance[256];
  double height = -1;
  // The empty line's baseline (Pango units), once a drawn text needs it.
  int baseline = -1;
};

// A printout switches among a few fonts all the time (the phone book has
// five): the last few stay measured.
constexpr std::size_t kCachedFonts = 8;
using MeasuringCaches = std::vector<std::unique_ptr<MeasuringCache>>;

MeasuringCache& CacheFor(DeviceContext& dc) {
  if (!dc.textCache) dc.textCache = std::make_shared<MeasuringCaches>();
  auto& caches = *static_cast<MeasuringCaches*>(dc.textCache.get());
  const LOGFONT& lf = dc.font->logFont;
  for (std::size_t i = 0; i < caches.size(); ++i) {
    MeasuringCache& c = *caches[i];
    if (std::memcmp(&c.lf, &lf, sizeof lf) == 0 && c.mapMode == dc.mapMode &&
        c.dpiX == dc.page.dpiX && c.dpiY == dc.page.dpiY) {
      std::rotate(caches.begin(), caches.begin() + static_cast<std::ptrdiff_t>(i),
                  caches.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      return *caches.front();
    }
  }
  if (caches.size() == kCachedFonts) caches.pop_back();
  auto fresh = std::make_unique<MeasuringCache>();
  MeasuringCache& cache = *fresh;
  cache.lf = lf;
  cache.mapMode = dc.mapMode;
  cache.dpiX = dc.page.dpiX;
  cache.dpiY = dc.page.dpiY;
  cache.font = MakeDeviceFont(dc, cache.lf);
  cache.layout = MakeLayout(dc.MeasuringContext(), cache.font, FontAttributes(cache.font));
  std::fill(std::begin(cache.advance), std::end(cache.advance), -1.0);
  caches.insert(caches.begin(), std::move(fresh));
  return cache;
}

// Device width and height of a text in the selected font, laid out whole.
std::pair<double, double> LayoutExtent(MeasuringCache& cache, std::string_view text) {
  const std::string utf8 = Cp1252ToUtf8(text);
  pango_layout_set_text(cache.layout.get(), utf8.data(), static_cast<int>(utf8.size()));
  PangoRectangle logical;
  pango_layout_get_extents(cache.layout.get(), nullptr, &logical);
  return {static_cast<double>(logical.width) / PANGO_SCALE * cache.font.scaleX,
          static_cast<double>(logical.height) / PANGO_SCALE};
}

// Device width of one character in the selected font, laid out alone.
// Control codes set no glyph of the font: a layout acts on some (a line
// feed or a carriage return starts another line, a tab moves on to a tab
// stop, a NUL ends the text) and shows the others as boxes of its own
// making. Inside a line of text a control code (a tab, a line feed, a
// carriage return, or one left in a text from an old file) parts words as
// a space does and is as wide as one; a NUL has no width.
double Advance(MeasuringCache& cache, char c) {
  double& advance = cache.advance[static_cast<unsigned char>(c)];
  if (advance < 0) {
    advance = c == '\0'        ? 0.0
              : IsControlCode(c) ? Advance(cache, ' ')
                                : LayoutExtent(cache, std::string_view(&c, 1)).first;
  }
  return advance;
}

std::pair<double, double> DeviceExtent(MeasuringCache& cache, std::string_view text) {
  if (cache.height < 0) cache.height = LayoutExtent(cache, "").second;
  double width = 0;
  for (char c : text) width += Advance(cache, c);
  return {width, cache.height};
}

// The layout that draws a text on one line just as DeviceExtent measures
// it. Without kerning every character already advances by its own width;
// each control code stands as an empty shape of the width it is measured
// with, so a tab or a line feed leaves a space's gap and what follows stays
// on the line.
Layout DrawnLayout(PangoContext* context, MeasuringCache& cache, std::string_view text) {
  AttrList attrs = FontAttributes(cache.font);
  std::string utf8;
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsControlCode(text[i])) continue;
    if (cache.baseline < 0) {
      // The shapes stand in the line as tall as the empty line is.
      cache.height = LayoutExtent(cache, "").second;
      cache.baseline = pango_layout_get_baseline(cache.layout.get());
    }
    utf8 += Cp1252ToUtf8(text.substr(run, i - run));
    run = i + 1;
    // The shape is drawn under the font's horizontal stretch: its width is
    // the measured one before the stretch.
    const double width = Advance(cache, text[i]) / cache.font.scaleX;
    PangoRectangle rect{0, -cache.baseline, static_cast<int>(std::lround(width * PANGO_SCALE)),
                        static_cast<int>(std::lround(cache.height * PANGO_SCALE))};
    PangoAttribute* shape = pango_attr_shape_new(&rect, &rect);
    shape->start_index = static_cast<guint>(utf8.size());
    utf8 += "\xEF\xBF\xBC";  // U+FFFC, the object replacement character
    shape->end_index = static_cast<guint>(utf8.size());
    pango_attr_list_insert(attrs.get(), shape);
  }
  utf8 += Cp1252ToUtf8(text.substr(run));
  Layout layout = MakeLayout(context, cache.font, attrs);
  pango_layout_set_text(layout.get(), utf8.data(), static_cast<int>(utf8.size()));
  return layout;
}

}  // namespace

COLORREF SetTextColor(HDC handle, COLORREF color) {
  DeviceContext* dc = LiveDC(handle);
  if (dc == nullptr) return 0xFFFFFFFF;
  const COLORREF old = dc->textColor;
  dc->textColor = color & 0xFFFFFF;
  return old;
}

COLORREF GetTextColor(HDC handle) {
  DeviceContext* dc = LiveDC(handle);
  return dc ? dc->textColor : 0;
}

namespace {

SIZE LogicalExtent(DeviceContext& dc, std::string_view text) {
  auto [w, h] = DeviceExtent(CacheFor(dc), text);
  return SIZE{dc.LogicalWidth(w), dc.LogicalHeight(h)};
}

}  // namespace

SIZE GetTextExtent(HDC handle, std::string_view text) {
  DeviceContext* dc = LiveDC(handle);
  return dc ? LogicalExtent(*dc, text) : SIZE{};
}

bool GetTextMetrics(HDC handle, TEXTMETRIC& out) {
  DeviceContext* dc = LiveDC(handle);
  if (dc == nullptr) return false;
  MeasuringCache& cache = CacheFor(*dc);
  if (!cache.haveMetrics) {
    Metrics m = MetricsAt(dc->MeasuringContext(), cache.font.description.get(), cache.font.em);
    cache.ascent = static_cast<double>(pango_font_metrics_get_ascent(m.get())) / PANGO_SCALE;
    cache.average =
        static_cast<double>(pango_font_metrics_get_approximate_char_width(m.get())) / PANGO_SCALE;
    cache.widest = DeviceExtent(cache, "W").first;
    cache.haveMetrics = true;
  }
  const LOGFONT& lf = cache.lf;
  // The cell height is a text's height, so that it agrees with GetTextExtent.
  out.tmHeight = dc->LogicalHeight(DeviceExtent(cache, "").second);
  out.tmAscent = dc->LogicalHeight(cache.ascent);
  out.tmDescent = out.tmHeight - out.tmAscent;
  out.tmInternalLeading = out.tmHeight - dc->LogicalHeight(cache.font.em);
  out.tmExternalLeading = 0;
  out.tmAveCharWidth = dc->LogicalWidth(cache.average * cache.font.scaleX);
  out.tmMaxCharWidth = dc->LogicalWidth(cache.widest);
  out.tmWeight = lf.lfWeight == FW_DONTCARE ? FW_NORMAL : lf.lfWeight;
  return true;
}

bool TextOut(HDC handle, std::int32_t x, std::int32_t y, std::string_view text) {
  DeviceContext* dc = LiveDC(handle);
  if (dc == nullptr) return false;
  const LOGFONT& lf = dc->font->logFont;
  if (DrawCall* call = dc->NewCall()) {
    call->kind = DrawCall::Kind::TextOut;
    call->at = POINT{x, y};
    call->size = LogicalExtent(*dc, text);
    call->text.assign(text);
    call->font = lf;
    call->color = dc->textColor;
    call->mapMode = dc->mapMode;
    return true;
  }
  cairo_t* cr = dc->Target();
  if (cr == nullptr) return true;
  MeasuringCache& cache = CacheFor(*dc);
  const DeviceFont& font = cache.font;
  cairo_save(cr);
  cairo_translate(cr, dc->DeviceX(x), dc->DeviceY(y));
  // Escapement turns counter-clockwise on the page; device y runs down.
  if (lf.lfEscapement != 0) cairo_rotate(cr, -lf.lfEscapement * std::numbers::pi / 1800.0);
  cairo_scale(cr, font.scaleX, 1.0);
  PangoContext* context = pango_cairo_create_context(cr);
  SetDeviceLayout(context);
  {
    Layout layout = DrawnLayout(context, cache, text);
    cairo_set_source_rgb(cr, GetRValue(dc->textColor) / 255.0, GetGValue(dc->textColor) / 255.0,
                         GetBValue(dc->textColor) / 255.0);
    cairo_move_to(cr, 0, 0);
    pango_cairo_show_layout(cr, layout.get());
  }
  g_object_unref(context);
  cairo_restore(cr);
  return true;
}

}  // namespace platform
