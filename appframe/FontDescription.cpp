/*
 * Keeps a font's description and the device font made from it. SetFont, LoadFromIni and
 * ChooseFontDlg each fill template_, points_ and color_ and end in Realize, which makes the font
 * for the given device context. template_ stays as described, while used_ holds the copy with the
 * height fitted to the mapping mode. Drawing code puts its output between Select and Restore on
 * the same context.
 */
#include "appframe/FontDescription.h"

#include "foundation/Settings.h"
#include "platform/ChooseFont.h"
#include "platform/Gdi.h"

namespace {

// Settings keys (string-table ids).
constexpr std::uint16_t kFontName = 768, kFontHeight = 769, kFontWeight = 770, kFontItalic = 771,
                        kFontUnderline = 772, kFontStrikeout = 773, kFontPoints = 774,
                        kFontColor = 775;

}  // namespace

TFontSpec::~TFontSpec() {
  if (font_ != nullptr) platform::DeleteObject(font_);
}

void TFontSpec::SetFont(platform::HDC dc, std::string_view faceName, std::int16_t size,
                        std::int16_t weight, bool italic, bool underline, bool strikeOut,
                        platform::COLORREF color, std::int16_t angle) {
  color_ = color;
  template_ = platform::LOGFONT{};
  // A negative height asks for the height of the characters, not of the whole cell. Realize
  // replaces it in twips and text mode, so it takes effect only in other mapping modes.
  template_.lfHeight = static_cast<std::int16_t>(-size);
  points_ = size;
  // The angle is in degrees and the field in tenths of a degree: 90 becomes 900.
  template_.lfEscapement = static_cast<std::int16_t>(angle * 10);
  template_.lfWeight = weight;
  template_.lfItalic = italic ? 1 : 0;
  template_.lfUnderline = underline ? 1 : 0;
  template_.lfStrikeOut = strikeOut ? 1 : 0;
  platform::SetFaceName(template_, faceName);
  Realize(dc);
}

void TFontSpec::LoadFromIni(platform::HDC dc, std::uint16_t sectionId, std::int16_t angle) {
  template_ = platform::LOGFONT{};
  // With no stored settings the fallbacks give upright 12-point Times New Roman of normal weight
  // in black.
  platform::SetFaceName(template_, ReadIniString(sectionId, kFontName, "Times New Roman").view());
  template_.lfHeight = static_cast<std::int16_t>(ReadIniLong(sectionId, kFontHeight, -20));
  template_.lfWeight = static_cast<std::int16_t>(ReadIniLong(sectionId, kFontWeight, 400));
  template_.lfItalic = static_cast<std::uint8_t>(ReadIniLong(sectionId, kFontItalic, 0));
  template_.lfUnderline = static_cast<std::uint8_t>(ReadIniLong(sectionId, kFontUnderline, 0));
  template_.lfStrikeOut = static_cast<std::uint8_t>(ReadIniLong(sectionId, kFontStrikeout, 0));
  // The angle comes from the caller and is not among the saved settings.
  template_.lfEscapement = static_cast<std::int16_t>(angle * 10);
  points_ = static_cast<std::int16_t>(ReadIniLong(sectionId, kFontPoints, 12));
  color_ = static_cast<platform::COLORREF>(ReadIniLong(sectionId, kFontColor, 0));
  Realize(dc);
}

void TFontSpec::SaveToIni(std::uint16_t sectionId) const {
  WriteIniString(sectionId, kFontName, platform::FaceName(template_));
  // Saved from template_ and not from used_, so a height worked out for one device never reaches
  // the settings.
  WriteIniLong(sectionId, kFontHeight, template_.lfHeight);
  WriteIniLong(sectionId, kFontWeight, template_.lfWeight);
  WriteIniLong(sectionId, kFontItalic, template_.lfItalic);
  WriteIniLong(sectionId, kFontUnderline, template_.lfUnderline);
  WriteIniLong(sectionId, kFontStrikeout, template_.lfStrikeOut);
  WriteIniLong(sectionId, kFontPoints, points_);
  WriteIniLong(sectionId, kFontColor, static_cast<std::int32_t>(color_));
}

bool TFontSpec::ChooseFontDlg(platform::HWND window, platform::HDC dc, std::uint32_t extraFlags) {
  platform::CHOOSEFONT cf;
  cf.hwndOwner = window;
  cf.hDC = dc;
  cf.lpLogFont = &template_;
  // The dialog counts in tenths of a point: 12 goes in as 120. On the way back the division drops
  // the fraction, so 105 becomes 10.
  cf.iPointSize = points_ * 10;
  cf.Flags = extraFlags | platform::CF_SCREENFONTS | platform::CF_PRINTERFONTS |
             platform::CF_INITTOLOGFONTSTRUCT | platform::CF_EFFECTS | platform::CF_ANSIONLY;
  cf.rgbColors = color_;
  if (!platform::ChooseFont(cf)) return false;
  points_ = static_cast<std::int16_t>(cf.iPointSize / 10);
  color_ = cf.rgbColors;
  Realize(dc);
  return true;
}

void TFontSpec::Realize(platform::HDC dc) {
  const int mode = platform::GetMapMode(dc);
  const int pixelsPerInch = platform::GetDeviceCaps(dc, platform::LOGPIXELSY);
  used_ = template_;
  if (mode == platform::MM_TWIPS) {
    // A twip is a twentieth of a point, so 12 points give -240.
    used_.lfHeight = static_cast<std::int16_t>(-(points_ * 20));
  } else if (mode == platform::MM_TEXT) {
    // A point is 1/72 inch, so 12 points at 96 pixels per inch give -16.
    used_.lfHeight = static_cast<std::int16_t>(-platform::MulDiv(points_, pixelsPerInch, 72));
  }
  // Each print of an envelope makes its font again on the same object, so
  // the font made before goes first, or every print would leave one behind.
  if (font_ != nullptr) platform::DeleteObject(font_);
  // The font depends on this context's mapping mode and resolution, so a change of either needs
  // Realize again.
  font_ = platform::CreateFontIndirect(used_);
}

// There is room for one saved font and colour. A second Select before Restore would overwrite them
// with this object's own, and the context's former state would be lost.
void TFontSpec::Select(platform::HDC dc) {
  oldFont_ = platform::SelectObject(dc, font_);
  oldColor_ = platform::SetTextColor(dc, color_);
}

void TFontSpec::Restore(platform::HDC dc) {
  // Putting the old font back also frees font_ for deletion, as GDI does not delete a font that is
  // still selected.
  platform::SelectObject(dc, oldFont_);
  platform::SetTextColor(dc, oldColor_);
}

double PageHeightInches(platform::HDC dc) {
  // VERTSIZE is in millimetres, and 25.4 of them make an inch: 254 gives 10.0.
  return platform::GetDeviceCaps(dc, platform::VERTSIZE) / 25.4;
}
