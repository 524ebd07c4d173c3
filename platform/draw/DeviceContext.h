// The objects behind the drawing handles. Private to the drawing layer.
//
// Every back-end draws on a Cairo context whose user space is the device's
// pixels with the origin at the printable area's top left; the mapping from
// logical units is worked out here, never left to the toolkit.
#pragma once

#include <cairo.h>
#include <pango/pango.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/GdiTypes.h"
#include "platform/PageGeometry.h"
#include "platform/RecordingDC.h"

class wxFont;

namespace platform {

class GdiObject {
 public:
  virtual ~GdiObject() = default;
  int selections = 0;  // how many contexts hold it selected
  bool stock = false;  // shared default object: never deleted
};

class FontObject : public GdiObject {
 public:
  explicit FontObject(const LOGFONT& lf) : logFont(lf) {}
  LOGFONT logFont;
  std::shared_ptr<void> toolkitFont;  // made when a control is given the font
};

class PenObject : public GdiObject {
 public:
  PenObject(int s, int w, COLORREF c, std::uint32_t cap) : style(s), width(w), color(c), endCap(cap) {}
  int style;
  int width;  // 0: one device pixel
  COLORREF color;
  std::uint32_t endCap;  // PS_ENDCAP_*, for pens wider than a pixel
  // The pen as ExtCreatePen's style word.
  std::uint32_t StyleWord() const {
    return static_cast<std::uint32_t>(style) | endCap | (width == 0 ? PS_COSMETIC : PS_GEOMETRIC);
  }
};

class BitmapObject : public GdiObject {
 public:
  BitmapObject(int w, int h);  // black, RGB24
  ~BitmapObject() override;
  BitmapObject(const BitmapObject&) = delete;
  BitmapObject& operator=(const BitmapObject&) = delete;
  int width;
  int height;
  cairo_surface_t* surface;
};

// Keeps every live object; a handle is valid exactly while it is here.
class GdiObjectTable {
 public:
  static GdiObjectTable& Instance();
  template <class T>
  T* Adopt(std::unique_ptr<T> object) {
    T* raw = object.get();
    objects_.emplace(raw, std::move(object));
    return raw;
  }
  bool Contains(const GdiObject* object) const;
  bool Destroy(const GdiObject* object);  // false when not live, stock or selected

 private:
  std::unordered_map<const GdiObject*, std::unique_ptr<GdiObject>> objects_;
  // The object found last: a drawing call asks for the same few again and again.
  mutable const GdiObject* last_ = nullptr;
};

template <class T>
T* LiveObject(T* handle) {
  return GdiObjectTable::Instance().Contains(handle) ? handle : nullptr;
}

FontObject* StockFont();
PenObject* StockPen();
BitmapObject* StockBitmap();

// Sets a Pango context to lay text out as every back-end measures and
// draws it: unhinted, glyph positions unrounded, sizes in device pixels.
void SetDeviceLayout(PangoContext* context);

class DeviceContext {
 public:
  DeviceContext(const PageGeometry& page, int technology);
  virtual ~DeviceContext();
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  // Where drawing goes, in device pixels; nullptr: nowhere.
  virtual cairo_t* Target() { return nullptr; }
  // The pixels a raster copy reads from; nullptr when there are none.
  virtual cairo_surface_t* Pixels() { return nullptr; }
  virtual void Record(DrawCall) {}
  // A call to fill in, already kept; nullptr when the context keeps none.
  virtual DrawCall* NewCall() { return nullptr; }
  // Called after a bitmap was selected into the context.
  virtual void BitmapChanged() {}

  // Logical units to device pixels (fractions kept) and back (rounded).
  double DeviceX(double x) const;
  double DeviceY(double y) const;
  double DeviceWidth(double dx) const;
  double DeviceHeight(double dy) const;
  std::int32_t LogicalWidth(double dx) const;
  std::int32_t LogicalHeight(double dy) const;
  std::int32_t LogicalX(double x) const;
  std::int32_t LogicalY(double y) const;

  // A Pango context for measuring, set up by SetDeviceLayout; its matrix is
  // the identity, so sizes are device pixels.
  PangoContext* MeasuringContext();

  PageGeometry page;
  int technology;
  int mapMode = MM_TEXT;
  FontObject* font;
  PenObject* pen;
  BitmapObject* bitmap = nullptr;  // memory contexts only
  COLORREF textColor = 0;
  POINT position;
  // What text measurement keeps for the selected font (Text.cpp).
  std::shared_ptr<void> textCache;
  // Where device pixel (0, 0) lies on the Pixels() surface.
  int pixelOriginX = 0;
  int pixelOriginY = 0;

 private:
  PangoContext* measuring_ = nullptr;
};

// Keeps every live context, as GdiObjectTable does objects.
class DeviceContextTable {
 public:
  static DeviceContextTable& Instance();
  HDC Adopt(std::unique_ptr<DeviceContext> dc);
  bool Contains(const DeviceContext* dc) const;
  bool Destroy(const DeviceContext* dc);

 private:
  std::unordered_map<const DeviceContext*, std::unique_ptr<DeviceContext>> contexts_;
  // The context found last: drawing goes on one context call after call.
  mutable const DeviceContext* last_ = nullptr;
};

inline DeviceContext* LiveDC(HDC dc) {
  return DeviceContextTable::Instance().Contains(dc) ? dc : nullptr;
}

// A context drawing on a Cairo context it does not own (a printer page or a
// PDF page made elsewhere); the user space must be device pixels.
class CairoDeviceContext : public DeviceContext {
 public:
  CairoDeviceContext(const PageGeometry& page, int technology, cairo_t* cr)
      : DeviceContext(page, technology), cr_(cr) {}
  cairo_t* Target() override { return cr_; }
  void SetTarget(cairo_t* cr) { cr_ = cr; }

 private:
  cairo_t* cr_;
};

// Pixels per inch of the screen.
int ScreenResolution();
// Lets the window layer turn a font handle of WM_SETFONT into the toolkit's
// font; installed with the first font made.
void InstallFontResolver();
// The toolkit's font of a logical font's face, weight and effects, at Points.
wxFont ToolkitFontOf(const LOGFONT& font, double points);

}  // namespace platform
