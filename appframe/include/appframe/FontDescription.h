// The font object: a font described by a logical-font template, a size in
// points and a text colour, made for a device context so that the size in
// points holds on the screen and on the printer alike, selected with its
// colour and restored, kept in a section of the settings file and changed
// in the common font dialog.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/GdiTypes.h"
#include "platform/Handles.h"
#include "platform/Object.h"

class TFontSpec : public platform::TObject {
 public:
  TFontSpec() = default;  // no font yet; fill with SetFont or LoadFromIni
  // Deletes the font; it must not be selected into a context (Restore).
  ~TFontSpec() override;
  TFontSpec(const TFontSpec&) = delete;
  TFontSpec& operator=(const TFontSpec&) = delete;

  // Angle in degrees, counter-clockwise. A face name beyond 31 characters is
  // cut to them.
  void SetFont(platform::HDC dc, std::string_view faceName, std::int16_t size,
               std::int16_t weight, bool italic, bool underline, bool strikeOut,
               platform::COLORREF color, std::int16_t angle);
  // Keys 768 to 775 of the settings section SectionId.
  void LoadFromIni(platform::HDC dc, std::uint16_t sectionId, std::int16_t angle);
  void SaveToIni(std::uint16_t sectionId) const;
  // The common font dialog owned by Window; on OK the description changes
  // and the font is made anew for Dc. Answers whether OK was pressed.
  bool ChooseFontDlg(platform::HWND window, platform::HDC dc, std::uint32_t extraFlags);
  // Makes the font for Dc (a font made before is deleted first).
  void Realize(platform::HDC dc);
  void Select(platform::HDC dc);
  void Restore(platform::HDC dc);

  platform::HFONT Font() const { return font_; }
  std::int16_t Points() const { return points_; }
  const platform::LOGFONT& Template() const { return template_; }
  const platform::LOGFONT& Used() const { return used_; }
  platform::COLORREF Color() const { return color_; }

 private:
  platform::HFONT font_ = nullptr;
  std::int16_t points_ = 0;
  platform::LOGFONT template_;
  platform::LOGFONT used_;
  platform::HFONT oldFont_ = nullptr;
  platform::COLORREF color_ = 0;
  platform::COLORREF oldColor_ = 0;
};

// The printable height of a device in inches: VERTSIZE / 25.4.
double PageHeightInches(platform::HDC dc);
