// The toolkit's font for a font handle that a control is given (WM_SETFONT):
// the same face, style and size on the screen, the height taken as pixels
// of the screen, as fonts for controls are made.
#include <wx/font.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "DeviceContext.h"
#include "platform/Gdi.h"
#include "platform/internal/ToolkitWindow.h"

namespace platform {
namespace {

std::shared_ptr<void> MakeToolkitFont(const LOGFONT& lf) {
  double points = std::abs(lf.lfHeight) * 72.0 / ScreenResolution();
  if (lf.lfHeight > 0) points /= 1.15;  // a cell height: about the em and its leading
  if (points <= 0) points = 9;
  return std::make_shared<wxFont>(ToolkitFontOf(lf, points));
}

// A control's toolkit font as a logical font whose height is the em in
// screen pixels.
LOGFONT LogicalFontOf(const wxFont& font) {
  LOGFONT lf;
  lf.lfHeight = static_cast<std::int32_t>(-std::lround(font.GetFractionalPointSize() * ScreenResolution() / 72.0));
  lf.lfWeight = font.GetNumericWeight();
  lf.lfItalic = font.GetStyle() != wxFONTSTYLE_NORMAL ? 1 : 0;
  lf.lfUnderline = font.GetUnderlined() ? 1 : 0;
  lf.lfStrikeOut = font.GetStrikethrough() ? 1 : 0;
  SetFaceName(lf, internal::FromToolkit(font.GetFaceName()));
  return lf;
}

// The font handles WM_GETFONT hands out belong to the layer, like stock
// objects: one per distinct font, made again only if a caller deleted it.
WPARAM FontHandleFor(const wxFont& font) {
  static std::map<std::string, HFONT> made;
  const LOGFONT lf = LogicalFontOf(font);
  const std::string key = std::string(FaceName(lf)) + '/' + std::to_string(lf.lfHeight) + '/' +
                          std::to_string(lf.lfWeight) + '/' + std::to_string(lf.lfItalic) +
                          std::to_string(lf.lfUnderline) + std::to_string(lf.lfStrikeOut);
  HFONT& handle = made[key];
  if (LiveObject(handle) == nullptr) handle = CreateFontIndirect(lf);
  return reinterpret_cast<WPARAM>(handle);
}

}  // namespace

wxFont ToolkitFontOf(const LOGFONT& lf, double points) {
  wxFontInfo info(points);
  info.FaceName(internal::ToToolkit(FaceName(lf)));
  if (lf.lfItalic) info.Italic();
  if (lf.lfUnderline) info.Underlined();
  if (lf.lfStrikeOut) info.Strikethrough();
  wxFont font(info);
  if (lf.lfWeight >= 100 && lf.lfWeight <= 1000) font.SetNumericWeight(lf.lfWeight);
  return font;
}

void InstallFontResolver() {
  static const bool installed = [] {
    internal::SetFontResolver([](WPARAM handle) -> const wxFont* {
      FontObject* font = LiveObject(reinterpret_cast<FontObject*>(handle));
      if (font == nullptr) return nullptr;
      if (!font->toolkitFont) font->toolkitFont = MakeToolkitFont(font->logFont);
      return static_cast<const wxFont*>(font->toolkitFont.get());
    });
    internal::SetFontHandleMaker(FontHandleFor);
    return true;
  }();
  (void)installed;
}

}  // namespace platform
