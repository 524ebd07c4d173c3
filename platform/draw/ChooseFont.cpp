/*
 * Lets the user pick a font and writes the choice back into the caller's CHOOSEFONT and its
 * LOGFONT. The start values are turned into text fields, the modal run changes those fields, and
 * ChooseFont reads the result from them. The fields are thus the one path for values in and out,
 * whoever answers the dialog. Sizes travel as tenths of a point and become pixel heights at the
 * resolution of the given context.
 */
#include "platform/ChooseFont.h"

#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/fontdlg.h>

#include <cmath>
#include <map>
#include <string>

#include "DeviceContext.h"
#include "platform/MessageBox.h"
#include "platform/internal/ModalHooks.h"
#include "platform/internal/ToolkitWindow.h"
#include "platform/Gdi.h"

namespace platform {
namespace {

// GetDeviceCaps gives 0 for a handle that isn't live, so a missing context falls back to the
// screen.
int PixelsPerInch(HDC dc) {
  const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  return dpi > 0 ? dpi : ScreenResolution();
}

// The dialog's fields, as the toolkit's dialog and a test's script share
// them: "face", "points" (tenths), "weight", "italic", "underline",
// "strikeout" ("1" or "0"), "color" (the COLORREF in decimal); "effects" and
// "height" (the start's lfHeight) go in only.
using Fields = std::map<std::string, std::string>;
using internal::NumberField;

// Reads through lpLogFont, so the caller must have ruled out null. Without CF_INITTOLOGFONTSTRUCT
// the font's own fields are left out rather than sent with meaningless values.
Fields FieldsOf(const CHOOSEFONT& cf) {
  const LOGFONT& lf = *cf.lpLogFont;
  Fields f;
  if (cf.Flags & CF_INITTOLOGFONTSTRUCT) {
    f["face"] = std::string(FaceName(lf));
    f["height"] = std::to_string(lf.lfHeight);
    f["weight"] = std::to_string(lf.lfWeight);
    f["italic"] = lf.lfItalic ? "1" : "0";
    f["underline"] = lf.lfUnderline ? "1" : "0";
    f["strikeout"] = lf.lfStrikeOut ? "1" : "0";
  }
  f["points"] = std::to_string(cf.iPointSize);
  f["color"] = std::to_string(cf.rgbColors);
  f["effects"] = (cf.Flags & CF_EFFECTS) ? "1" : "0";
  return f;
}

wxFont InitialFont(const CHOOSEFONT& cf, int dpi) {
  // The point size wins if it is set; otherwise it is worked out from the height: -16 at 96 pixels
  // per inch gives 16 * 72 / 96 = 12 points. A height of 0 ends at 12 points too.
  double points = cf.iPointSize / 10.0;
  if (points <= 0) points = std::abs(cf.lpLogFont->lfHeight) * 72.0 / dpi;
  if (points <= 0) points = 12;
  return ToolkitFontOf(*cf.lpLogFont, points);
}

int ShowToolkitDialog(internal::NativeDialogRequest& request, const CHOOSEFONT& cf, int dpi) {
  Fields& f = request.Fields;
  const COLORREF color = static_cast<COLORREF>(NumberField(f, "color", 0));
  wxFontData data;
  data.EnableEffects(NumberField(f, "effects", 0) != 0);
  if (cf.Flags & CF_INITTOLOGFONTSTRUCT) data.SetInitialFont(InitialFont(cf, dpi));
  data.SetColour(wxColour(GetRValue(color), GetGValue(color), GetBValue(color)));
  wxFontDialog dialog(internal::ToolkitWindowOf(request.Owner), data);
  if (dialog.ShowModal() != wxID_OK) return IDCANCEL;
  const wxFontData& chosen = dialog.GetFontData();
  const wxFont font = chosen.GetChosenFont();
  // The fields are written only from here on, so a cancelled dialog leaves them as they were.
  if (!font.IsOk()) return IDCANCEL;
  f["face"] = internal::FromToolkit(font.GetFaceName());
  f["points"] = std::to_string(std::lround(font.GetFractionalPointSize() * 10));
  f["weight"] = std::to_string(font.GetNumericWeight());
  // A slanted style counts as italic as well, since LOGFONT has just the one flag.
  f["italic"] = font.GetStyle() != wxFONTSTYLE_NORMAL ? "1" : "0";
  f["underline"] = font.GetUnderlined() ? "1" : "0";
  f["strikeout"] = font.GetStrikethrough() ? "1" : "0";
  const wxColour c = chosen.GetColour();
  if (c.IsOk()) f["color"] = std::to_string(RGB(c.Red(), c.Green(), c.Blue()));
  return IDOK;
}

}  // namespace

bool ChooseFont(CHOOSEFONT& cf) {
  if (cf.lpLogFont == nullptr) return false;
  const int dpi = PixelsPerInch(cf.hDC);
  internal::NativeDialogRequest request{"font", "", cf.hwndOwner, FieldsOf(cf)};
  const int result = internal::RunNativeModal(request, [&](internal::NativeDialogRequest& r) {
    if (wxTheApp == nullptr || !wxTheApp->IsGUI()) return IDCANCEL;
    return ShowToolkitDialog(r, cf, dpi);
  });
  // Up to here neither cf nor its LOGFONT has been changed, so a cancel keeps the caller's values.
  if (result != IDOK) return false;

  const Fields& f = request.Fields;
  const bool effects = (cf.Flags & CF_EFFECTS) != 0;
  LOGFONT& lf = *cf.lpLogFont;
  cf.iPointSize = NumberField(f, "points", cf.iPointSize);
  auto face = f.find("face");
  if (face != f.end()) SetFaceName(lf, face->second);
  // A negative height asks for the character height without internal leading. 120 tenths at 96
  // pixels per inch give 120 * 96 / 720 = 16, stored as -16.
  lf.lfHeight = static_cast<std::int16_t>(-MulDiv(cf.iPointSize, dpi, 720));
  // Width 0 lets the font keep its natural proportions instead of an old width that belonged to
  // another face or size.
  lf.lfWidth = 0;
  lf.lfWeight = static_cast<std::int16_t>(NumberField(f, "weight", FW_NORMAL));
  lf.lfItalic = NumberField(f, "italic", 0) ? 1 : 0;
  // Without CF_EFFECTS underline and strikeout are cleared, even if the LOGFONT came in with them;
  // the colour below is left alone instead.
  lf.lfUnderline = effects && NumberField(f, "underline", 0) ? 1 : 0;
  lf.lfStrikeOut = effects && NumberField(f, "strikeout", 0) ? 1 : 0;
  if (effects) cf.rgbColors = static_cast<COLORREF>(NumberField(f, "color", static_cast<int>(cf.rgbColors)));
  return true;
}

}  // namespace platform
