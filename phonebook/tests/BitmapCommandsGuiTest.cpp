// The envelope bitmap's commands: the menu item showing the stored file,
// choosing and clearing it, and starting the bitmap editor on it.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/GuiHarness.h"
#include "platform/Menu.h"
#include "platform/MessageBox.h"
#include "platform/WindowApi.h"
#include "printing/BitmapFileMenu.h"
#include "support/MainWindowFixture.h"

namespace {

namespace fs = std::filesystem;
using platform::internal::NativeDialogRequest;
using platform::testing::ChooseMenuItem;
using platform::testing::ModalScript;
using platform::testing::PumpMessages;

class BitmapCommands : public MainWindowFixture {
 protected:
  std::string ItemText() const {
    return platform::GetMenuString(platform::GetMenu(Window()), cmBitmapFileCommand, platform::MF_BYCOMMAND);
  }
  // The Options menu's commands in their order.
  std::vector<int> OptionsItems() const {
    const platform::HMENU options = platform::GetSubMenu(platform::GetMenu(Window()), 2);
    std::vector<int> ids;
    for (int i = 0; i < platform::GetMenuItemCount(options); ++i) ids.push_back(platform::GetMenuItemID(options, i));
    return ids;
  }
  void SetIni(const std::string& lines) const { settings.SetContents("[Options]\r\n" + lines); }
  // What the program started by the editor command was given, one
  // argument a line; empty when it did not run within a few seconds.
  std::vector<std::string> EditorArguments() const {
    for (int i = 0; i < 500 && !fs::exists(dir.File("done")); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::vector<std::string> lines;
    std::ifstream in(dir.File("arguments"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // A stand-in editor that writes down its arguments.
  std::string WriteEditor(const std::string& name) const {
    const std::string path = dir.File(name);
    std::ofstream(path) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << dir.File("arguments") << "'\ntouch '"
                        << dir.File("done") << "'\n";
    fs::permissions(path, fs::perms::owner_all);
    return path;
  }

  ScratchDir dir{"bitmap-commands"};
};

const std::vector<int> kOptions = {cmEnvelopeOptions, cmDateFormat, 0, cmBitmapFileCommand,
                                   cmClearBitmapFileCommand, cmEditBitmapFile};

TEST_F(BitmapCommands, TheItemShowsALongNameShortenedInItsMiddle) {
  // Longer than the menu has room for (a short one shows whole below): the
  // setting stays whole, and so do the start of the path and its end with
  // the file's name.
  const std::string name = "/Home/J.Smith/Pictures/Letterheads for the Family/2027/Main Logo.BMP";
  SetIni("BitmapFile=" + name + "\r\n");
  Start();
  EXPECT_EQ(ItemText(), "&Bitmap file...\t/home/j.smith/p... the family/2027/main logo.bmp");
  EXPECT_EQ(BitmapFileSetting(), name);
  EXPECT_EQ(OptionsItems(), kOptions);
}

TEST_F(BitmapCommands, ChooseStoresTheNameAsChosenAndClearRemovesIt) {
  SetIni("BitmapFile=/old/Logo.bmp\r\n");
  Start();
  const std::string chosen = dir.File("Logos/MAIN.BMP");
  fs::create_directories(dir.File("Logos"));
  std::ofstream(chosen) << "BM";
  {
    ModalScript script;
    script.OnNative("open-file", [](NativeDialogRequest& r) {
      EXPECT_EQ(r.Title, "Select Bitmap");
      EXPECT_EQ(r.Fields["filters"], "Bitmap (*.BMP)|*.BMP|");
      EXPECT_EQ(r.Fields["file"], "/old/Logo.bmp");
      return platform::IDCANCEL;
    });
    ChooseMenuItem(Window(), cmBitmapFileCommand);
  }
  EXPECT_EQ(BitmapFileSetting(), "/old/Logo.bmp");
  EXPECT_EQ(ItemText(), "&Bitmap file...\t/old/logo.bmp");
  {
    ModalScript script;
    script.OnNative("open-file", [&](NativeDialogRequest& r) {
      r.Fields["file"] = chosen;
      return platform::IDOK;
    });
    ChooseMenuItem(Window(), cmBitmapFileCommand);
  }
  EXPECT_EQ(BitmapFileSetting(), chosen);
  EXPECT_EQ(ItemText().substr(0, 16), "&Bitmap file...\t");
  EXPECT_NE(ItemText().find("logos/main.bmp"), std::string::npos);
  EXPECT_EQ(OptionsItems(), kOptions);

  ChooseMenuItem(Window(), cmClearBitmapFileCommand);
  EXPECT_EQ(BitmapFileSetting(), "");
  EXPECT_EQ(ItemText(), "&Bitmap file...\t");
  EXPECT_EQ(platform::GetMenuString(platform::GetMenu(Window()), cmClearBitmapFileCommand, platform::MF_BYCOMMAND),
            "&Clear bitmap file");
  EXPECT_EQ(OptionsItems(), kOptions);
}

TEST_F(BitmapCommands, TheEditorGetsItsOwnWordsAndTheFileAsOneArgument) {
  const std::string editor = WriteEditor("editor");
  const std::string bitmap = "/tmp/my pictures/logo; rm -rf x.bmp";
  SetIni("BitmapFile=" + bitmap + "\r\nBitmapEditor=" + editor + " --edit\r\n");
  Start();
  ChooseMenuItem(Window(), cmEditBitmapFile);
  EXPECT_EQ(EditorArguments(), (std::vector<std::string>{"--edit", bitmap}));

  // Without a bitmap the editor starts on nothing.
  fs::remove(dir.File("done"));
  ChooseMenuItem(Window(), cmClearBitmapFileCommand);
  ChooseMenuItem(Window(), cmEditBitmapFile);
  EXPECT_EQ(EditorArguments(), std::vector<std::string>{"--edit"});
}

TEST_F(BitmapCommands, TheDefaultEditorIsTheDesktopsOwnAndIsWrittenDown) {
  // The desktop's opener, found along PATH: here a stand-in.
  WriteEditor("xdg-open");
  const std::string path = ::getenv("PATH") ? ::getenv("PATH") : "";
  ::setenv("PATH", (dir.Path() + ":" + path).c_str(), 1);
  SetIni("BitmapFile=/tmp/logo.bmp\r\n");
  Start();
  ChooseMenuItem(Window(), cmEditBitmapFile);
  EXPECT_EQ(EditorArguments(), std::vector<std::string>{"/tmp/logo.bmp"});
  ::setenv("PATH", path.c_str(), 1);
  EXPECT_NE(settings.Contents().find("BitmapEditor=xdg-open"), std::string::npos);
}

TEST_F(BitmapCommands, AnEditorThatCannotStartIsReported) {
  SetIni("BitmapEditor=/nowhere/paint --new\r\n");
  Start();
  ModalScript script;
  script.OnMessageBox("The bitmap editor \"/nowhere/paint --new\" cannot be started.", platform::IDOK);
  ChooseMenuItem(Window(), cmEditBitmapFile);
  EXPECT_TRUE(script.AllMet());
  EXPECT_NE(settings.Contents().find("BitmapEditor=/nowhere/paint --new"), std::string::npos);
}

}  // namespace
