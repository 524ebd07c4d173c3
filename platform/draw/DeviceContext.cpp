/*
 * Owns the drawing objects and contexts behind the handles, and converts between logical units and
 * device pixels. Handles are plain pointers, so each call first asks a table whether its handle is
 * still live and only then follows it. A context counts itself in the selections of its font, pen
 * and bitmap, and an object with a count above zero can't be destroyed. The calls at the end of
 * the file find the context through LiveDC and use its mapping methods.
 */
#include "DeviceContext.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <limits>

#include "platform/Gdi.h"

namespace platform {

// Objects ---------------------------------------------------------------------

BitmapObject::BitmapObject(int w, int h)
    : width(w), height(h), surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h)) {}

BitmapObject::~BitmapObject() { cairo_surface_destroy(surface); }

GdiObjectTable& GdiObjectTable::Instance() {
  static GdiObjectTable table;
  return table;
}

// Compares addresses only and never follows the pointer, so a stale handle can be asked about. A
// hit is remembered in last_ to skip the hash lookup next time.
bool GdiObjectTable::Contains(const GdiObject* object) const {
  if (object == nullptr) return false;
  if (object == last_) return true;
  if (objects_.count(object) == 0) return false;
  last_ = object;
  return true;
}

bool GdiObjectTable::Destroy(const GdiObject* object) {
  auto it = objects_.find(object);
  if (it == objects_.end() || it->second->stock || it->second->selections > 0) return false;
  // A remembered address would otherwise still pass Contains after the object is freed.
  if (object == last_) last_ = nullptr;
  objects_.erase(it);
  return true;
}

namespace {

template <class T, class... Args>
T* MakeStock(Args&&... args) {
  auto object = std::make_unique<T>(std::forward<Args>(args)...);
  // The flag makes Destroy refuse the object, so the pointers kept by the stock functions below
  // stay valid while the table exists.
  object->stock = true;
  return GdiObjectTable::Instance().Adopt(std::move(object));
}

}  // namespace

FontObject* StockFont() {
  static FontObject* font = [] {
    LOGFONT lf;
    lf.lfHeight = 0;  // the default size
    lf.lfWeight = FW_NORMAL;
    return MakeStock<FontObject>(lf);
  }();
  return font;
}

PenObject* StockPen() {
  static PenObject* pen = MakeStock<PenObject>(PS_SOLID, 0, RGB(0, 0, 0), PS_ENDCAP_ROUND);
  return pen;
}

BitmapObject* StockBitmap() {
  static BitmapObject* bitmap = MakeStock<BitmapObject>(1, 1);
  return bitmap;
}

// Contexts --------------------------------------------------------------------

DeviceContext::DeviceContext(const PageGeometry& p, int tech)
    : page(p), technology(tech), font(StockFont()), pen(StockPen()) {
  // These counts are taken back in the destructor. Code that selects another object must move the
  // count along with the pointer, or Destroy would free an object in use or refuse one for good.
  font->selections++;
  pen->selections++;
}

DeviceContext::~DeviceContext() {
  font->selections--;
  pen->selections--;
  if (bitmap != nullptr) bitmap->selections--;
  if (measuring_ != nullptr) g_object_unref(measuring_);
}

double DeviceContext::DeviceX(double x) const {
  // A twip is 1/1440 inch: 720 twips at 96 pixels per inch are 48 pixels. In any other mode units
  // are pixels.
  return mapMode == MM_TWIPS ? x * page.dpiX / 1440.0 : x;
}
double DeviceContext::DeviceY(double y) const {
  // In MM_TWIPS y grows upwards, while device rows grow downwards, hence the sign. DeviceHeight
  // has none, because it converts an extent and not a position.
  return mapMode == MM_TWIPS ? -y * page.dpiY / 1440.0 : y;
}
double DeviceContext::DeviceWidth(double dx) const {
  return mapMode == MM_TWIPS ? dx * page.dpiX / 1440.0 : dx;
}
double DeviceContext::DeviceHeight(double dy) const {
  return mapMode == MM_TWIPS ? dy * page.dpiY / 1440.0 : dy;
}

namespace {
std::int32_t Round(double v) {
  // Written as a negated comparison so that NaN is caught as well; it ends at the maximum. Values
  // out of range are clamped before the cast.
  if (!(std::fabs(v) < 2147483647.0)) return v < 0 ? std::numeric_limits<std::int32_t>::min()
                                                     : std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::lround(v));
}
}  // namespace

