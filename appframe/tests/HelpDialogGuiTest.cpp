// Dialogs with help and the five help-aware controls.
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "appframe/HelpControls.h"
#include "appframe/HelpDialog.h"
#include "foundation/Settings.h"
#include "platform/Application.h"
#include "platform/GuiHarness.h"
#include "platform/ControlMessages.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowApi.h"

namespace {

using namespace platform::testing;
namespace fs = std::filesystem;

// The topic of the dialog as a whole, asked for by its Help button; F1 in a control asks for that
// control's own topic.
constexpr std::uint32_t kDialogTopic = 20026;

// One recorded request for help. The window handle is left out, so that whole lists of calls can
// be compared by file, command and topic alone.
struct HelpCall {
  std::string file;
  unsigned command;
  std::uintptr_t data;
  bool operator==(const HelpCall&) const = default;
};

#pragma pack(push, 1)
// The record that the dialog's controls are filled from and read back into. Its fields follow the
// order in which PersonLikeDialog makes its children, each as wide as its control transfers. It
// has to be packed: name and zip take 27 bytes, and the compiler would otherwise put a padding
// byte before check and shift the words after it.
struct Buffer {
  char name[21];
  char zip[6];
  std::uint16_t check;
  std::uint16_t radio;
  std::uint16_t list;
  char combo[16];
};
#pragma pack(pop)

class PersonLikeDialog : public THelpDialog {
 public:
  PersonLikeDialog(platform::TWindowsObject* parent, Buffer* buffer)
      : THelpDialog(parent, "HELPTEST", kDialogTopic) {
    // The arguments are the control's id, the text size with its closing null, and the help topic.
    // The order of these calls must match the order of the fields in Buffer.
    Name = MakeChild<THelpEdit>(101, 21, 20001);
    Zip = MakeChild<THelpEdit>(106, 6, 20051);
    Zip->SetValidator(std::make_unique<platform::TPXPictureValidator>("#####", false));
    Check = MakeChild<THelpCheckBox>(102, 20002);
    Radio = MakeChild<THelpRadioButton>(103, 20003);
    List = MakeChild<THelpListBox>(104, 20004);
    Combo = MakeChild<THelpComboBox>(105, 16, 20005);
    // Only the pointer is kept, so the buffer has to outlive the dialog.
    TransferBuffer = buffer;
  }
  // Strings can be added only once the list box has its window, so the base call has to come
  // first.
  void SetupWindow() override {
    THelpDialog::SetupWindow();
    for (const char* s : {"Anna", "Bert"}) List->AddString(s);
  }
  THelpEdit *Name, *Zip;
  THelpCheckBox* Check;
  THelpRadioButton* Radio;
  THelpListBox* List;
  THelpComboBox* Combo;
};

class HelpDialogTest : public ::testing::Test {
 protected:
  // Puts a recorder in place of the help viewer, so that no help window opens and each request can
  // be compared. The file name is copied because the view may not outlive the call.
  void SetUp() override {
    InitFileNames();
    platform::WinHelpProc = [this](platform::HWND, std::string_view file, unsigned command, std::uintptr_t data) {
      calls.push_back({std::string(file), command, data});
      return true;
    };
  }
  // The recorder holds a pointer to this fixture and must not stay behind when the fixture is
  // destroyed.
  void TearDown() override { platform::WinHelpProc = nullptr; }
  // The call expected when a control or the dialog asks for the given topic.
  HelpCall Topic(std::uintptr_t context) const { return {HelpFileName(), platform::HELP_CONTEXT, context}; }

