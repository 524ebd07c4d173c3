// The toolkit's font for a font handle that a control is given (WM_SETFONT):
// the same face, style and size on the screen, the height taken as pixels
// of the screen, as fonts for controls are made.
#include <wx/font.h>

#include <cmath>
#include <memory>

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
    return true;
  }();
  (void)installed;
}

}  // namespace platform