std::int32_t DeviceContext::LogicalWidth(double dx) const {
  return Round(mapMode == MM_TWIPS ? dx * 1440.0 / page.dpiX : dx);
}
std::int32_t DeviceContext::LogicalHeight(double dy) const {
  return Round(mapMode == MM_TWIPS ? dy * 1440.0 / page.dpiY : dy);
}
std::int32_t DeviceContext::LogicalX(double x) const { return LogicalWidth(x); }
std::int32_t DeviceContext::LogicalY(double y) const {
  return mapMode == MM_TWIPS ? -LogicalHeight(y) : Round(y);
}

void SetDeviceLayout(PangoContext* context) {
  // Unhinted metrics grow in proportion to the size, so a text measures
  // the same in twips at any resolution and on any back-end.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  // At 72 per inch one point is one unit, so a font size given in points is a size in device
  // pixels.
  pango_cairo_context_set_resolution(context, 72.0);
  pango_context_set_round_glyph_positions(context, FALSE);
}

// Made on first use, since many contexts never measure text. The context stays owned here and the
// destructor releases it, so callers must not unref it.
PangoContext* DeviceContext::MeasuringContext() {
  if (measuring_ == nullptr) {
    measuring_ = pango_font_map_create_context(pango_cairo_font_map_get_default());
    SetDeviceLayout(measuring_);
  }
  return measuring_;
}

DeviceContextTable& DeviceContextTable::Instance() {
  // Every drawing call looks its context up here: the table is made once.
  static DeviceContextTable& table = []() -> DeviceContextTable& {
    // Contexts hold objects selected: the object table and the stock
    // objects must outlive this table, so they are made first.
    GdiObjectTable::Instance();
    StockFont();
    StockPen();
    StockBitmap();
    static DeviceContextTable made;
    return made;
  }();
  return table;
}

HDC DeviceContextTable::Adopt(std::unique_ptr<DeviceContext> dc) {
  // The pointer is taken before the move empties dc; it serves as both the key and the handle.
  DeviceContext* raw = dc.get();
  contexts_.emplace(raw, std::move(dc));
  return raw;
}

bool DeviceContextTable::Contains(const DeviceContext* dc) const {
  if (dc == nullptr) return false;
  if (dc == last_) return true;
  if (contexts_.count(dc) == 0) return false;
  last_ = dc;
  return true;
}

bool DeviceContextTable::Destroy(const DeviceContext* dc) {
  if (dc == last_) last_ = nullptr;
  return contexts_.erase(dc) != 0;
}

// At 300 pixels per inch the page is 2550 x 3300 with margins of 75, so the printable area runs
// from (75, 75) to (2475, 3225).
PageGeometry PageGeometry::Letter(int dpi) {
  PageGeometry g;
  g.dpiX = g.dpiY = dpi;
  g.paperWidth = dpi * 17 / 2;
  g.paperHeight = dpi * 11;
  const int margin = dpi / 4;
  g.printable = RECT{margin, margin, g.paperWidth - margin, g.paperHeight - margin};
  return g;
}

// Memory contexts ---------------------------------------------------------------

namespace {

class MemoryDeviceContext : public DeviceContext {
 public:
  explicit MemoryDeviceContext(const PageGeometry& page) : DeviceContext(page, DT_RASDISPLAY) {
    bitmap = StockBitmap();
    bitmap->selections++;
    // Makes the first Cairo context; without this call Target would give null until another bitmap
    // is selected.
    BitmapChanged();
  }
  ~MemoryDeviceContext() override {
    // Runs before the base destructor, which then gives back the bitmap's selection.
    if (cr_ != nullptr) cairo_destroy(cr_);
  }
  cairo_t* Target() override { return cr_; }
  cairo_surface_t* Pixels() override { return bitmap->surface; }
  // A Cairo context is tied to the surface it was created on. Whoever changes bitmap must call
  // this afterwards, or drawing would still go to the old one.
  void BitmapChanged() override {
    if (cr_ != nullptr) cairo_destroy(cr_);
    cr_ = cairo_create(bitmap->surface);
  }

 private:
  cairo_t* cr_ = nullptr;
};

PageGeometry ScreenGeometry() {
  PageGeometry g;
  g.dpiX = g.dpiY = ScreenResolution();
  g.paperWidth = 1280;
  g.paperHeight = 1024;
  g.printable = RECT{0, 0, g.paperWidth, g.paperHeight};
  return g;
}

}  // namespace

