// The toolkit's message box that the layer installs, shown for real: each
// set of buttons and each icon the flags ask for, the button that has the
// focus, and the keys a user answers it with (a button's letter without
// Alt, Enter, Escape) sent through the X server.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/GuiHarness.h"
#include "platform/MessageBox.h"
#include "platform/VirtualKeys.h"

namespace platform {
namespace {

using namespace platform::testing;

struct BoxCase {
  const char* name;  // of its picture
  unsigned flags;
  const char* icon;
  std::vector<std::string> buttons;
  const char* focused;
  std::vector<int> keys;  // pressed in order; the last one ends the box
  int answer;
};

const BoxCase kCases[] = {
    {"stop", MB_OK | MB_ICONSTOP, "error", {"OK"}, "OK", {VK_RETURN}, IDOK},
    {"stop-escape", MB_OK | MB_ICONSTOP, "error", {"OK"}, "OK", {VK_ESCAPE}, IDOK},
    {"question", MB_YESNO | MB_ICONQUESTION, "question", {"&Yes", "&No"}, "&Yes", {'N'}, IDNO},
    // Escape does nothing where there is no Cancel.
    {"question-escape", MB_YESNO | MB_ICONQUESTION, "question", {"&Yes", "&No"}, "&Yes", {VK_ESCAPE, 'Y'}, IDYES},
    {"save-question", MB_YESNOCANCEL | MB_ICONQUESTION, "question", {"&Yes", "&No", "Cancel"}, "&Yes", {'Y'},
     IDYES},
    {"second-default", MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2, "question", {"&Yes", "&No", "Cancel"},
     "&No", {VK_RETURN}, IDNO},
    {"warning", MB_OKCANCEL | MB_ICONEXCLAMATION, "warning", {"OK", "Cancel"}, "OK", {VK_ESCAPE}, IDCANCEL},
    {"retry", MB_RETRYCANCEL | MB_ICONEXCLAMATION, "warning", {"&Retry", "Cancel"}, "&Retry", {'R'}, IDRETRY},
    {"information", MB_ABORTRETRYIGNORE | MB_ICONINFORMATION | MB_DEFBUTTON3, "information",
     {"&Abort", "&Retry", "&Ignore"}, "&Ignore", {'A'}, IDABORT},
    {"no-icon", MB_OKCANCEL, "", {"OK", "Cancel"}, "OK", {VK_RETURN}, IDOK},
};

TEST(ToolkitMessageBox, ShowsItsIconAndButtonsAndTakesTheUsersKeys) {
  for (const BoxCase& c : kCases) {
    SCOPED_TRACE(c.name);
    bool shown = false;
    RealMessageBoxes real([&](const ShownBox& box) {
      shown = true;
      EXPECT_EQ(box.Caption, "Dialvex");
      EXPECT_EQ(box.Text, "File \"A.VDB\" has changed.  Save file?");
      EXPECT_EQ(box.Icon, c.icon);
      EXPECT_EQ(box.IconShown, *c.icon != '\0');
      EXPECT_EQ(box.Buttons, c.buttons);
      EXPECT_EQ(box.Focused, c.focused);
      EXPECT_TRUE(RenderShownBoxToPng(OutputDir() + "/message-box-" + c.name + ".png"));
      for (int key : c.keys) PressKeyNatively(key);
    });
    EXPECT_EQ(MessageBox(nullptr, "File \"A.VDB\" has changed.  Save file?", "Dialvex", c.flags), c.answer);
    EXPECT_TRUE(shown);
  }
}

TEST(ToolkitMessageBox, ALongTextWrapsAndAClickAnswers) {
  const std::string text =
      "Error opening file \"/home/someone/Documents/Phone books/Family and friends 2027.VDB\" because file "
      "access was denied.  The file may be marked read-only.";
  RealMessageBoxes real([&](const ShownBox& box) {
    EXPECT_EQ(box.Text, text);
    EXPECT_TRUE(RenderShownBoxToPng(OutputDir() + "/message-box-long.png"));
    ShownBoxPress("OK");
  });
  EXPECT_EQ(MessageBox(nullptr, text, "Dialvex", MB_OK | MB_ICONSTOP), IDOK);
}

}  // namespace
}  // namespace platform
