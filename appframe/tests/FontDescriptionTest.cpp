/*
 * Checks how TFontSpec turns a face, points and style into a template and a realized font, how it
 * enters and leaves a device context, and how it is loaded from and saved to the settings file.
 * Recording device contexts of a chosen resolution and mapping mode make the expected heights
 * exact numbers. The template, read through Template, is what gets saved; the font in use, read
 * through Used, takes its height from the points and the device. Select is paired with Restore
 * before the font object or the context goes away.
 */
#include "appframe/FontDescription.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ScratchSettings.h"
#include "foundation/Settings.h"
#include "platform/Gdi.h"
#include "platform/RecordingDC.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

// Given to LoadFromIni and SaveToIni to choose the settings section; the tests below show that it
// leads to [EnvelopeFont].
constexpr std::uint16_t kEnvelopeFont = 800;

// A device of known resolution in a chosen mapping mode.
HDC Device(int dpi, int mode) {
  // The caller owns the context and has to end it with DeleteDC.
  HDC dc = CreateRecordingDC(PageGeometry::Letter(dpi));
  SetMapMode(dc, mode);
  return dc;
}

TEST(FontDescriptionHeights, FollowTheMappingModeAndResolution) {
  // Heights are negative because they give the em and not the cell. In twips a point is 20 units
  // at any resolution, so 12 points are 240. In pixels it is points * dpi / 72, rounded: 10 * 300
  // / 72 = 41.67 gives 42.
  struct Case { int mode, dpi, points, height; } cases[] = {
      {MM_TWIPS, 96, 12, -240}, {MM_TWIPS, 300, 12, -240}, {MM_TWIPS, 600, 10, -200},
      {MM_TEXT, 96, 12, -16},   {MM_TEXT, 300, 12, -50},   {MM_TEXT, 300, 10, -42},
      {MM_TEXT, 72, 9, -9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " dpi " << c.dpi << " points " << c.points);
    HDC dc = Device(c.dpi, c.mode);
    TFontSpec font;
    font.SetFont(dc, "Arial", static_cast<std::int16_t>(c.points), 400, false, false, false, 0, 0);
    // The template holds the bare points with a minus sign, whatever the device.
    EXPECT_EQ(font.Template().lfHeight, -c.points);
    EXPECT_EQ(font.Used().lfHeight, c.height);
    LOGFONT made;
    ASSERT_TRUE(GetObject(font.Font(), made));
    EXPECT_EQ(made.lfHeight, c.height);
    // The em is the asked size in inches: the cell is 1.117 em for Arial.
    font.Select(dc);
    // Logical units are brought to inches first: 1440 twips to the inch, or dpi pixels. For 12
    // points the cell should be 12 / 72 * 1.117 = 0.186 inch, and the tolerance leaves room for
    // whole pixels, as half a pixel at 72 dpi is already 0.007 inch.
    const double cellInches = GetTextExtent(dc, "Ag").cy /
                              (c.mode == MM_TWIPS ? 1440.0 : static_cast<double>(c.dpi));
    EXPECT_NEAR(cellInches, c.points / 72.0 * 1.117, 0.012);
    font.Restore(dc);
    DeleteDC(dc);
  }
}

TEST(FontDescriptionHeights, AnotherMappingModeTakesTheTemplatesHeight) {
  TFontSpec font;
  // Without a device there is no resolution to scale by, so the font is made with the template's
  // own -12.
  font.SetFont(nullptr, "Arial", 12, 400, false, false, false, 0, 0);
  EXPECT_EQ(font.Used().lfHeight, -12);
}

TEST(FontDescription, SetFontFillsTheTemplate) {
  HDC dc = Device(300, MM_TWIPS);
  TFontSpec font;
  font.SetFont(dc, "Times New Roman", 14, 700, true, true, false, RGB(0, 0, 128), 90);
  const LOGFONT& t = font.Template();
  EXPECT_STREQ(t.lfFaceName, "Times New Roman");
  EXPECT_EQ(t.lfWeight, 700);
  EXPECT_EQ(t.lfItalic, 1);
  EXPECT_EQ(t.lfUnderline, 1);
  EXPECT_EQ(t.lfStrikeOut, 0);
  // Escapement counts tenths of a degree, so 90 degrees become 900; the orientation is left at 0.
  EXPECT_EQ(t.lfEscapement, 900);
  EXPECT_EQ(t.lfWidth, 0);
  EXPECT_EQ(t.lfOrientation, 0);
  EXPECT_EQ(font.Points(), 14);
  EXPECT_EQ(font.Color(), RGB(0, 0, 128));
  EXPECT_EQ(font.Used().lfEscapement, 900);

  TFontSpec down;
  down.SetFont(dc, "Arial", 10, 400, false, false, false, 0, -90);
  EXPECT_EQ(down.Template().lfEscapement, -900);

  TFontSpec longName;
  longName.SetFont(dc, "A face name that runs on well beyond thirty-one characters", 10, 400,
                   false, false, false, 0, 0);
  // lfFaceName has room for 32 characters with the closing null, so a longer name is cut to 31.
  EXPECT_EQ(std::strlen(longName.Template().lfFaceName), 31u);
  EXPECT_EQ(std::string(longName.Template().lfFaceName), "A face name that runs on well b");
  DeleteDC(dc);
}

