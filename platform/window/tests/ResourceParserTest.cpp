// The resource text format: what it reads and the exact error for each kind
// of bad line.
#include <gtest/gtest.h>

#include "platform/Resources.h"
#include "platform/Styles.h"
#include "platform/VirtualKeys.h"

namespace platform {
namespace {

// The strings pass through two layers of escapes: the compiler turns \\\" into \", which the
// parser then reads as a plain quote, so the caption ends as Date "Entry".
TEST(ResourceParser, ReadsADialogWithControlsInOrder) {
  TResourceSet set;
  const char* text =
      "# comment\n"
      "dialog 6080\n"
      "  caption \"Date \\\"Entry\\\"\"\n"
      "  class \"bordlg\"\n"
      "  position CW_USEDEFAULT 18\n"
      "  size 150 118\n"
      "  font 8 \"Helv\"\n"
      "  style WS_POPUP | WS_CAPTION | 0x80\n"
      "  control button 1 \"OK\" 115 5 25 16 WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON\n"
      "  control listbox 6081 \"\" 5 23 89 51 WS_CHILD LBS_NOTIFY LBS_MULTICOLUMN\n"
      "  control static -1 \"caf\xC3\xA9\\nbar\" 8 2 81 8 WS_CHILD\n"
      "end\n";
  // An empty result means success. The checks up to the size are ASSERTs because indexing an empty
  // vector below would be undefined.
  ASSERT_EQ(ParseResources(text, "t.res", set), "");
  ASSERT_EQ(set.Dialogs.size(), 1u);
  const TDialogTemplate& d = set.Dialogs[0];
  EXPECT_EQ(d.Name, "6080");
  EXPECT_EQ(d.Caption, "Date \"Entry\"");
  EXPECT_EQ(d.ClassName, "bordlg");
  // A position may be given by this name in place of a number.
  EXPECT_EQ(d.X, CW_USEDEFAULT);
  EXPECT_EQ(d.Y, 18);
  EXPECT_EQ(d.Cx, 150);
  EXPECT_EQ(d.Cy, 118);
  EXPECT_EQ(d.FontPoints, 8);
  EXPECT_EQ(d.FontFace, "Helv");
  // Names and hex numbers mix in one style list: the 0x80 of the text is compared here as
  // DS_MODALFRAME.
  EXPECT_EQ(d.Style, WS_POPUP | WS_CAPTION | DS_MODALFRAME);
  ASSERT_EQ(d.Controls.size(), 3u);
  EXPECT_EQ(d.Controls[0].ClassName, "button");
  EXPECT_EQ(d.Controls[0].Id, 1);
  EXPECT_EQ(d.Controls[0].Style, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON);
  // This control's styles are separated by spaces alone, those of the button by |; both forms are
  // combined with OR.
  EXPECT_EQ(d.Controls[1].Style, WS_CHILD | LBS_NOTIFY | LBS_MULTICOLUMN);
  EXPECT_EQ(d.Controls[1].Cx, 89);
  // Texts are UTF-8 in the file and Windows-1252 inside; \n is CR LF.
  EXPECT_EQ(d.Controls[2].Text, "caf\xE9\r\nbar");
  EXPECT_EQ(d.Controls[2].Id, -1);
}

// A popup nests its own items and needs its own end, so the first end closes "&File" and the
// second the menu.
TEST(ResourceParser, ReadsMenusAndAccelerators) {
  TResourceSet set;
  const char* text =
      "menu 100\n"
      "  popup \"&File\"\n"
      "    item \"&New\\tCtrl+N\" 24329\n"
      "    separator\n"
      "    item \"&Save\" 24333 grayed checked\n"
      "  end\n"
      "end\n"
      "accelerators 16000\n"
      "  VK_F1 9999\n"
      "  \"n\" 24329 ctrl\n"
      "  VK_F4 24340 alt shift\n"
      "end\n";
  ASSERT_EQ(ParseResources(text, "m.res", set), "");
  ASSERT_EQ(set.Menus.size(), 1u);
  // at() throws on an empty list, so a missing popup fails the test instead of reading past the
  // end.
  const TMenuItemTemplate& file = set.Menus[0].Items.at(0);
  EXPECT_EQ(file.Flags, MF_POPUP);
  ASSERT_EQ(file.Items.size(), 3u);
  EXPECT_EQ(file.Items[0].Text, "&New\tCtrl+N");
  EXPECT_EQ(file.Items[0].Id, 24329);
  EXPECT_EQ(file.Items[1].Flags, MF_SEPARATOR);
  EXPECT_EQ(file.Items[2].Flags, MF_GRAYED | MF_CHECKED);
  ASSERT_EQ(set.Accelerators.at(0).Entries.size(), 3u);
  const auto& e = set.Accelerators[0].Entries;
  EXPECT_EQ(e[0].Key, VK_F1);
  // The text has a lower-case "n"; the key is stored as 'N', which is also the virtual key code of
  // that letter.
  EXPECT_EQ(e[1].Key, 'N');
  EXPECT_TRUE(e[1].Control);
  EXPECT_TRUE(e[2].Alt && e[2].Shift && !e[2].Control);
  EXPECT_EQ(e[2].Command, 24340);
}

TEST(ResourceParser, ReportsTheFirstErrorWithFileAndLine) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"window 1\n", "x.res:1: expected dialog, menu, accelerators or icon"},
      {"icon 1\nend\n", "x.res:2: icon without picture"},
      {"icon 1\n  xpm\nend\n", "x.res:2: expected a quoted line of the picture"},
      {"dialog 1\n  size 10\nend\n", "x.res:2: expected a number"},
      {"dialog 1\n  caption Hello\nend\n", "x.res:2: expected a quoted text"},
      {"dialog 1\n  caption \"open\nend\n", "x.res:2: unterminated text"},
      {"dialog 1\n  style WS_FANCY\nend\n", "x.res:2: unknown style 'WS_FANCY'"},
      {"dialog 1\n  colour red\nend\n", "x.res:2: unknown dialog line 'colour'"},
      {"dialog 1\n  control edit 5 \"\" 1 2 3\nend\n", "x.res:2: expected a number"},
      {"dialog 1\n  size 1 2\n", "x.res:2: dialog without end"},
      {"menu 1\n  item \"A\" 5 bold\nend\n", "x.res:2: unknown menu flag 'bold'"},
      {"menu 1\n  popup \"A\"\n  end\n", "x.res:3: menu without end"},
      {"accelerators 1\n  VK_NOPE 5\nend\n", "x.res:2: unknown key 'VK_NOPE'"},
      {"accelerators 1\n  \"N\" 5 meta\nend\n", "x.res:2: unknown modifier 'meta'"},
  };
  for (const Case& c : cases) {
    // A fresh set for each case, so nothing parsed before an error carries over to the next text.
    TResourceSet set;
    // The text is printed on failure because all cases fail at this same line.
    EXPECT_EQ(ParseResources(c.text, "x.res", set), c.error) << c.text;
  }
}

}  // namespace
}  // namespace platform
