/*
 * Checks texts that are loaded and formatted by string id, and the message boxes that show such
 * texts. Three extra strings are registered while the globals are initialised, which gives the
 * tests a text of 300 characters and formats of their own. The box tests set the application name
 * first, since it becomes the caption, and then read the boxes back from a recorder.
 */
#include "foundation/MessageBoxes.h"
#include "foundation/ResText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/ApplicationName.h"
#include "platform/MessageBoxRecorder.h"
#include "platform/StringTable.h"

namespace {

using namespace platform;

// Texts for these tests only, at ids the program does not use.
const std::string kLong(300, 'L');
// The entries point into kLong, so kLong must be defined above them. The second number is the
// text's length: "[%s][%s]" has 8 characters.
const StringResource kTestStrings[] = {
    {60001, 300, kLong.c_str()},
    {60002, 8, "[%s][%s]"},
    {60003, 7, "%s = %x"},
};
const bool kRegistered = (RegisterStringTable(kTestStrings, 3), true);

TEST(ResText, LoadsByIdAndCutsTo255) {
  EXPECT_EQ(LoadResStr(33).view(), "Options");
  EXPECT_EQ(LoadResStr(1).view(), "");
  EXPECT_EQ(LoadResStr(60001).size(), 255u);
  char buf[300];
  LoadResText(60001, buf, sizeof buf);
  EXPECT_EQ(std::strlen(buf), 255u);
  LoadResText(43, buf);
  EXPECT_STREQ(buf, "DateFormat");
  // The junk shows that an id without text empties the buffer and does not leave it as it was.
  std::strcpy(buf, "junk");
  LoadResText(2, buf);
  EXPECT_STREQ(buf, "");
  char small[4];
  // Four bytes hold three characters and the closing null.
  LoadResText(43, small);
  EXPECT_STREQ(small, "Dat");
}

TEST(ResText, Formats) {
  char dest[256];
  FormatResInt(144, dest, 0);
  EXPECT_STREQ(dest, "of DOS error 0");
  FormatResInt(144, dest, -3);
  EXPECT_STREQ(dest, "of DOS error -3");
  FormatRes2(129, dest, "A.VDB", "the file was not found");
  EXPECT_STREQ(dest, "Error opening file \"A.VDB\" because the file was not found.");
  // 6699 is 0x1a2b, and the format shows it in hexadecimal.
  FormatResStrInt(133, dest, "Dialvex", 6699);
  EXPECT_STREQ(dest, "Internal Dialvex error G1a2b.  Please report to Morvane Software.");
  // The number is formatted as 16 bits, so -1 gives ffff and not eight digits.
  FormatResStrInt(60003, dest, "x", -1);
  EXPECT_STREQ(dest, "x = ffff");
  // The second %s has no argument and becomes empty.
  FormatRes(60002, dest, "one");
  EXPECT_STREQ(dest, "[one][]");
  FormatRes(1, dest, "nothing");  // no format: empty result
  EXPECT_STREQ(dest, "");
}

TEST(ResText, ArgumentsAreCutTo255AndTheResultToTheBuffer) {
  std::string arg(400, 'a');
  char dest[600];
  FormatRes2(60002, dest, arg, arg);
  EXPECT_EQ(std::strlen(dest), 4u + 2 * 255u);  // the whole result, each argument cut
  char small[10];
  FormatRes2(129, small, "A.VDB", "reason");
  EXPECT_STREQ(small, "Error ope");
}

TEST(MessageBoxes, AppMessageBoxPassesFlagsAndAnswer) {
  SetApplicationName("Dialvex");
  MessageBoxRecorder boxes;
  boxes.Answer(IDNO);
  auto owner = reinterpret_cast<HWND>(0x10);
  EXPECT_EQ(AppMessageBox(owner, "Save?", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  const RecordedBox& box = boxes.Boxes()[0];
  EXPECT_EQ(box.owner, owner);
  EXPECT_EQ(box.text, "Save?");
  EXPECT_EQ(box.caption, "Dialvex");
  // MB_YESNOCANCEL is 3 and MB_ICONQUESTION is 0x20, together 0x23.
  EXPECT_EQ(box.flags, 0x23u);
  EXPECT_TRUE(boxes.Beeps().empty());
}

TEST(MessageBoxes, ReportErrorShowsTheVersionMessage) {
  SetApplicationName("Dialvex");
  MessageBoxRecorder boxes;
  ReportError(nullptr, 1, "TDate");
  ReportError(nullptr, 2, "TDate");  // no other code has a message
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  const RecordedBox& box = boxes.Boxes()[0];
  EXPECT_EQ(box.text, "Illegal TDate version.");
  EXPECT_EQ(box.caption, "Dialvex");
  EXPECT_EQ(box.flags, MB_OK | MB_ICONSTOP);
  EXPECT_EQ(box.owner, nullptr);
}

}  // namespace
