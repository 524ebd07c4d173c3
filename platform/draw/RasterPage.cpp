// The raster page back-end: the whole paper as an RGB image in memory.
#include "platform/RasterPage.h"

#include "DeviceContext.h"
#include "platform/Cp1252.h"

namespace platform {
namespace {

// Owns the paper image and the Cairo context on it. The surface is declared first because members
// are built in that order and the context needs it.
class RasterPageContext : public DeviceContext {
 public:
  explicit RasterPageContext(const PageGeometry& g)
      : DeviceContext(g, DT_RASPRINTER),
        surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, g.paperWidth, g.paperHeight)),
        cr_(cairo_create(surface_)) {
    // The same offset as the translation below, kept as numbers for code that works on the pixels
    // directly.
    pixelOriginX = g.printable.left;
    pixelOriginY = g.printable.top;
    cairo_translate(cr_, g.printable.left, g.printable.top);
    Clear();
  }
  ~RasterPageContext() override {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  cairo_t* Target() override { return cr_; }
  cairo_surface_t* Pixels() override { return surface_; }
  cairo_surface_t* Paper() { return surface_; }
  void Clear() {
    // The paint covers the whole paper, margins included; restoring brings back the offset to the
    // printable area for the next page.
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_set_source_rgb(cr_, 1, 1, 1);
    cairo_paint(cr_);
    cairo_restore(cr_);
  }

 private:
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Null for a dead handle and for a context of another kind, so the functions below can refuse both
// with one test.
RasterPageContext* AsRasterPage(HDC dc) { return dynamic_cast<RasterPageContext*>(LiveDC(dc)); }

}  // namespace

HDC CreateRasterPageDC(const PageGeometry& page) {
  if (page.dpiX <= 0 || page.dpiY <= 0 || page.paperWidth <= 0 || page.paperHeight <= 0 ||
      page.paperWidth > 32767 || page.paperHeight > 32767)
    return nullptr;
  auto dc = std::make_unique<RasterPageContext>(page);
  // Tested before the table adopts the context, so a failed image never gets a handle.
  if (cairo_surface_status(dc->Paper()) != CAIRO_STATUS_SUCCESS) return nullptr;
  return DeviceContextTable::Instance().Adopt(std::move(dc));
}

bool SaveRasterPage(HDC dc, const std::string& pngPath) {
  RasterPageContext* page = AsRasterPage(dc);
  if (page == nullptr) return false;
  cairo_surface_flush(page->Paper());
  return cairo_surface_write_to_png(page->Paper(), Cp1252ToUtf8(pngPath).c_str()) ==
         CAIRO_STATUS_SUCCESS;
}

bool ClearRasterPage(HDC dc) {
  RasterPageContext* page = AsRasterPage(dc);
  if (page == nullptr) return false;
  page->Clear();
  return true;
}

// Counts from the paper's corner, not the printable area's. The failure value has its top byte
// set, which no real colour has.
COLORREF GetPaperPixel(HDC dc, int x, int y) {
  RasterPageContext* page = AsRasterPage(dc);
  if (page == nullptr || x < 0 || y < 0 || x >= page->page.paperWidth || y >= page->page.paperHeight)
    return 0xFFFFFFFF;
  cairo_surface_flush(page->Paper());
  const unsigned char* data = cairo_image_surface_get_data(page->Paper());
  const int stride = cairo_image_surface_get_stride(page->Paper());
  const std::uint32_t p = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
  // Cairo keeps red in the high byte and COLORREF in the low one: 0xFF8000 is returned as
  // 0x0080FF.
  return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

}  // namespace platform
