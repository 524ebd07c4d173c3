/*
 * Drives the font dialog of TFontSpec through a ModalScript, whose handler for the native "font"
 * dialog reads the request's fields and answers in place of a user. One test accepts with changed
 * fields and follows them into the template, the color and the realized font; the other cancels
 * and checks that handle, points, color and face stay as they were. Both call SetFont first,
 * because the dialog opens with the font's current values.
 */
#include <gtest/gtest.h>

#include "appframe/FontDescription.h"
#include "platform/ChooseFont.h"
#include "platform/Gdi.h"
#include "platform/GuiHarness.h"
#include "platform/MessageBox.h"

namespace {

using namespace platform;

TEST(FontDescriptionDialog, TakesTheChoiceWithWholePointsAndMakesTheFontAnew) {
  HDC screen = GetDC(nullptr);
  TFontSpec font;
  font.SetFont(screen, "Arial", 12, 400, false, false, false, 0, 0);
  HFONT before = font.Font();
  platform::testing::ModalScript script;
  std::map<std::string, std::string> asked;
  script.OnNative("font", [&](internal::NativeDialogRequest& r) {
    asked = r.Fields;
    r.Fields["face"] = "Times New Roman";
    // Points travel in tenths here: 12 points go in as 120, and 105 comes back for 10.5.
    r.Fields["points"] = "105";
    r.Fields["weight"] = "700";
    r.Fields["italic"] = "1";
    r.Fields["color"] = std::to_string(RGB(0, 128, 0));
    return IDOK;
  });
  ASSERT_TRUE(font.ChooseFontDlg(nullptr, screen, CF_TTONLY));
  EXPECT_TRUE(script.AllMet());
  EXPECT_EQ(asked["face"], "Arial");
  EXPECT_EQ(asked["points"], "120");
  EXPECT_EQ(asked["effects"], "1");
  EXPECT_EQ(font.Points(), 10);  // 10.5 points keep 10
  EXPECT_STREQ(font.Template().lfFaceName, "Times New Roman");
  EXPECT_EQ(font.Template().lfWeight, 700);
  EXPECT_EQ(font.Template().lfItalic, 1);
  // The template keeps the half point while the realized font is made from the whole 10 points, so
  // the heights can differ: at 96 dpi they are -14 and -13.
  EXPECT_EQ(font.Template().lfHeight, -MulDiv(105, GetDeviceCaps(screen, LOGPIXELSY), 720));
  EXPECT_EQ(font.Color(), RGB(0, 128, 0));
  EXPECT_EQ(font.Used().lfHeight, -MulDiv(10, GetDeviceCaps(screen, LOGPIXELSY), 72));
  // The new font may have been given the old handle value, and then this DeleteObject would hit
  // the live font.
  if (font.Font() != before) {
    EXPECT_FALSE(DeleteObject(before));  // the old font went
  }
  ReleaseDC(nullptr, screen);
}

TEST(FontDescriptionDialog, CancelKeepsTheFont) {
  HDC screen = GetDC(nullptr);
  TFontSpec font;
  font.SetFont(screen, "Arial", 12, 400, false, false, false, RGB(1, 2, 3), 0);
  HFONT before = font.Font();
  platform::testing::ModalScript script;
  script.OnNative("font", [](internal::NativeDialogRequest&) { return IDCANCEL; });
  EXPECT_FALSE(font.ChooseFontDlg(nullptr, screen, 0));
  EXPECT_EQ(font.Font(), before);
  EXPECT_EQ(font.Points(), 12);
  EXPECT_EQ(font.Color(), RGB(1, 2, 3));
  EXPECT_STREQ(font.Template().lfFaceName, "Arial");
  ReleaseDC(nullptr, screen);
}

}  // namespace
