// The main window as the program starts it: without a file and with one on
// the command line, its title, menu and buttons, opening, New and saving a
// new book, and its picture drawn with a small book open.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "ScratchFifo.h"
#include "platform/BufStream.h"
#include "platform/ControlMessages.h"
#include "platform/Dialog.h"
#include "platform/MessageBox.h"
#include "platform/GuiHarness.h"
#include "platform/Menu.h"
#include "platform/Resources.h"
#include "platform/WindowApi.h"
#include "support/MainWindowFixture.h"

namespace {

using platform::testing::ChooseMenuItem;
using platform::testing::ComboBoxItems;
using platform::testing::ModalScript;
using platform::testing::NaturalHeight;
using platform::testing::PumpMessages;
using platform::internal::NativeDialogRequest;

class MainWindow : public MainWindowFixture {
 protected:
  bool Grayed(int command) const {
    return platform::GetMenuState(platform::GetMenu(Window()), command, platform::MF_BYCOMMAND) &
           platform::MF_GRAYED;
  }
  bool Enabled(int id) const { return platform::IsWindowEnabled(Control(id)); }
  // Whether Print Book, Save, Save As and the four buttons all say a book
  // is open (true) or all say none is (false); anything in between fails.
  void ExpectFileCommands(bool open) const {
    for (int command : {cmFileSave, cmFileSaveAs, cmPrintBook}) EXPECT_EQ(Grayed(command), !open) << command;
    for (int id : {idAddButton, idEditButton, idDeleteButton, idPrintButton}) EXPECT_EQ(Enabled(id), open) << id;
    EXPECT_TRUE(Enabled(idHelpButton));
  }

