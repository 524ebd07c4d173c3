// The drawing layer's toolkit parts, for real under the X server: the font
// dialog, the abort dialog and the toolkit font behind WM_SETFONT.
#include <gtest/gtest.h>
#include <wx/fontdlg.h>
#include <wx/modalhook.h>
#include <wx/window.h>

#include <filesystem>
#include <cstring>
#include <functional>

#include "platform/ChooseFont.h"
#include "platform/Dialog.h"
#include "platform/WindowApi.h"
#include "platform/Gdi.h"
#include "platform/GuiHarness.h"
#include "platform/MessageBox.h"
#include "platform/Messages.h"
#include "platform/Printer.h"

namespace platform::internal {
// Declared by hand here; name, namespace and parameter type must match the definition or the tests
// fail to link.
const wxFont* ResolveFont(WPARAM font);
}

namespace {

using namespace platform;
namespace fs = std::filesystem;

// Answers the toolkit's own modal dialogs as they open, without showing
// them: Act sees the dialog and gives the id ShowModal returns.
class ToolkitDialogAnswer : public wxModalDialogHook {
 public:
  // The hook acts for exactly the life of this object: dialogs opened before construction or after
  // destruction are not answered by it.
  explicit ToolkitDialogAnswer(std::function<int(wxDialog*)> act) : act_(std::move(act)) { Register(); }
  ~ToolkitDialogAnswer() override { Unregister(); }
  // Counts the dialogs caught, whatever Act answered, so a test can prove that exactly one was
  // opened.
  int shown = 0;

 protected:
  // wxWidgets calls this before a modal dialog appears. Any result but wxID_NONE becomes the
  // result of ShowModal and the dialog stays hidden, so Act must not return wxID_NONE.
  int Enter(wxDialog* dialog) override {
    ++shown;
    return act_(dialog);
  }
  void Exit(wxDialog*) override {}

 private:
  std::function<int(wxDialog*)> act_;
};

// A negative height is the em in pixels: on a 96-dpi screen 16 * 72 / 96 gives 12 points.
LOGFONT Arial12() {
  LOGFONT lf;
  lf.lfHeight = -16;
  lf.lfWeight = FW_NORMAL;
  std::strcpy(lf.lfFaceName, "Arial");
  return lf;
}

TEST(FontDialog, StartsFromTheLogicalFontAndGivesBackTheChoice) {
  HDC screen = GetDC(nullptr);
  LOGFONT lf = Arial12();
  wxFont initial;
  ToolkitDialogAnswer answer([&](wxDialog* d) {
    auto* dialog = dynamic_cast<wxFontDialog*>(d);
    // If another kind of dialog opens, the cancel makes ChooseFont fail and stops the test at its
    // ASSERT_TRUE.
    if (dialog == nullptr) return static_cast<int>(wxID_CANCEL);
    initial = dialog->GetFontData().GetInitialFont();
    // A half point shows that fractions survive: 10.5 points must come back as 105 in iPointSize.
    wxFont chosen(wxFontInfo(10.5).FaceName("Liberation Serif").Bold().Italic().Underlined());
    dialog->GetFontData().SetChosenFont(chosen);
    dialog->GetFontData().SetColour(wxColour(0, 0, 128));
    return static_cast<int>(wxID_OK);
  });
  CHOOSEFONT cf;
  cf.hDC = screen;
  cf.lpLogFont = &lf;
  // Tenths of a point, so 120 is the 12.0 expected of the initial font.
  cf.iPointSize = 120;
  cf.Flags = CF_SCREENFONTS | CF_PRINTERFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS | CF_ANSIONLY | CF_TTONLY;
  cf.rgbColors = RGB(200, 0, 0);
  ASSERT_TRUE(ChooseFont(cf));
  EXPECT_EQ(answer.shown, 1);
  EXPECT_EQ(initial.GetFaceName(), "Arial");
  EXPECT_DOUBLE_EQ(initial.GetFractionalPointSize(), 12.0);
  EXPECT_EQ(cf.iPointSize, 105);
  EXPECT_STREQ(lf.lfFaceName, "Liberation Serif");
  // On a 96-dpi screen 105 * 96 / 720 is 14, so the height comes back as -14.
  EXPECT_EQ(lf.lfHeight, -MulDiv(105, GetDeviceCaps(screen, LOGPIXELSY), 720));
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_EQ(lf.lfItalic, 1);
  EXPECT_EQ(lf.lfUnderline, 1);
  EXPECT_EQ(lf.lfStrikeOut, 0);
  // The navy set in the dialog replaces the red passed in; the test asks for this with CF_EFFECTS.
  EXPECT_EQ(cf.rgbColors, RGB(0, 0, 128));
  ReleaseDC(nullptr, screen);
}

TEST(FontDialog, CancelChangesNothing) {
  ToolkitDialogAnswer answer([](wxDialog*) { return static_cast<int>(wxID_CANCEL); });
  LOGFONT lf = Arial12();
  CHOOSEFONT cf;
  cf.lpLogFont = &lf;
  cf.iPointSize = 120;
  cf.Flags = CF_INITTOLOGFONTSTRUCT | CF_EFFECTS;
  EXPECT_FALSE(ChooseFont(cf));
  EXPECT_EQ(answer.shown, 1);
  EXPECT_STREQ(lf.lfFaceName, "Arial");
  EXPECT_EQ(lf.lfHeight, -16);
  EXPECT_EQ(cf.iPointSize, 120);
}

// Presses Cancel in the abort dialog while its page prints.
class CancellingPrintout : public TPrintout {
 public:
  explicit CancellingPrintout(int cancelOnPage) : TPrintout("Birthdays"), cancelOn_(cancelOnPage) {}
  // Five pages are announced but the job is cancelled on the second, so pages 3 to 5 must stay
  // undrawn. Returning false keeps the print dialog out of the run.
  bool GetDialogInfo(int& pages) override {
    pages = 5;
    return false;
  }
  void PrintPage(int page, RECT&, unsigned) override {
    printed.push_back(page);
    wxWindow* abort = wxWindow::FindWindowByName("PrintAbortDialog");
    // Latched, because the dialog need be seen on one page only and is gone by the time the test
    // looks.
    abortShown = abortShown || (abort != nullptr && abort->IsShown());
    if (page == cancelOn_ && abort != nullptr) {
      wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
      // ProcessEvent runs the handler before it returns, so the cancel is already known when
      // PrintPage ends.
      abort->GetEventHandler()->ProcessEvent(click);
    }
  }
  std::vector<int> printed;
  bool abortShown = false;

