// The program's help book as the user meets it: built beside the program,
// opened by the layer's help viewer. Every help context that the program's
// code and resources can ask for opens a page of its own with text on it;
// F1 and the Help buttons of the record and date dialogs open their pages;
// the Help menu's topics, contents and search work, called by the layer and
// chosen in the main window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "DialvexApp.h"
#include "HelpContextScan.h"
#include "MainWindow.h"
#include "appframe/CalendarDialog.h"
#include "appframe/DateFormatDialog.h"
#include "appframe/HelpDialog.h"
#include "foundation/Settings.h"
#include "platform/Application.h"
#include "platform/GuiHarness.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowApi.h"
#include "printing/Envelope.h"
#include "records/PersonDialog.h"
#include "records/PhoneFile.h"
#include "ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using platform::GetDlgItem;
using platform::HWND;
using platform::testing::Click;
using platform::testing::ModalScript;
using platform::testing::PressKey;
using platform::testing::PumpMessages;

// The folders that make up the program; LOCADEX asks for no help.
const std::vector<std::string> kProgramFolders = {"foundation", "appframe", "dataframe",
                                                  "records",    "printing", "phonebook"};

// The text of a page below its heading, blanks left out.
std::string BodyLetters(const std::string& text) {
  const std::size_t heading = text.find('\n');
  std::string letters;
  if (heading == std::string::npos) return letters;
  for (std::size_t i = heading; i < text.size(); ++i)
    if (!std::isspace(static_cast<unsigned char>(text[i]))) letters += text[i];
  return letters;
}

// What the viewer shows after a help call, once it has drawn.
std::string PageAfter(const std::function<void()>& call) {
  call();
  PumpMessages();
  return platform::HelpViewerPage();
}