  ScratchDir dir{"main-window-files"};
};

TEST_F(MainWindow, StartsWithoutAFile) {
  Start();
  EXPECT_EQ(platform::GetWindowText(Window()), "Dialvex");
  EXPECT_EQ(ComboBoxItems(Control(idTypeCombo)),
            (std::vector<std::string>{"People", "Marriages", "Addresses", "ZipCodes", "Birthdays", "Anniversaries"}));
  EXPECT_EQ(Main().ViewKind(), vkPeople);
  EXPECT_EQ(platform::GetWindowText(Control(idSelectedData)), " ");
  EXPECT_EQ(Main().PhoneFile(), nullptr);
  ExpectFileCommands(false);
}

TEST_F(MainWindow, OpensTheFileNamedOnTheCommandLineBeforeItIsShown) {
  // A blank in the name: the system hands the argument over whole.
  const std::string book = dir.File("my book.vdb");
  WriteSmallBook(book);
  Start({book});
  EXPECT_EQ(platform::GetWindowText(Window()), "Dialvex - " + book);
  ASSERT_NE(Main().PhoneFile(), nullptr);
  EXPECT_EQ(Main().PhoneFile()->GetPersons().Count(), 2);
  EXPECT_FALSE(Main().DataFile->Modified());
  ExpectFileCommands(true);
}

TEST_F(MainWindow, ANameThatCannotBeReadLeavesItRunningWithoutAFile) {
  ModalScript script;
  script.OnMessageBox("because", platform::IDOK);
  const std::string missing = dir.File("missing.vdb");
  Start({missing});
  EXPECT_TRUE(script.AllMet());
  EXPECT_EQ(Main().PhoneFile(), nullptr);
  EXPECT_EQ(platform::GetWindowText(Window()), "Dialvex - " + missing);
  ExpectFileCommands(false);
}

TEST_F(MainWindow, AFifoOnTheCommandLineIsRefusedAndTheProgramRunsOn) {
  ScratchFifo fifo(dir.File("pipe.vdb"));
  ModalScript script;
  script.OnMessageBox("Error opening file \"" + fifo.Path() + "\" because file access was denied.", platform::IDOK);
  Start({fifo.Path()});
  EXPECT_TRUE(script.AllMet());
  EXPECT_EQ(Main().PhoneFile(), nullptr);
  EXPECT_EQ(platform::GetWindowText(Window()), "Dialvex - " + fifo.Path());
  ExpectFileCommands(false);
  ChooseMenuItem(Window(), cmFileNew);
  PumpMessages();
  EXPECT_NE(Main().PhoneFile(), nullptr);
  EXPECT_EQ(platform::GetWindowText(Window()), "Dialvex - noname.dat");
}

// The Open dialog hands back a FIFO or a link to a device as it does any
// file, and opening it says why it cannot be read, as the command line does.
TEST_F(MainWindow, OpenOnAFifoOrADeviceSaysWhyItIsNoBook) {
  ScratchFifo fifo(dir.File("pipe.vdb"));
  const std::string zero = dir.File("zero.vdb");
  std::filesystem::create_symlink("/dev/zero", zero);
  StartOnSmallBook();
  for (const std::string& name : {fifo.Path(), zero}) {
    ModalScript script;
    script.OnNative("open-file", [&](NativeDialogRequest& r) {
      r.Fields["file"] = name;
      return platform::IDOK;
    });
    script.OnMessageBox("Error opening file \"" + name + "\" because file access was denied.", platform::IDOK);
    ChooseMenuItem(Window(), cmFileOpen);
    PumpMessages();
    EXPECT_TRUE(script.AllMet()) << name;
    EXPECT_EQ(Main().PhoneFile(), nullptr) << name;
    EXPECT_EQ(platform::GetWindowText(Window()), "Dialvex - " + name);
    ExpectFileCommands(false);
  }
}

TEST_F(MainWindow, AFileThatHoldsNoPhoneBookIsRefused) {
  // A stored list is a registered object, but no phone book.
  const std::string list = dir.File("list.vdb");
  {
    auto persons = platform::New<TPersonList>();
    platform::TBufStream s(list, platform::stCreate, 4096);
    s.Put(persons.get());
  }
  const std::string cut = dir.File("cut.vdb");
  WriteSmallBook(cut);
  std::filesystem::resize_file(cut, 100);
  Start();
  for (auto [path, message] : {std::pair{list, "Either it is not a Dialvex file or it is corrupted."},
                               std::pair{cut, "Error reading from file"}}) {
    ModalScript script;
    script.OnMessageBox(message, platform::IDOK);
    Main().OpenFile(path);
    EXPECT_TRUE(script.AllMet()) << path;
    EXPECT_EQ(Main().PhoneFile(), nullptr) << path;
    EXPECT_EQ(platform::GetWindowText(Window()), "Dialvex") << path;
    ExpectFileCommands(false);
  }
}

TEST_F(MainWindow, OpenReadsTheChosenFile) {
  const std::string book = dir.File("small.vdb");
  WriteSmallBook(book);
  Start();
  ModalScript script;
  script.OnNative("open-file", [&](NativeDialogRequest& r) {
    EXPECT_EQ(r.Title, "Open Dialvex File");
    EXPECT_EQ(r.Fields["filters"], "Dialvex (*.VDB)|*.VDB|");
    EXPECT_EQ(r.Fields["must-exist"], "1");
    r.Fields["file"] = book;
    return platform::IDOK;
  });
  ChooseMenuItem(Window(), cmFileOpen);
  PumpMessages();
  ASSERT_NE(Main().PhoneFile(), nullptr);
  EXPECT_EQ(Main().PhoneFile()->GetMarriages().Count(), 1);
  EXPECT_EQ(platform::GetWindowText(Window()), "Dialvex - " + book);
  ExpectFileCommands(true);
}

TEST_F(MainWindow, ANewBookIsSavedUnderTheNameChosenWithTheFilterExtension) {
  Start();
  ChooseMenuItem(Window(), cmFileNew);
  PumpMessages();
  ASSERT_NE(Main().PhoneFile(), nullptr);
  EXPECT_EQ(platform::GetWindowText(Window()), "Dialvex - noname.dat");
  // New rebuilds the view after the caption: an empty list offers Add alone.
  for (int command : {cmFileSave, cmFileSaveAs, cmPrintBook}) EXPECT_FALSE(Grayed(command)) << command;
  EXPECT_TRUE(Enabled(idAddButton));
  for (int id : {idEditButton, idDeleteButton, idPrintButton}) EXPECT_FALSE(Enabled(id)) << id;

  // Save on "noname.dat" is Save As, offering that name; a name without a
  // dot gets ".VDB", even in a folder whose name holds one.
  const std::filesystem::path folder = std::filesystem::path(dir.Path()) / "j.smith";
  std::filesystem::create_directory(folder);
  ModalScript script;
  script.OnNative("save-file", [&](NativeDialogRequest& r) {
    EXPECT_EQ(r.Title, "Save Dialvex File");
    EXPECT_EQ(r.Fields["file"], "noname.dat");
    r.Fields["file"] = (folder / "home").string();
    return platform::IDOK;
  });
  Change();
  ChooseMenuItem(Window(), cmFileSave);
  PumpMessages();
  const std::string saved = (folder / "home.VDB").string();
  EXPECT_EQ(platform::GetWindowText(Window()), "Dialvex - " + saved);
  EXPECT_FALSE(Main().DataFile->Modified());
  EXPECT_EQ(FileContents(saved).size(), 48u);  // the stored empty book
}

TEST_F(MainWindow, IsDrawnWithASmallBookOpen) {
  StartOnSmallBook();
  EXPECT_TRUE(platform::testing::RenderToPng(Window(), PngPath("main-window.png")));
  ModalScript script;
  script.OnDialog("About", [](platform::HWND about) {
    EXPECT_TRUE(platform::testing::RenderToPng(about, PngPath("about.png")));
    platform::testing::Click(platform::GetDlgItem(about, platform::IDOK));
  });
  ChooseMenuItem(Window(), cmAbout);
}

// The closed "Type of data" box shows each kind's name whole, the tails of
// p, g and y too.
TEST_F(MainWindow, TypeOfDataShowsEveryKindWhole) {
  StartOnSmallBook();
  const platform::HWND box = Control(idTypeCombo);
  for (int kind = vkPeople; kind <= vkAnniversaries; ++kind) {
    platform::testing::SelectComboItem(box, kind);
    PumpMessages();
    EXPECT_GE(platform::GetWindowRect(box).Height(), NaturalHeight(box)) << ComboBoxItems(box)[kind];
    EXPECT_TRUE(platform::testing::RenderToPng(Window(), PngPath("main-view-" + std::to_string(kind) + ".png")));
  }
}

// A real mouse with no window manager, where the keyboard's focus follows
// the pointer: it comes to "Marriages" in the dropped "Type of data" list,
// then clicks, and the view is the marriages'.
TEST_F(MainWindow, TypeOfDataTakesTheKindClickedInItsDroppedList) {
  using namespace platform::testing;
  StartOnSmallBook();
  const platform::HWND box = Control(idTypeCombo);
  if (!FocusNatively(box)) GTEST_SKIP() << "the X server gives this window no focus";
  FocusFollowsPointerNatively();
  ASSERT_TRUE(ClickComboArrowNatively(box));
  ASSERT_EQ(platform::SendMessage(box, platform::CB_GETDROPPEDSTATE, 0, 0), 1);
  ASSERT_TRUE(ClickDroppedComboRowNatively(box, vkMarriages));
  PumpMessages();
  EXPECT_EQ(platform::SendMessage(box, platform::CB_GETDROPPEDSTATE, 0, 0), 0);
  EXPECT_EQ(platform::SendMessage(box, platform::CB_GETCURSEL, 0, 0), vkMarriages);
  EXPECT_EQ(platform::GetWindowText(Control(idListLabel)), "List of Marriages");
}

// Every combo box of every template of the program, made at the system font
// as the program makes them, is as high as a line of its font asks.
TEST_F(MainWindow, EveryComboBoxOfTheProgramShowsAWholeLine) {
  Start();
  int boxes = 0;
  for (const platform::TDialogTemplate* tmpl : platform::AllDialogTemplates()) {
    const bool frame = !tmpl->MenuName.empty() || !tmpl->ClassName.empty();
    std::unique_ptr<platform::TDialog> window;
    if (frame) window = std::make_unique<platform::TDlgWindow>(nullptr, tmpl->Name);
    else window = std::make_unique<platform::TDialog>(nullptr, tmpl->Name);
    ASSERT_TRUE(window->Create()) << tmpl->Name;
    for (const platform::TControlTemplate& control : tmpl->Controls) {
      if (control.ClassName != "combobox") continue;
      const platform::HWND box = platform::GetDlgItem(window->HWindow(), control.Id);
      platform::SendMessage(box, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>("Marriages"));
      platform::SendMessage(box, platform::CB_SETCURSEL, 0, 0);
      PumpMessages();
      EXPECT_GE(platform::GetWindowRect(box).Height(), NaturalHeight(box)) << tmpl->Name << " " << control.Id;
      ++boxes;
    }
  }
  EXPECT_GT(boxes, 0);
}

}  // namespace
