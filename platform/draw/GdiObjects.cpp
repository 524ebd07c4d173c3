// Creating, selecting and deleting fonts, pens and bitmaps.
#include <algorithm>
#include <cstring>
#include <memory>

#include "DeviceContext.h"
#include "platform/Gdi.h"

namespace platform {
namespace {

// Controls are given and asked for fonts (WM_SETFONT, WM_GETFONT) from the
// start of any program that makes fonts.
const bool kFontHooksInstalled = (InstallFontResolver(), true);

}  // namespace

// The resolver is also installed here because a static initializer in another source file may make
// a font before this file's own constant is set.
HFONT CreateFontIndirect(const LOGFONT& font) {
  InstallFontResolver();
  LOGFONT copy = font;
  copy.lfFaceName[LF_FACESIZE - 1] = '\0';  // a caller's unterminated name stays inside
  return GdiObjectTable::Instance().Adopt(std::make_unique<FontObject>(copy));
}

std::string_view FaceName(const LOGFONT& font) {
  // The bounded length copes with a name that fills the array without a terminator.
  return std::string_view(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE));
}

void SetFaceName(LOGFONT& font, std::string_view name) {
  // Clearing the whole array ends the name and also wipes leftovers of a longer one; the text
  // cache compares fonts byte by byte and would take them for a different font.
  std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
  std::memcpy(font.lfFaceName, name.data(), std::min(name.size(), std::size_t{LF_FACESIZE - 1}));
}

HPEN CreatePen(int style, int width, COLORREF color) {
  if (style < PS_SOLID || style > PS_NULL) return nullptr;
  return ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_ROUND | static_cast<std::uint32_t>(style), width, color);
}

// Unknown style bits, line styles, types or caps give null instead of a pen that is nearly right.
HPEN ExtCreatePen(std::uint32_t style, int width, COLORREF color) {
  const std::uint32_t lineStyle = style & PS_STYLE_MASK, cap = style & PS_ENDCAP_MASK,
                      type = style & PS_TYPE_MASK;
  if ((style & ~(PS_STYLE_MASK | PS_ENDCAP_MASK | PS_TYPE_MASK)) != 0 || lineStyle > PS_NULL ||
      (type != PS_COSMETIC && type != PS_GEOMETRIC) ||
      (cap != PS_ENDCAP_ROUND && cap != PS_ENDCAP_SQUARE && cap != PS_ENDCAP_FLAT))
    return nullptr;
  // Width 0 is what LineTo draws as one device pixel, so a cosmetic pen drops the width it was
  // given. A negative width counts by its size: -3 becomes 3.
  const int w = type == PS_COSMETIC ? 0 : width < 0 ? -width : width;
  return GdiObjectTable::Instance().Adopt(
      std::make_unique<PenObject>(static_cast<int>(lineStyle), w, color & 0xFFFFFF, cap));
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
  if (LiveDC(dc) == nullptr || width <= 0 || height <= 0 || width > 32767 || height > 32767)
    return nullptr;
  auto bitmap = std::make_unique<BitmapObject>(width, height);
  // Cairo reports a failed allocation through the surface's status, not by a null pointer, so it
  // is tested before the table takes the bitmap.
  if (cairo_surface_status(bitmap->surface) != CAIRO_STATUS_SUCCESS) return nullptr;
  return GdiObjectTable::Instance().Adopt(std::move(bitmap));
}

namespace {

// Keeps the selection counts in step with the slot. The slot must already hold an object, since
// the old one is used untested. Selecting the same object again lowers and raises one count,
// leaving it unchanged.
template <class T>
T* Swap(T*& slot, T* replacement) {
  T* old = slot;
  old->selections--;
  replacement->selections++;
  slot = replacement;
  return old;
}

}  // namespace

// The caller gets the previous font back and can select it again before deleting its own.
HFONT SelectObject(HDC handle, HFONT font) {
  DeviceContext* dc = LiveDC(handle);
  if (dc == nullptr || LiveObject(font) == nullptr) return nullptr;
  return Swap(dc->font, font);
}

HPEN SelectObject(HDC handle, HPEN pen) {
  DeviceContext* dc = LiveDC(handle);
  if (dc == nullptr || LiveObject(pen) == nullptr) return nullptr;
  return Swap(dc->pen, pen);
}

HBITMAP SelectObject(HDC handle, HBITMAP bitmap) {
  DeviceContext* dc = LiveDC(handle);
  if (dc == nullptr || dc->bitmap == nullptr || LiveObject(bitmap) == nullptr) return nullptr;
  // This must come before the next test: the context's own bitmap already has a selection and
  // would be refused.
  if (bitmap == dc->bitmap) return bitmap;
  if (!bitmap->stock && bitmap->selections > 0) return nullptr;  // held by another context
  HBITMAP old = Swap(dc->bitmap, bitmap);
  // Told only after the slot holds the new bitmap.
  dc->BitmapChanged();
  return old;
}

bool DeleteObject(HFONT font) { return GdiObjectTable::Instance().Destroy(font); }
bool DeleteObject(HPEN pen) { return GdiObjectTable::Instance().Destroy(pen); }
bool DeleteObject(HBITMAP bitmap) { return GdiObjectTable::Instance().Destroy(bitmap); }

bool GetObject(HFONT font, LOGFONT& out) {
  if (LiveObject(font) == nullptr) return false;
  out = font->logFont;
  return true;
}

bool GetObject(HBITMAP bitmap, BITMAP& out) {
  if (LiveObject(bitmap) == nullptr) return false;
  out.bmWidth = bitmap->width;
  out.bmHeight = bitmap->height;
  // Cairo chooses the row length, so it is asked for rather than worked out from the width.
  out.bmWidthBytes = cairo_image_surface_get_stride(bitmap->surface);
  out.bmPlanes = 1;
  out.bmBitsPixel = 32;
  return true;
}

}  // namespace platform