bool Overlap(const platform::TRect& a, const platform::TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// Closes the viewer of the help file and forgets the folder of the books.
void CloseHelp(const std::string& helpFile) {
  platform::WinHelp(nullptr, helpFile, platform::HELP_QUIT, 0);
  platform::SetHelpDirectory("");
  PumpMessages();
}

class HelpBook : public ::testing::Test {
 protected:
  void SetUp() override { platform::SetHelpDirectory(fs::path(DIALVEX_HELP_BOOK).parent_path().string()); }
  void TearDown() override { CloseHelp(kHelpFile); }
  // The name the program's help calls give (its own base name + ".HLP").
  static constexpr const char* kHelpFile = "DIALVEX.HLP";
  static std::string Show(unsigned command, std::uintptr_t data) {
    return PageAfter([&] { platform::WinHelp(nullptr, kHelpFile, command, data); });
  }
};

TEST(HelpContextScan, FindsTheProgramsNumbersOutsideCommentsTextsAndTests) {
  const HelpContextSites sites = ScanHelpContexts(DIALVEX_TEST_DATA "/scan", {"records", "phonebook"});
  EXPECT_EQ(sites, (HelpContextSites{{9998, "phonebook/resources/Menu.res:5"},
                                     {9999, "phonebook/resources/Menu.res:4"},
                                     {20026, "records/SampleDialog.cpp:12"},
                                     {20031, "records/SampleDialog.cpp:13"}}));
}

TEST_F(HelpBook, EveryHelpContextOfTheProgramOpensAPageOfItsOwnWithText) {
  const HelpContextSites contexts = ScanHelpContexts(DIALVEX_SOURCE_DIR, kProgramFolders);
  // The scan reaches the dialogs' own constants.
  for (std::uint32_t known : {TPersonDialog::kHelpContext, kCalendarHelp, kDateFormatListHelp})
    EXPECT_TRUE(contexts.count(known)) << known;
  std::map<std::string, unsigned> pages;
  for (const auto& [context, site] : contexts) {
    SCOPED_TRACE("help context " + std::to_string(context) + " (" + site + ")");
    bool shown = false;
    const std::string page = PageAfter([&, c = context] {
      shown = platform::WinHelp(nullptr, kHelpFile, platform::HELP_CONTEXT, c);
    });
    EXPECT_TRUE(shown);
    EXPECT_GE(BodyLetters(platform::HelpViewerText()).size(), 40u) << page;
    const auto [other, fresh] = pages.emplace(page, context);
    EXPECT_TRUE(fresh) << page << " is also the page of " << other->second;
  }
}

TEST_F(HelpBook, TheSearchAndTheIndexCoverTheBook) {
  EXPECT_EQ(Show(platform::HELP_INDEX, 0), "contents.html");
  // The search reads every page: words only the bar-code page uses.
  EXPECT_TRUE(platform::HelpViewerSearch("sorted by machine"));
  PumpMessages();
  EXPECT_EQ(platform::HelpViewerPage(), "envelope-barcode.html");
  EXPECT_TRUE(platform::testing::RenderHelpViewerToPng(platform::testing::OutputDir() + "/help-search.png"));
  EXPECT_FALSE(platform::HelpViewerSearch("xylophone"));
  // The keyword index came with the book.
  const std::vector<std::string> index = platform::HelpViewerIndex();
  for (const char* keyword : {"POSTNET", "Zip+4", "Save question", "Lookup button"})
    EXPECT_NE(std::find(index.begin(), index.end(), keyword), index.end()) << keyword;
}

// The program's own help calls: started as the program starts, its help
// file named after this test program, with the book under that name.
class ProgramHelp : public ::testing::Test {
 protected:
  void SetUp() override {
    // The units start once in a process.
    static const bool started = (StartUnits(), true);
    (void)started;
    fs::copy_file(DIALVEX_HELP_BOOK, dir.File(fs::path(HelpFileName()).stem().string() + ".htb"));
    platform::SetHelpDirectory(dir.Path());
  }
  void TearDown() override { CloseHelp(HelpFileName()); }

  // Of the test's own: the test cases run side by side.
  ScratchDir dir{"program-help"};
};

// F1 on a control and the dialog's Help button, in the record dialogs and in
// the date dialogs that they and the Options menu open.
TEST_F(ProgramHelp, DialogsOpenThePagesOfTheirControlsAndOfThemselves) {
  platform::TApplication app{kAppName};
  TPhoneFile book;

  std::map<std::string, std::string> shown;
  auto f1 = [&](HWND dialog, int control, const std::string& label) {
    platform::SetFocus(GetDlgItem(dialog, control));
    PressKey(GetDlgItem(dialog, control), platform::VK_F1);
    PumpMessages();
    shown[label] = platform::HelpViewerPage();
  };
  auto help = [&](HWND dialog, const std::string& label) {
    Click(GetDlgItem(dialog, kHelpButtonId));
    PumpMessages();
    shown[label] = platform::HelpViewerPage();
  };

  ModalScript script;
  script.OnDialog("Add New Person", [&](HWND d) {
    f1(d, 13025, "Last");
    f1(d, 13022, "Current Address");
    help(d, "Person");
    platform::testing::TypeText(GetDlgItem(d, 13020), "1");  // typing into Birthday opens its calendar
    Click(GetDlgItem(d, platform::IDCANCEL));
  });
  script.OnDialog("Birthday", [&](HWND d) {
    f1(d, kCalendarUnknownBox, "Date is unknown");
    help(d, "calendar");
    Click(GetDlgItem(d, platform::IDCANCEL));
  });
  script.OnDialog("Add New Zip Code", [&](HWND d) {
    f1(d, 13032, "Zip");
    help(d, "Zip Code");
    Click(GetDlgItem(d, platform::IDCANCEL));
  });
  script.OnDialog("Date Format", [&](HWND d) {
    f1(d, kDateFormatList, "format list");
    help(d, "Date Format");
    Click(GetDlgItem(d, platform::IDCANCEL));
  });
  EXPECT_FALSE(book.GetPersons().NewItem(nullptr, std::make_unique<TPerson>()));
  EXPECT_FALSE(book.GetZipCodes().NewItem(nullptr, std::make_unique<TZipCode>()));
  EXPECT_FALSE(ChooseDateFormat(nullptr));
  EXPECT_TRUE(script.AllMet());
  EXPECT_EQ(shown, (std::map<std::string, std::string>{{"Last", "person-last.html"},
                                                       {"Current Address", "person-current.html"},
                                                       {"Person", "person.html"},
                                                       {"Date is unknown", "calendar-unknown.html"},
                                                       {"calendar", "calendar.html"},
                                                       {"Zip", "zipcode-zip.html"},
                                                       {"Zip Code", "zipcode.html"},
                                                       {"format list", "date-format-list.html"},
                                                       {"Date Format", "date-format.html"}}));
}

// The viewer opened from a modal dialog opens beside it and works there,
// with the user's own clicks and keys: a link, the Search tab and a search
// typed into it;
// Escape there is the viewer's, not the dialog's Cancel; closed by its close
// box, it gives the keyboard back to the dialog, which then takes OK.
TEST_F(ProgramHelp, TheViewerWorksBesideTheDialogThatOpenedIt) {
  using namespace platform::testing;
  platform::TApplication app{kAppName};
  TPhoneFile book;
  bool focused = false;
  ModalScript script;
  script.OnDialog("Add New Person", [&](HWND d) {
    const HWND last = GetDlgItem(d, 13025);
    if (!(focused = FocusNatively(last))) return;
    TypeTextNatively("Smith");
    PressKeyNatively(platform::VK_F1);
    ASSERT_TRUE(platform::HelpViewerShown());
    EXPECT_EQ(platform::HelpViewerPage(), "person-last.html");
    EXPECT_FALSE(Overlap(platform::HelpViewerRect(), platform::GetWindowRect(d))) << "the viewer covers the dialog";
    EXPECT_TRUE(ClickHelpViewerNatively("Person"));
    EXPECT_EQ(platform::HelpViewerPage(), "person.html");
    PressKeyNatively(platform::VK_ESCAPE);
    EXPECT_TRUE(platform::IsWindowVisible(d));
    EXPECT_TRUE(ClickHelpViewerNatively("Search"));
    EXPECT_EQ(platform::HelpViewerPane(), "Search");
    EXPECT_TRUE(ClickHelpViewerFieldNatively("Search"));
    TypeTextNatively("surname");
    PressKeyNatively(platform::VK_RETURN);
    EXPECT_EQ(platform::HelpViewerPage(), "person-last.html");
    EXPECT_TRUE(RenderScreenToPng(OutputDir() + "/help-beside-dialog.png"));
    EXPECT_TRUE(CloseHelpViewerNatively());
    EXPECT_FALSE(platform::HelpViewerShown());
    EXPECT_EQ(platform::GetFocus(), last);
    PressKeyNatively(platform::VK_RETURN);
  });
  const bool added = book.GetPersons().NewItem(nullptr, std::make_unique<TPerson>());
  if (!focused) GTEST_SKIP() << "the X server gives this window no focus";
  EXPECT_TRUE(added);
  EXPECT_TRUE(script.AllMet());
  ASSERT_EQ(book.GetPersons().Count(), 1);
  EXPECT_EQ(static_cast<const TPerson*>(book.GetPersons().ItemAt(0))->Last, "Smith");
}

// Help already open from the main window's menu, where it covers the dialog
// (its own place: the dialog came later): the dialog's Help button and F1
// in one of its fields, real click and key, each bring the viewer beside the
// dialog, clear of it, with their page.
TEST_F(ProgramHelp, HelpAskedForInADialogBringsTheOpenViewerBesideIt) {
  using namespace platform::testing;
  platform::TApplication app{kAppName};
  TPhoneFile book;
  struct Ask {
    const char* name;
    std::function<void(HWND dialog)> ask;
    const char* page;
  };
  const Ask asks[] = {
      {"Help button", [](HWND d) { ClickNatively(GetDlgItem(d, kHelpButtonId)); }, "person.html"},
      {"F1",
       [](HWND d) {
         ASSERT_TRUE(FocusNatively(GetDlgItem(d, 13025)));
         PressKeyNatively(platform::VK_F1);
       },
       "person-last.html"},
  };
  for (const Ask& a : asks) {
    SCOPED_TRACE(a.name);
    platform::WinHelp(nullptr, HelpFileName(), platform::HELP_INDEX, 0);
    PumpMessages();
    ModalScript script;
    script.OnDialog("Add New Person", [&](HWND d) {
      ASSERT_TRUE(Overlap(platform::HelpViewerRect(), platform::GetWindowRect(d)));
      a.ask(d);
      EXPECT_EQ(platform::HelpViewerPage(), a.page);
      EXPECT_FALSE(Overlap(platform::HelpViewerRect(), platform::GetWindowRect(d))) << "the viewer covers the dialog";
      Click(GetDlgItem(d, platform::IDCANCEL));
    });
    EXPECT_FALSE(book.GetPersons().NewItem(nullptr, std::make_unique<TPerson>()));
    EXPECT_TRUE(script.AllMet());
    platform::WinHelp(nullptr, HelpFileName(), platform::HELP_QUIT, 0);
    PumpMessages();
  }
}

// A modal dialog without an owner, and the question the envelope job asks
// after printing (a message box without one), each come while the viewer is
// the window the user last clicked: the viewer stays out of their grab and
// takes the user's clicks beside them.
TEST_F(ProgramHelp, TheViewerWorksBesideDialogsAndBoxesWithoutAnOwner) {
  using namespace platform::testing;
  platform::TApplication app{kAppName};
  TPhoneFile book;
  platform::WinHelp(nullptr, HelpFileName(), platform::HELP_INDEX, 0);
  PumpMessages();
  ASSERT_TRUE(ClickHelpViewerNatively("Index"));
  ModalScript script;
  script.OnDialog("Add New Person", [&](HWND d) {
    Click(GetDlgItem(d, kHelpButtonId));  // the viewer beside the dialog
    EXPECT_TRUE(ClickHelpViewerNatively("Search"));
    EXPECT_EQ(platform::HelpViewerPane(), "Search");
    Click(GetDlgItem(d, platform::IDCANCEL));
  });
  script.OnDialog("Print Envelope", [&](HWND d) {
    platform::testing::TypeText(GetDlgItem(d, 6187), "Jo");  // a new return address: asked whether to keep it
    Click(GetDlgItem(d, kHelpButtonId));
    EXPECT_TRUE(ClickHelpViewerNatively("Index"));
    EXPECT_EQ(platform::HelpViewerPane(), "Index");
    Click(GetDlgItem(d, platform::IDOK));
  });
  bool asked = false;
  RealMessageBoxes boxes([&](const ShownBox&) {
    asked = true;
    EXPECT_TRUE(ClickHelpViewerNatively("Search"));
    EXPECT_EQ(platform::HelpViewerPane(), "Search");
    ShownBoxPress("&No");
  });
  EXPECT_FALSE(book.GetPersons().NewItem(nullptr, std::make_unique<TPerson>()));
  TEnvelope(nullptr, "Ann Lee\r\n1 Elm St").Run();
  EXPECT_TRUE(asked);
  EXPECT_TRUE(script.AllMet());
}

// The Help menu, help mode and F1 in the main window.
TEST_F(ProgramHelp, TheMainWindowOpensThePagesOfItsMenuItsCommandsAndItsControls) {
  std::unique_ptr<TDialvexApp> app = platform::CreateApplication<TDialvexApp>(kAppName);
  ASSERT_NE(app->MainWindow(), nullptr);
  const HWND window = app->MainWindow()->HWindow();
  PumpMessages();
  auto choose = [&](int command) {
    return PageAfter([&] { platform::testing::ChooseMenuItem(window, command); });
  };
  EXPECT_EQ(choose(cmHelpContents), "contents.html");
  EXPECT_EQ(platform::HelpViewerPane(), "Contents");
  EXPECT_EQ(choose(cmHelpOverview), "overview.html");
  EXPECT_EQ(choose(cmHelpWarranty), "warranty.html");
  EXPECT_EQ(choose(cmHelpLicense), "license.html");
  EXPECT_EQ(choose(cmHelpProductInfo), "product.html");
  // Search: the contents with the search pane.
  EXPECT_EQ(choose(cmHelpSearch), "contents.html");
  EXPECT_EQ(platform::HelpViewerPane(), "Search");
  // F1 on the window, then New: the page of New, and no new file.
  EXPECT_EQ(PageAfter([&] {
              PressKey(window, platform::VK_F1);
              platform::testing::ChooseMenuItem(window, cmFileNew);
            }),
            "new.html");
  EXPECT_EQ(static_cast<TDialvexMain*>(app->MainWindow())->PhoneFile(), nullptr);
  // F1 held on a highlighted menu item.
  EXPECT_EQ(PageAfter([&] { platform::testing::MenuF1(window, cmFileOpen); }), "open.html");
  // F1 on the list of records.
  EXPECT_EQ(PageAfter([&] {
              platform::SetFocus(GetDlgItem(window, idItemList));
              PressKey(GetDlgItem(window, idItemList), platform::VK_F1);
            }),
            "main-list.html");
  app.reset();
  PumpMessages();
}

// The Index and Search fields are at least a line of their font high, so
// that what is typed into them shows whole; drawn for a look, each with a
// word typed in.
TEST_F(HelpBook, TheIndexAndSearchFieldsShowWhatIsTypedWhole) {
  using namespace platform::testing;
  Show(platform::HELP_INDEX, 0);
  for (const std::string pane : {"Index", "Search"}) {
    SCOPED_TRACE(pane);
    ASSERT_TRUE(ClickHelpViewerNatively(pane));
    EXPECT_EQ(platform::HelpViewerPane(), pane);
    ASSERT_TRUE(ClickHelpViewerFieldNatively(pane));
    TypeTextNatively("Zip+4 typing");
    const HelpViewerFieldHeight field = HelpViewerField(pane);
    EXPECT_GT(field.Natural, 0);
    EXPECT_GE(field.Given, field.Natural);
    EXPECT_TRUE(RenderHelpViewerToPng(OutputDir() + "/help-" + pane + "-field.png"));
  }
}

// The viewer on two pages, drawn for a look.
TEST_F(HelpBook, TheViewerIsDrawnOnTwoPages) {
  EXPECT_EQ(Show(platform::HELP_CONTEXT, TPersonDialog::kHelpContext), "person.html");
  EXPECT_TRUE(platform::testing::RenderHelpViewerToPng(platform::testing::OutputDir() + "/help-person.png"));
  EXPECT_EQ(Show(platform::HELP_CONTEXT, 20044), "main-window.html");
  EXPECT_TRUE(platform::testing::RenderHelpViewerToPng(platform::testing::OutputDir() + "/help-main-window.png"));
}

}  // namespace
