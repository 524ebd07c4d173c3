#include "platform/ChooseFont.h"

#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/fontdlg.h>

#include <cmath>
#include <cstring>

#include "ToolkitWindow.h"
#include "platform/Cp1252.h"
#include "platform/Gdi.h"

namespace platform {
namespace {

int PixelsPerInch(HDC dc) {
  const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  if (dpi > 0) return dpi;
  HDC screen = GetDC(nullptr);
  const int screenDpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return screenDpi;
}

wxFont FontOf(const CHOOSEFONT& cf, int dpi) {
  const LOGFONT& lf = *cf.lpLogFont;
  double points = cf.iPointSize / 10.0;
  if (points <= 0) points = std::abs(lf.lfHeight) * 72.0 / dpi;
  if (points <= 0) points = 12;
  wxFontInfo info(points);
  info.FaceName(wxString::FromUTF8(Cp1252ToUtf8(std::string(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE)))));
  if (lf.lfItalic) info.Italic();
  if (lf.lfUnderline) info.Underlined();
  if (lf.lfStrikeOut) info.Strikethrough();
  wxFont font(info);
  if (lf.lfWeight >= 100 && lf.lfWeight <= 1000) font.SetNumericWeight(lf.lfWeight);
  return font;
}

}  // namespace

bool ChooseFont(CHOOSEFONT& cf) {
  if (cf.lpLogFont == nullptr || wxTheApp == nullptr || !wxTheApp->IsGUI()) return false;
  const int dpi = PixelsPerInch(cf.hDC);
  const bool effects = (cf.Flags & CF_EFFECTS) != 0;
  wxFontData data;
  data.EnableEffects(effects);
  if (cf.Flags & CF_INITTOLOGFONTSTRUCT) data.SetInitialFont(FontOf(cf, dpi));
  data.SetColour(wxColour(GetRValue(cf.rgbColors), GetGValue(cf.rgbColors), GetBValue(cf.rgbColors)));
  wxFontDialog dialog(ToolkitWindowOf(cf.hwndOwner), data);
  if (dialog.ShowModal() != wxID_OK) return false;

  const wxFontData& chosen = dialog.GetFontData();
  const wxFont font = chosen.GetChosenFont();
  if (!font.IsOk()) return false;
  cf.iPointSize = static_cast<int>(std::lround(font.GetFractionalPointSize() * 10));
  LOGFONT& lf = *cf.lpLogFont;
  const std::string face = Utf8ToCp1252(font.GetFaceName().utf8_string());
  std::memset(lf.lfFaceName, 0, sizeof lf.lfFaceName);
  std::memcpy(lf.lfFaceName, face.data(), std::min(face.size(), std::size_t{LF_FACESIZE - 1}));
  lf.lfHeight = static_cast<std::int16_t>(-MulDiv(cf.iPointSize, dpi, 720));
  lf.lfWidth = 0;
  lf.lfWeight = static_cast<std::int16_t>(font.GetNumericWeight());
  lf.lfItalic = font.GetStyle() != wxFONTSTYLE_NORMAL ? 1 : 0;
  lf.lfUnderline = effects && font.GetUnderlined() ? 1 : 0;
  lf.lfStrikeOut = effects && font.GetStrikethrough() ? 1 : 0;
  if (effects) {
    const wxColour c = chosen.GetColour();
    cf.rgbColors = c.IsOk() ? RGB(c.Red(), c.Green(), c.Blue()) : cf.rgbColors;
  }
  return true;
}

}  // namespace platform