TEST(FontDescription, SelectAndRestorePutThePreviousFontAndColourBack) {
  HDC dc = Device(300, MM_TWIPS);
  LOGFONT lf;
  // A font of the test's own is selected first, so that a Restore that fell back to the stock font
  // would be noticed.
  HFONT before = CreateFontIndirect(lf);
  HFONT stock = SelectObject(dc, before);
  SetTextColor(dc, RGB(1, 2, 3));
  {
    TFontSpec font;
    font.SetFont(dc, "Arial", 12, 400, false, false, false, RGB(200, 0, 0), 0);
    font.Select(dc);
    EXPECT_EQ(GetTextColor(dc), RGB(200, 0, 0));
    EXPECT_FALSE(DeleteObject(font.Font()));  // selected: it stays
    font.Restore(dc);
    EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));
    // SelectObject returns the font that was selected until now, so getting the same handle back
    // proves that Restore had already put it there.
    EXPECT_EQ(SelectObject(dc, before), before);  // the one from before is selected again
  }  // the object deletes its font, no longer selected
  // The stock font goes back in first, since a font still selected in a context cannot be deleted.
  SelectObject(dc, stock);
  DeleteObject(before);
  DeleteDC(dc);
}

TEST(FontDescription, RealizingAgainDeletesTheFontMadeBefore) {
  HDC dc = Device(300, MM_TWIPS);
  TFontSpec font;
  font.SetFont(dc, "Arial", 12, 400, false, false, false, 0, 0);
  HFONT first = font.Font();
  // Nothing about the font has changed, yet Realize makes a new one and must not leak the first.
  font.Realize(dc);
  ASSERT_NE(font.Font(), nullptr);
  // The first font is gone (its handle may have been taken again by the new one).
  if (font.Font() != first) {
    EXPECT_FALSE(DeleteObject(first));
  }
  LOGFONT made;
  EXPECT_TRUE(GetObject(font.Font(), made));
  DeleteDC(dc);
}

TEST(FontDescription, PageHeightInchesIsThePrintableHeight) {
  HDC dc = Device(300, MM_TWIPS);  // Letter less a quarter inch all round: 10.5 inches
  // The 10.5 printable inches are 266.7 mm, which the device gives as whole millimetres: 267 /
  // 25.4 = 10.51 inches.
  EXPECT_NEAR(PageHeightInches(dc), 267 / 25.4, 1e-9);
  DeleteDC(dc);
}

// Gives each test a scratch settings file and a 300 dpi context in twips, where a realized height
// is 20 times the points.
class FontDescriptionSettings : public ::testing::Test {
 protected:
  FontDescriptionSettings() { dc_ = Device(300, MM_TWIPS); }
  ~FontDescriptionSettings() override { DeleteDC(dc_); }
  void SetContents(const std::string& text) { settings_.SetContents(text); }
  std::string Contents() { return settings_.Contents(); }
  ScratchSettings settings_{"fontspec"};
  HDC dc_;
};

TEST_F(FontDescriptionSettings, AMissingSectionGivesTheDefaults) {
  TFontSpec font;
  // The rotation comes from the caller and not from the settings: 90 degrees give the escapement
  // of 900 below.
  font.LoadFromIni(dc_, kEnvelopeFont, 90);
  EXPECT_STREQ(font.Template().lfFaceName, "Times New Roman");
  EXPECT_EQ(font.Template().lfHeight, -20);
  EXPECT_EQ(font.Template().lfWeight, 400);
  EXPECT_EQ(font.Template().lfItalic, 0);
  EXPECT_EQ(font.Template().lfUnderline, 0);
  EXPECT_EQ(font.Template().lfStrikeOut, 0);
  EXPECT_EQ(font.Template().lfEscapement, 900);
  EXPECT_EQ(font.Points(), 12);
  EXPECT_EQ(font.Color(), 0u);
  EXPECT_EQ(font.Used().lfHeight, -240);  // from the points, not the template
}

TEST_F(FontDescriptionSettings, SavingRightAfterLoadingWritesTheSameValues) {
  // Height and points disagree on purpose. The realized font follows the 20 points, 20 * 20 = 400,
  // while the template has to keep -27; recomputing it on loading would make the save write
  // another FontHeight.
  SetContents(
      "[EnvelopeFont]\r\nFontName=Arial\r\nFontHeight=-27\r\nFontWeight=700\r\nFontItalic=1\r\n"
      "FontUnderline=0\r\nFontStrikeout=1\r\nFontPoints=20\r\nFontColor=8388608\r\n");
  TFontSpec font;
  font.LoadFromIni(dc_, kEnvelopeFont, 0);
  EXPECT_EQ(font.Used().lfHeight, -400);
  EXPECT_EQ(font.Template().lfHeight, -27);
  const std::string before = Contents();
  // With the file gone, each line found afterwards must have been written by SaveToIni and cannot
  // be left over from the text above.
  fs::remove(IniFileName());
  font.SaveToIni(kEnvelopeFont);
  const std::string after = Contents();
  for (const char* line : {"FontName=Arial", "FontHeight=-27", "FontWeight=700", "FontItalic=1",
                           "FontUnderline=0", "FontStrikeout=1", "FontPoints=20", "FontColor=8388608"})
    EXPECT_NE(after.find(line), std::string::npos) << line << " in " << after;
}

TEST_F(FontDescriptionSettings, NumbersAreCutToTheirFields) {
  // Numbers too large for their field lose the high bits instead of being refused: 257 - 256 = 1
  // and 70000 - 65536 = 4464. Text that is no number gives the default for that key only.
  SetContents("[EnvelopeFont]\r\nFontItalic=257\r\nFontHeight=junk\r\nFontWeight=70000\r\n");
  TFontSpec font;
  font.LoadFromIni(dc_, kEnvelopeFont, 0);
  EXPECT_EQ(font.Template().lfItalic, 1);      // the low byte of 257
  EXPECT_EQ(font.Template().lfHeight, -20);    // not a number: the default
  EXPECT_EQ(font.Template().lfWeight, 4464);   // 70000 cut to 16 bits
}

}  // namespace
