// The hourglass, the keyboard state, help, starting programs, file dialogs.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "platform/Cursor.h"
#include "platform/Dialog.h"
#include "platform/FileDialogs.h"
#include "platform/GuiHarness.h"
#include "platform/Help.h"
#include "platform/Keyboard.h"
#include "platform/MessageBox.h"
#include "platform/Program.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowApi.h"

namespace platform {
namespace {

using namespace platform::testing;
namespace fs = std::filesystem;

// Follows one cursor through a chain of calls, each expectation resting on the call before it.
TEST(Cursor, SetCursorReturnsTheOneShownBefore) {
  HCURSOR wait = LoadCursor(nullptr, IDC_WAIT);
  HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
  ASSERT_NE(wait, nullptr);
  EXPECT_EQ(LoadCursor(nullptr, IDC_WAIT), wait);  // the same system cursor each time
  EXPECT_EQ(LoadCursor(nullptr, 4711), nullptr);
  // Expects the arrow at the start, so a test that runs earlier in the same process must not leave
  // another cursor set.
  EXPECT_EQ(SetCursor(wait), arrow);
  EXPECT_EQ(GetCursor(), wait);
  EXPECT_EQ(SetCursor(wait), wait);
  // Null does not leave the cursor empty: it returns the hourglass as the previous one, and the
  // arrow is current again.
  EXPECT_EQ(SetCursor(nullptr), wait);
  EXPECT_EQ(GetCursor(), arrow);
}

// The state is a signed number, so a set high bit shows as a negative value, and a key that is up
// gives zero or more.
TEST(Keyboard, KeyStateHasTheHighBitWhileDown) {
  SetKeyDown(VK_F1, true);
  EXPECT_LT(GetKeyState(VK_F1), 0);
  // The key is released again so that later tests do not find it held down.
  SetKeyDown(VK_F1, false);
  EXPECT_GE(GetKeyState(VK_F1), 0);
  EXPECT_GE(GetKeyState(VK_F7), 0);  // no key is down on the test's X server
}

// The help directory and the viewer outlive a single test, so TearDown closes the viewer, resets
// the directory and pumps the messages still waiting before the next test starts.
class HelpTest : public ::testing::Test {
 protected:
  void SetUp() override { SetHelpDirectory(DIALVEX_TEST_DATA "/help"); }
  void TearDown() override {
    // Sent after each test, even one that opened no viewer or has already closed it.
    WinHelp(nullptr, "TESTHELP.HLP", HELP_QUIT, 0);
    SetHelpDirectory("");
    PumpMessages();
  }
};

// The upper-case .HLP name leads to a lower-case .hhp file; a name without a book gives an empty
// string.
TEST_F(HelpTest, TheHelpFileNameFindsItsBookInAnyCase) {
  EXPECT_EQ(fs::path(FindHelpBook("TESTHELP.HLP")).filename(), "testhelp.hhp");
  EXPECT_EQ(FindHelpBook("NOSUCH.HLP"), "");
}

// The steps share one viewer and build on each other: two known contexts, an unknown one, the
// index, a macro, then quit.
TEST_F(HelpTest, EachCallShowsItsPart) {
  TDialog owner(nullptr, 101);
  ASSERT_TRUE(owner.Create());
  EXPECT_TRUE(WinHelp(owner.HWindow(), "TESTHELP.HLP", HELP_CONTEXT, 20026));
  // The page is read only after pumping, so that the viewer has handled the request.
  PumpMessages();
  EXPECT_EQ(HelpViewerPage(), "person.html");
  EXPECT_TRUE(WinHelp(owner.HWindow(), "TESTHELP.HLP", HELP_CONTEXT, 20027));
  PumpMessages();
  EXPECT_EQ(HelpViewerPage(), "field.html");
  // A context the book does not hold: the contents, and false.
  EXPECT_FALSE(WinHelp(owner.HWindow(), "TESTHELP.HLP", HELP_CONTEXT, 4711));
  EXPECT_TRUE(WinHelp(owner.HWindow(), "TESTHELP.HLP", HELP_INDEX, 0));
  PumpMessages();
  EXPECT_EQ(HelpViewerPage(), "contents.html");
  // The macro text travels as an address inside the integer argument, so the array has to stay
  // alive during the call.
  const char macro[] = "search()";
  // Checked first, to show that the macro is what switches the pane.
  EXPECT_EQ(HelpViewerPane(), "Contents");
  EXPECT_TRUE(WinHelp(owner.HWindow(), "TESTHELP.HLP", HELP_COMMAND, reinterpret_cast<std::uintptr_t>(macro)));
  EXPECT_EQ(HelpViewerPane(), "Search");
  EXPECT_TRUE(WinHelp(owner.HWindow(), "TESTHELP.HLP", HELP_QUIT, 0));
  PumpMessages();
  // An empty page name is how a closed viewer shows itself here.
  EXPECT_EQ(HelpViewerPage(), "");
}

// Help asked for from a dialog with too little room beside it on every side,
// the viewer open elsewhere before: it moves to cover no more than a strip
// along one edge of the dialog, the least it can.
TEST_F(HelpTest, WithoutRoomBesideTheDialogTheViewerCoversTheLeastOfIt) {
  TDialog dialog(nullptr, 230);
  ASSERT_TRUE(dialog.Create());
  PumpMessages();
  EXPECT_TRUE(WinHelp(nullptr, "TESTHELP.HLP", HELP_INDEX, 0));
  PumpMessages();
  EXPECT_TRUE(WinHelp(dialog.HWindow(), "TESTHELP.HLP", HELP_CONTEXT, 20026));
  PumpMessages();
  const TRect viewer = HelpViewerRect(), d = GetWindowRect(dialog.HWindow());
  // The overlap of two rectangles: the larger of the left and top edges, the smaller of the right
  // and bottom ones. Spans of 0 to 100 and 90 to 300 share 90 to 100, a width of 10; rectangles
  // that do not meet give zero or less, which the ASSERTs rule out before the strip is measured.
  const TRect covered{std::max(viewer.Left, d.Left), std::max(viewer.Top, d.Top), std::min(viewer.Right, d.Right),
                      std::min(viewer.Bottom, d.Bottom)};
  ASSERT_GT(covered.Width(), 0) << "there is room beside the dialog";
  ASSERT_GT(covered.Height(), 0) << "there is room beside the dialog";
  // A strip is thin in one direction only, so the smaller side counts: 20 by 400 passes, 21 by 400
  // does not.
  EXPECT_LE(std::min(covered.Width(), covered.Height()), 20);
}

// The answer to the message box is set up before the call, since the box would otherwise wait for
// a person to press OK.
TEST_F(HelpTest, AMissingBookIsReported) {
  ModalScript script;
  script.OnMessageBox("NOSUCH.HLP", IDOK);
  EXPECT_FALSE(WinHelp(nullptr, "NOSUCH.HLP", HELP_CONTEXT, 1));
}

TEST(StartProgram, ArgumentsStayWholeAndNothingWaits) {
  const fs::path dir = fs::temp_directory_path() / "dialvex-start-program";
  fs::create_directories(dir);
  const fs::path out = dir / "args.txt";
  // The file's existence is the sign that the script has finished, so one left by an earlier run
  // must go first.
  fs::remove(out);
  const fs::path script = dir / "record.sh";
  {
    // The inner block closes the stream before the script is started; until then its text may be
    // unwritten, and Linux refuses to run a file that is open for writing.
    std::ofstream s(script);
    // The script writes its arguments to a .tmp file and then renames it to the name in its first
    // argument, so the wait below never sees a half-written list.
    s << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$1.tmp\" && mv \"$1.tmp\" \"$1\"\n";
  }
  fs::permissions(script, fs::perms::owner_all);
  // The space, the semicolon and $(x) would be split or expanded by a shell; each argument has to
  // arrive unchanged.
  ASSERT_TRUE(StartProgram(script.string(), {out.string(), "C:\\MY FILES\\LOGO.BMP", "a;b", "$(x)"}));
  // Up to 200 waits of 10 ms, about two seconds, because StartProgram returns without waiting for
  // the script.
  for (int i = 0; i < 200 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(out);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{out.string(), "C:\\MY FILES\\LOGO.BMP", "a;b", "$(x)"}));
  EXPECT_FALSE(StartProgram("no-such-program-dialvex", {}));
  EXPECT_FALSE(StartProgram("", {}));
}

TEST(FileDialogs, FilterPairsSplitTheOldList) {
  const char list[] = "Dialvex (*.VDB)\0*.VDB\0Bitmap (*.BMP)\0*.BMP\0\0";
  // The list holds NULs, so its length is given explicitly. Taking off 1 drops the NUL the
  // compiler adds and keeps the two written at the end.
  const auto pairs = FilterPairs(std::string_view(list, sizeof list - 1));
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[1].Description, "Bitmap (*.BMP)");
  EXPECT_EQ(pairs[1].Pattern, "*.BMP");
}