 private:
  int cancelOn_;
};

TEST(AbortDialog, ShowsWhilePagesPrintAndItsCancelStopsTheJob) {
  const fs::path pdf = fs::path(platform::testing::OutputDir()) / "aborted.pdf";
  platform::testing::ModalScript script;
  // The expected box must be scripted before Print runs, since it opens inside that call.
  script.OnMessageBox("'Birthdays' not printed. Printing was cancelled.", IDOK);
  TPrinter printer;
  printer.SetDestination(PrintDestination::PdfFile, pdf.string());
  CancellingPrintout printout(2);
  EXPECT_FALSE(printer.Print(nullptr, printout));
  EXPECT_EQ(printer.LastOutcome(), PrintOutcome::Aborted);
  // Page 2 is in the list because it is logged before the click; page 3 is never asked for.
  EXPECT_EQ(printout.printed, (std::vector<int>{1, 2}));
  EXPECT_FALSE(fs::exists(pdf));  // no file of the pages drawn so far
  EXPECT_TRUE(printout.abortShown);
  ASSERT_EQ(script.Boxes().size(), 1u);
  EXPECT_EQ(script.Boxes()[0].Caption, "Print Error");
  EXPECT_EQ(script.Boxes()[0].Flags, MB_OK | MB_ICONSTOP);
  // wxWidgets destroys top-level windows with a delay, so pending messages are run before the
  // dialog is looked up.
  platform::testing::PumpMessages();
  EXPECT_EQ(wxWindow::FindWindowByName("PrintAbortDialog"), nullptr);  // gone after the job
}

TEST(ToolkitFont, AFontHandleGivesTheControlsFont) {
  LOGFONT lf = Arial12();
  lf.lfWeight = FW_BOLD;
  HFONT font = CreateFontIndirect(lf);
  // The handle travels as a WPARAM, the way WM_SETFONT carries it.
  const wxFont* toolkit = internal::ResolveFont(reinterpret_cast<WPARAM>(font));
  ASSERT_NE(toolkit, nullptr);
  EXPECT_EQ(toolkit->GetFaceName(), "Arial");
  // The 16-pixel em is turned into points: 12 at 96 dpi.
  EXPECT_NEAR(toolkit->GetFractionalPointSize(), 16 * 72.0 / GetDeviceCaps(GetDC(nullptr), LOGPIXELSY), 0.01);
  EXPECT_EQ(toolkit->GetWeight(), wxFONTWEIGHT_BOLD);
  EXPECT_EQ(internal::ResolveFont(reinterpret_cast<WPARAM>(font)), toolkit);  // made once
  DeleteObject(font);
  // Deleting the handle also ends the lookup, so a dead handle gives null and not the font made
  // earlier.
  EXPECT_EQ(internal::ResolveFont(reinterpret_cast<WPARAM>(font)), nullptr);
}

TEST(ToolkitFont, AControlAnswersTheFontItWasGivenOrTheOneItShows) {
  TDialog dialog(nullptr, "FONTHOST");
  ASSERT_TRUE(dialog.Create());
  const HWND edit = GetDlgItem(dialog.HWindow(), 101);
  // No WM_SETFONT has been sent yet, so this handle has to be made from the font the control
  // shows.
  auto shown = reinterpret_cast<HFONT>(SendMessage(edit, WM_GETFONT, 0, 0));
  LOGFONT lf;
  ASSERT_TRUE(GetObject(shown, lf));
  EXPECT_EQ(FaceName(lf), "Liberation Sans");  // the template's Helv
  // Eight points at 96 dpi are 10.67 pixels, which MulDiv rounds to 11.
  EXPECT_EQ(lf.lfHeight, -MulDiv(8, GetDeviceCaps(GetDC(nullptr), LOGPIXELSY), 72));
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessage(edit, WM_GETFONT, 0, 0)), shown);  // made once

  LOGFONT bold = Arial12();
  bold.lfWeight = FW_BOLD;
  HFONT given = CreateFontIndirect(bold);
  SendMessage(edit, WM_SETFONT, reinterpret_cast<WPARAM>(given), 1);
  // The very handle that was given comes back, not a copy with equal attributes.
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessage(edit, WM_GETFONT, 0, 0)), given);
  // Once the caller deletes it, the control answers for the font it shows.
  DeleteObject(given);
  auto after = reinterpret_cast<HFONT>(SendMessage(edit, WM_GETFONT, 0, 0));
  // GetObject must succeed, so the answer is a live handle, and face and weight still match the
  // deleted font.
  ASSERT_TRUE(GetObject(after, lf));
  EXPECT_EQ(FaceName(lf), "Arial");
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  DestroyWindow(dialog.HWindow());
}

}  // namespace