  platform::TApplication app{"Dialvex"};
  std::vector<HelpCall> calls;
};

TEST_F(HelpDialogTest, F1OnEachControlShowsThatControlsTopicAfterTheKey) {
  Buffer buffer{};
  ModalScript script;
  // Holds the number of calls seen between each key and the pump that follows it. The first key
  // finds 0 and the sixth finds 5; help shown from inside the key handling would give 1 to 6.
  std::vector<std::size_t> callsRightAfterKey;
  script.OnDialog("Help Test", [&](platform::HWND d) {
    for (int id : {101, 106, 102, 103, 104, 105}) {
      PressKey(platform::GetDlgItem(d, id), platform::VK_F1);
      callsRightAfterKey.push_back(calls.size());  // posted, not yet shown
      PumpMessages();
    }
    Click(platform::GetDlgItem(d, platform::IDCANCEL));
  });
  EXPECT_EQ(app.ExecDialog(std::make_unique<PersonLikeDialog>(nullptr, &buffer)), platform::IDCANCEL);
  EXPECT_EQ(calls, (std::vector<HelpCall>{Topic(20001), Topic(20051), Topic(20002), Topic(20003), Topic(20004),
                                          Topic(20005)}));
  EXPECT_EQ(callsRightAfterKey, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(std::string(HelpFileName()).substr(std::string(HelpFileName()).size() - 4), ".HLP");
}

TEST_F(HelpDialogTest, TheHelpButtonShowsTheDialogsTopicAndTheDialogStays) {
  Buffer buffer{};
  ModalScript script;
  bool stillOpen = false;
  script.OnDialog("Help Test", [&](platform::HWND d) {
    // Help must not end the dialog, or there would be no OK button left to click below.
    Click(platform::GetDlgItem(d, kHelpButtonId));
    PumpMessages();
    stillOpen = platform::IsWindowVisible(d);
    Click(platform::GetDlgItem(d, platform::IDOK));
  });
  EXPECT_EQ(app.ExecDialog(std::make_unique<PersonLikeDialog>(nullptr, &buffer)), platform::IDOK);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(calls, std::vector<HelpCall>{Topic(kDialogTopic)});
}

TEST_F(HelpDialogTest, SetTitleReplacesTheCaptionAndAnEmptyOneKeepsIt) {
  // The title goes to SetTitle and the caption is what the window then shows. An empty title
  // leaves the caption of the dialog resource. Otherwise the text ends at its first null, so the
  // 15 characters with one in the middle give "Add New", and 300 characters are cut to 255.
  struct Case {
    std::string title;
    std::string caption;
  } cases[] = {
      {"", "Help Test"},
      {"Edit Existing Person", "Edit Existing Person"},
      {std::string("Add New\0ignored", 15), "Add New"},
      {std::string(300, 'x'), std::string(255, 'x')},
  };
  for (const Case& c : cases) {
    Buffer buffer{};
    ModalScript script;
    std::string shown;
    // The caption changes from case to case, so the script does not name one.
    script.OnDialog("", [&](platform::HWND d) {
      shown = platform::GetWindowText(d);
      Click(platform::GetDlgItem(d, platform::IDCANCEL));
    });
    auto dialog = std::make_unique<PersonLikeDialog>(nullptr, &buffer);
    dialog->SetTitle(c.title);
    // Title returns the text as cut, but for an empty title it stays empty and does not report the
    // resource's caption.
    EXPECT_EQ(dialog->Title(), c.title.empty() ? std::string() : c.caption);
    app.ExecDialog(std::move(dialog));
    EXPECT_EQ(shown, c.caption);
  }
}

TEST_F(HelpDialogTest, F1InAnEditWithAValidatorDoesNotValidateButTabDoes) {
  Buffer buffer{};
  ModalScript script;
  script.OnDialog("Help Test", [&](platform::HWND d) {
    const platform::HWND zip = platform::GetDlgItem(d, 106);
    // Two of the five digits make an incomplete picture, which is refused when the field is
    // validated.
    TypeText(zip, "12");
    PressKey(zip, platform::VK_F1);  // no box: F1 only asks for help
    PumpMessages();
    PressKey(zip, platform::VK_TAB);  // the partly filled picture is refused
    // The field has to be completed here, because OK accepts the dialog only with valid fields.
    platform::SetDlgItemText(d, 106, "12345");
    Click(platform::GetDlgItem(d, platform::IDOK));
  });
  // One box is scripted, and it belongs to Tab; F1 must bring up none.
  script.OnMessageBox("#####", platform::IDOK);
  EXPECT_EQ(app.ExecDialog(std::make_unique<PersonLikeDialog>(nullptr, &buffer)), platform::IDOK);
  EXPECT_EQ(calls, std::vector<HelpCall>{Topic(20051)});
  EXPECT_STREQ(buffer.zip, "12345");
}

TEST_F(HelpDialogTest, AListBoxWithoutSelectionTransfersMinusOne) {
  Buffer buffer{};
  std::strcpy(buffer.name, "Anna");
  // This is -1 as a 16-bit word and means that no line is selected.
  buffer.list = 0xFFFF;
  ModalScript script;
  int shownSelection = 0;
  script.OnDialog("Help Test", [&](platform::HWND d) {
    shownSelection = static_cast<int>(platform::SendDlgItemMessage(d, 104, platform::LB_GETCURSEL, 0, 0));
    Click(platform::GetDlgItem(d, platform::IDOK));
  });
  // The two handlers answer the two runs of the dialog in turn, and both runs share one buffer.
  script.OnDialog("Help Test", [&](platform::HWND d) {
    ClickListItem(platform::GetDlgItem(d, 104), 1);
    Click(platform::GetDlgItem(d, platform::IDOK));
  });
  EXPECT_EQ(app.ExecDialog(std::make_unique<PersonLikeDialog>(nullptr, &buffer)), platform::IDOK);
  EXPECT_EQ(shownSelection, -1);
  EXPECT_EQ(std::uint16_t{buffer.list}, 0xFFFF);  // a copy: the word is unaligned
  EXPECT_STREQ(buffer.name, "Anna");
  EXPECT_EQ(app.ExecDialog(std::make_unique<PersonLikeDialog>(nullptr, &buffer)), platform::IDOK);
  EXPECT_EQ(std::uint16_t{buffer.list}, 1);
}

// Goes the whole way to the help viewer. It does not use the fixture, whose recorder would catch
// the calls before they reached the book.
TEST(HelpViewer, F1InTheDialogOpensThatTopicInTheHelpBook) {
  InitFileNames();
  // The book under the test program's own help file name.
  const std::string stem = fs::path(HelpFileName()).stem().string();
  const fs::path dir = fs::temp_directory_path() / "dialvex-help-book";
  // Files from an earlier run have to go, since copy_file fails when its target exists.
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const char* f : {"testhelp.hhc", "testhelp.hhk", "contents.html", "person.html", "field.html"})
    fs::copy_file(fs::path(DIALVEX_TEST_DATA) / "help" / f, dir / f);
  // The project file is renamed to the stem of HelpFileName, so that the book is found under the
  // name the program asks for.
  fs::copy_file(fs::path(DIALVEX_TEST_DATA) / "help" / "testhelp.hhp", dir / (stem + ".hhp"));
  platform::SetHelpDirectory(dir.string());

  platform::TApplication app{"Dialvex"};
  Buffer buffer{};
  ModalScript script;
  std::string page, dialogPage;
  script.OnDialog("Help Test", [&](platform::HWND d) {
    PressKey(platform::GetDlgItem(d, 101), platform::VK_F1);
    PumpMessages();
    page = platform::HelpViewerPage();
    Click(platform::GetDlgItem(d, kHelpButtonId));
    PumpMessages();
    dialogPage = platform::HelpViewerPage();
    Click(platform::GetDlgItem(d, platform::IDOK));
  });
  auto dialog = std::make_unique<PersonLikeDialog>(nullptr, &buffer);
  // Sends the name field to a topic of this book instead of the 20001 it was made with; F1 reads
  // the value when the key is pressed.
  dialog->Name->HelpContext = 20027;
  EXPECT_EQ(app.ExecDialog(std::move(dialog)), platform::IDOK);
  EXPECT_EQ(page, "field.html");
  EXPECT_EQ(dialogPage, "person.html");
  // Closes the viewer and drops the directory, so that later tests do not meet this book.
  platform::WinHelp(nullptr, HelpFileName(), platform::HELP_QUIT, 0);
  platform::SetHelpDirectory("");
  PumpMessages();
}

}  // namespace