// Only the resolution is taken from dc, and a null or dead handle means the screen's. The 1 x 1
// page matches the stock bitmap the new context starts with.
HDC CreateCompatibleDC(HDC dc) {
  PageGeometry g;
  if (const DeviceContext* from = LiveDC(dc)) {
    g.dpiX = from->page.dpiX;
    g.dpiY = from->page.dpiY;
  } else {
    g.dpiX = g.dpiY = ScreenResolution();
  }
  g.paperWidth = g.paperHeight = 1;
  g.printable = RECT{0, 0, 1, 1};
  return DeviceContextTable::Instance().Adopt(std::make_unique<MemoryDeviceContext>(g));
}

bool DeleteDC(HDC dc) { return DeviceContextTable::Instance().Destroy(dc); }

// Gives a plain context with no target: it can answer measurements and capabilities, but drawing
// goes nowhere. Each call adds a new context, which stays in the table until ReleaseDC.
HDC GetDC(HWND) {
  return DeviceContextTable::Instance().Adopt(
      std::make_unique<DeviceContext>(ScreenGeometry(), DT_RASDISPLAY));
}

int ReleaseDC(HWND, HDC dc) { return DeleteDC(dc) ? 1 : 0; }

int GetDeviceCaps(HDC handle, int index) {
  DeviceContext* dc = LiveDC(handle);
  if (dc == nullptr) return 0;
  const PageGeometry& g = dc->page;
  // A selected bitmap sets the size; other contexts report their printable area. The sizes in
  // millimetres follow from it: 1280 pixels at 96 per inch are 339.
  const int width = dc->bitmap ? dc->bitmap->width : g.PrintableWidth();
  const int height = dc->bitmap ? dc->bitmap->height : g.PrintableHeight();
  switch (index) {
    case TECHNOLOGY: return dc->technology;
    case HORZSIZE: return static_cast<int>(std::lround(width * 25.4 / g.dpiX));
    case VERTSIZE: return static_cast<int>(std::lround(height * 25.4 / g.dpiY));
    case HORZRES: return width;
    case VERTRES: return height;
    case BITSPIXEL: return 24;
    case PLANES: return 1;
    case LOGPIXELSX: return g.dpiX;
    case LOGPIXELSY: return g.dpiY;
    default: return 0;
  }
}

int GetMapMode(HDC handle) {
  DeviceContext* dc = LiveDC(handle);
  return dc ? dc->mapMode : 0;
}

int SetMapMode(HDC handle, int mode) {
  DeviceContext* dc = LiveDC(handle);
  // 0 is no valid mode, so it can stand for failure. An unsupported mode changes and records
  // nothing.
  if (dc == nullptr || (mode != MM_TEXT && mode != MM_TWIPS)) return 0;
  const int old = dc->mapMode;
  dc->mapMode = mode;
  DrawCall call;
  call.kind = DrawCall::Kind::SetMapMode;
  call.mapMode = mode;
  dc->Record(call);
  return old;
}

std::int32_t MulDiv(std::int32_t number, std::int32_t numerator, std::int32_t denominator) {
  if (denominator == 0) return -1;
  std::int64_t product = static_cast<std::int64_t>(number) * numerator;
  const bool negative = (product < 0) != (denominator < 0);
  std::int64_t p = product < 0 ? -product : product;
  std::int64_t d = denominator < 0 ? -static_cast<std::int64_t>(denominator) : denominator;
  // Works on magnitudes so that halves round away from zero: 5 * 1 / 2 gives (5 + 1) / 2 = 3, and
  // -5 gives -3. The 64-bit product can't overflow, but the quotient may not fit the result, which
  // gives -1 like a zero denominator.
  std::int64_t q = (p + d / 2) / d;
  if (negative) q = -q;
  if (q > std::numeric_limits<std::int32_t>::max() || q < std::numeric_limits<std::int32_t>::min())
    return -1;
  return static_cast<std::int32_t>(q);
}

bool LPtoDP(HDC handle, POINT* points, int count) {
  DeviceContext* dc = LiveDC(handle);
  if (dc == nullptr || points == nullptr) return false;
  for (int i = 0; i < count; ++i) {
    points[i].x = static_cast<std::int32_t>(std::lround(dc->DeviceX(points[i].x)));
    points[i].y = static_cast<std::int32_t>(std::lround(dc->DeviceY(points[i].y)));
  }
  return true;
}

bool DPtoLP(HDC handle, POINT* points, int count) {
  DeviceContext* dc = LiveDC(handle);
  if (dc == nullptr || points == nullptr) return false;
  for (int i = 0; i < count; ++i) {
    // At 96 pixels per inch in MM_TWIPS the device point (48, 48) becomes (720, -720). A count of
    // 0 changes nothing and still succeeds.
    points[i].x = dc->LogicalX(points[i].x);
    points[i].y = dc->LogicalY(points[i].y);
  }
  return true;
}

}  // namespace platform