TEST(FileDialogs, TheOpenDialogIsAskedAndAnswered) {
  const fs::path dir = fs::temp_directory_path() / "dialvex-file-dialogs";
  fs::create_directories(dir);
  const fs::path book = dir / "book.vdb";
  std::ofstream(book) << "x";
  ModalScript script;
  std::string wildcard, title;
  // Answers under one name are used in the order they are added: the four below serve the four
  // GetOpenFileName calls in turn.
  script.OnNative("open-file", [&](internal::NativeDialogRequest& r) {
    wildcard = r.Fields["wildcard"];
    title = r.Title;
    r.Fields["file"] = book.string();
    return IDOK;
  });
  // What is no regular file goes back all the same: the caller's open says
  // what is wrong with it.
  const fs::path device = dir / "zero.vdb";
  // Creating a link fails if the name exists, so an old one is removed first; this removes the
  // link and not its target.
  fs::remove(device);
  fs::create_symlink("/dev/zero", device);
  script.OnNative("open-file", [&](internal::NativeDialogRequest& r) {
    r.Fields["file"] = device.string();
    return IDOK;
  });
  script.OnNative("open-file", [&](internal::NativeDialogRequest& r) {
    // This file does not exist, and OFN_FILEMUSTEXIST in the request makes the call return false.
    r.Fields["file"] = (dir / "missing.vdb").string();
    return IDOK;
  });
  script.OnNative("open-file", [](internal::NativeDialogRequest&) { return IDCANCEL; });
  TOpenFileName request;
  request.Filters = {{"Dialvex (*.VDB)", "*.VDB"}};
  request.Title = "Open Dialvex File";
  request.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  ASSERT_TRUE(GetOpenFileName(request));
  EXPECT_EQ(request.File, book.string());
  EXPECT_EQ(title, "Open Dialvex File");
  // The toolkit's patterns mind case; the filter does not.
  EXPECT_EQ(wildcard, "Dialvex (*.VDB)|*.[vV][dD][bB]");
  // A copy carries the same filters and flags, while request keeps the result of the first call.
  TOpenFileName link = request;
  ASSERT_TRUE(GetOpenFileName(link));
  EXPECT_EQ(link.File, device.string());
  TOpenFileName missing = request;
  EXPECT_FALSE(GetOpenFileName(missing));
  EXPECT_FALSE(GetOpenFileName(request));
}

TEST(FileDialogs, ASaveNameThatDoesNotFitIsRefused) {
  ModalScript script;
  script.OnNative("save-file", [](internal::NativeDialogRequest& r) {
    EXPECT_EQ(r.Fields["file"], "noname.dat");
    // Five characters and 80 letters make 85, which is too long: the call returns false and File
    // keeps its old name.
    r.Fields["file"] = "/tmp/" + std::string(80, 'a');
    r.Fields["filter-index"] = "2";
    return IDOK;
  });
  script.OnNative("save-file", [](internal::NativeDialogRequest& r) {
    r.Fields["file"] = "/tmp/home";
    r.Fields["filter-index"] = "2";
    return IDOK;
  });
  TOpenFileName request;
  request.Filters = {{"Dialvex (*.VDB)", "*.VDB"}, {"All", "*.*"}};
  request.File = "noname.dat";
  EXPECT_FALSE(GetSaveFileName(request));
  EXPECT_EQ(request.File, "noname.dat");
  EXPECT_TRUE(GetSaveFileName(request));
  // The nine characters of this name fit, and it comes back with no extension added.
  EXPECT_EQ(request.File, "/tmp/home");
  EXPECT_EQ(request.FilterIndex, 2);
}

}  // namespace
}  // namespace platform
