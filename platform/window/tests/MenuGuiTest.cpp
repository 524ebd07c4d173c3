// Dialog-style top-level windows with a menu, accelerators, closing, the
// message loop, F1 on a highlighted menu item.
#include <string>
#include <vector>

#include <glib.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/statbmp.h>

#include "platform/Accelerators.h"
#include "platform/Application.h"
#include "platform/ControlMessages.h"
#include "platform/Dialog.h"
#include "platform/GuiHarness.h"
#include "platform/Keyboard.h"
#include "platform/Menu.h"
#include "platform/Styles.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowApi.h"
#include "platform/internal/ToolkitWindow.h"

namespace platform {
namespace {

using namespace platform::testing;

constexpr int kMain = 200;
std::vector<std::string> gLog;

class TestMain : public TDlgWindow {
 public:
  explicit TestMain(std::uint32_t classStyle = 0) : TDlgWindow(nullptr, kMain), classStyle_(classStyle) {
    Bind(CommandId(24329), [](TMessage&) { gLog.push_back("new"); });
    Bind(CommandId(9999), [](TMessage& m) { gLog.push_back("contents " + std::to_string(m.LParamHi())); });
    Bind(WindowMessage(WM_ENTERIDLE), &TestMain::EnterIdle);
    Bind(WindowMessage(WM_CLOSE), [this](TMessage& m) {
      gLog.push_back("close");
      TDlgWindow::WMClose(m);
    });
  }
  void GetWindowClass(TWindowClass& cls) override {
    TDlgWindow::GetWindowClass(cls);
    cls.Style |= classStyle_;
  }
  bool CanClose() override {
    gLog.push_back("can close?");
    return allowClose;
  }
  // As the main-window base does: F1 held in a menu chooses the item.
  void EnterIdle(TMessage& m) {
    if (m.WParam == MSGF_MENU && GetKeyState(VK_F1) < 0) {
      gLog.push_back("help mode");
      PostMessage(HWindow(), WM_KEYDOWN, VK_RETURN, 0);
    }
  }
  bool allowClose = true;

 private:
  std::uint32_t classStyle_;
};

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override { gLog.clear(); }
  void TearDown() override { PumpMessages(); }
};

TEST_F(MenuTest, TheMenuComesFromItsResourceAndItsCommandsReachTheWindow) {
  TestMain window;
  ASSERT_TRUE(window.Create());
  const HWND h = window.HWindow();
  EXPECT_EQ(platform::GetClassName(h), "TTestMain");
  HMENU menu = GetMenu(h);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(GetMenuItemCount(menu), 3);
  HMENU file = GetSubMenu(menu, 0);
  EXPECT_EQ(GetMenuItemCount(file), 4);
  EXPECT_EQ(GetMenuItemID(file, 0), 24329);
  EXPECT_EQ(GetMenuString(menu, 24329, MF_BYCOMMAND), "&New\tCtrl+N");
  EXPECT_EQ(GetMenuState(menu, 24333, MF_BYCOMMAND), static_cast<int>(MF_GRAYED));
  ChooseMenuItem(h, 24333);  // grayed: nothing
  ChooseMenuItem(h, 24329);
  EXPECT_EQ(gLog, std::vector<std::string>{"new"});
  RenderToPng(h, OutputDir() + "/main-window.png");
}

TEST_F(MenuTest, EnableInsertAndRemoveByCommand) {
  TestMain window;
  ASSERT_TRUE(window.Create());
  HMENU menu = GetMenu(window.HWindow());
  EXPECT_EQ(EnableMenuItem(menu, 24333, MF_BYCOMMAND | MF_ENABLED), static_cast<int>(MF_GRAYED));
  EXPECT_EQ(GetMenuState(menu, 24333, MF_BYCOMMAND), 0);
  EXPECT_EQ(EnableMenuItem(menu, 24333, MF_BYCOMMAND | MF_GRAYED), static_cast<int>(MF_ENABLED));
  EXPECT_EQ(EnableMenuItem(menu, 4242, MF_BYCOMMAND | MF_GRAYED), -1);

  // The bitmap item is rewritten in place: removed, then put back before
  // the item that follows it; a file name after the tab is shown as is.
  HMENU options = GetSubMenu(menu, 1);
  ASSERT_TRUE(AppendMenu(options, MF_ENABLED, 8003, "&Clear bitmap file"));
  ASSERT_TRUE(RemoveMenu(menu, 8002, MF_BYCOMMAND));
  EXPECT_EQ(GetMenuState(menu, 8002, MF_BYCOMMAND), -1);
  ASSERT_TRUE(InsertMenu(menu, 8003, MF_BYCOMMAND, 8002, "&Bitmap file...\tc:\\r&d\\logo.bmp"));
  EXPECT_EQ(GetMenuItemID(options, 0), 8002);
  EXPECT_EQ(GetMenuItemID(options, 1), 8003);
  EXPECT_EQ(GetMenuString(options, 0, MF_BYPOSITION), "&Bitmap file...\tc:\\r&d\\logo.bmp");
  EXPECT_FALSE(InsertMenu(menu, 4242, MF_BYCOMMAND, 1, "x"));

  auto* frame = static_cast<wxFrame*>(internal::ToolkitWindowOf(window.HWindow()));
  wxMenuItem* item = frame->GetMenuBar()->GetMenu(1)->FindItemByPosition(0);
  EXPECT_NE(item->GetItemLabel().Find("r&&d"), wxNOT_FOUND);
  // No shortcut text becomes a toolkit shortcut: the window's controls
  // post those commands themselves.
  for (wxMenuItem* it : frame->GetMenuBar()->GetMenu(0)->GetMenuItems())
    EXPECT_EQ(it->GetAccel(), nullptr) << it->GetItemLabel();
}

TEST_F(MenuTest, F1OnAHighlightedItemReachesTheWindowAndChoosesTheItem) {
  TestMain window;
  ASSERT_TRUE(window.Create());
  MenuF1(window.HWindow(), 9999);
  EXPECT_EQ(gLog, std::vector<std::string>{"help mode"});
  PumpMessages();
  EXPECT_EQ(gLog, (std::vector<std::string>{"help mode", "contents 0"}));
  EXPECT_GE(GetKeyState(VK_F1), 0);
}

TEST_F(MenuTest, AcceleratorsTranslateOnlyKeysTheWindowItselfGets) {
  HACCEL table = LoadAccelerators(400);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(LoadAccelerators(401), nullptr);
  TestMain window;
  ASSERT_TRUE(window.Create());
  TMessage f1{window.HWindow(), WM_KEYDOWN, VK_F1, 1, 0};
  EXPECT_TRUE(TranslateAccelerator(window.HWindow(), table, f1));
  EXPECT_EQ(gLog, std::vector<std::string>{"contents 1"});
  SetKeyDown(VK_CONTROL, true);
  TMessage ctrlN{window.HWindow(), WM_KEYDOWN, 'N', 1, 0};
  EXPECT_TRUE(TranslateAccelerator(window.HWindow(), table, ctrlN));
  SetKeyDown(VK_CONTROL, false);
  EXPECT_FALSE(TranslateAccelerator(window.HWindow(), table, ctrlN));  // N alone
  EXPECT_EQ(gLog, (std::vector<std::string>{"contents 1", "new"}));

  // A key in a control of the dialog-style window never reaches the table.
  TApplication app("Test");
  app.HAccTable = table;
  gLog.clear();
  PressKey(GetDlgItem(window.HWindow(), 201), VK_F1);
  EXPECT_TRUE(gLog.empty());
}

TEST_F(MenuTest, ClosingAsksCanCloseFromEveryRoad) {
  TestMain window;
  ASSERT_TRUE(window.Create());
  window.allowClose = false;
  RequestClose(window.HWindow());  // the window manager
  PressKey(GetDlgItem(window.HWindow(), 201), VK_F4, kAlt);  // Alt+F4 on a control
  SendMessage(window.HWindow(), WM_COMMAND, 24340, 0);        // Exit
  EXPECT_EQ(gLog, (std::vector<std::string>{"close", "can close?", "close", "can close?", "can close?"}));
  EXPECT_TRUE(IsWindow(window.HWindow()));
  window.allowClose = true;
  SendMessage(window.HWindow(), WM_COMMAND, 24340, 0);
  EXPECT_FALSE(IsWindow(window.HWindow()));
}

class IconMain : public TDlgWindow {
 public:
  IconMain() : TDlgWindow(nullptr, kMain) {}
  void GetWindowClass(TWindowClass& cls) override { cls.IconId = 600; }
};

TEST_F(MenuTest, TheWindowClassIconAndIconControlsComeFromIconResources) {
  IconMain window;
  ASSERT_TRUE(window.Create());
  auto* frame = static_cast<wxFrame*>(internal::ToolkitWindowOf(window.HWindow()));
  // The bundle holds the icon at its own size; GetIcon() would ask for the
  // system's size and find none.
  ASSERT_EQ(frame->GetIcons().GetIconCount(), 1u);
  EXPECT_EQ(frame->GetIcons().GetIconByIndex(0).GetWidth(), 8);
  TDialog icons(nullptr, 210);
  ASSERT_TRUE(icons.Create());
  auto* shown = dynamic_cast<wxStaticBitmap*>(internal::ToolkitWindowOf(GetDlgItem(icons.HWindow(), 211)));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->GetBitmap().GetWidth(), 8);
  // An icon the resources do not hold leaves the control empty.
  EXPECT_TRUE(IsWindow(GetDlgItem(icons.HWindow(), 212)));
}

TEST_F(MenuTest, AltF4DoesNothingByItselfWhenTheClassHasNoClose) {
  TestMain window(CS_NOCLOSE);
  ASSERT_TRUE(window.Create());
  PressKey(GetDlgItem(window.HWindow(), 201), VK_F4, kAlt);
  EXPECT_TRUE(gLog.empty());
  RequestClose(window.HWindow());  // the window manager's request still asks
  EXPECT_EQ(gLog, (std::vector<std::string>{"close", "can close?"}));
}

class TestApp : public TApplication {
 public:
  using TApplication::TApplication;
  void InitMainWindow() override {
    initialised = true;
    SetMainWindow(std::make_unique<TestMain>());
  }
  bool initialised = false;
};

TEST_F(MenuTest, TheMessageLoopRunsUntilTheMainWindowCloses) {
  auto app = CreateApplication<TestApp>("Loop");
  EXPECT_TRUE(app->initialised);  // the descendant's InitMainWindow ran
  ASSERT_NE(app->MainWindow(), nullptr);
  const HWND main = app->MainWindow()->HWindow();
  EXPECT_TRUE(IsWindowVisible(main));
  EXPECT_EQ(Application, app.get());
  PostMessage(main, WM_COMMAND, 24329, 0);
  PostMessage(main, WM_COMMAND, 24340, 0);
  EXPECT_EQ(app->Run(), 0);
  EXPECT_EQ(gLog, (std::vector<std::string>{"new", "can close?"}));
  EXPECT_EQ(app->MainWindow(), nullptr);
  EXPECT_FALSE(IsWindow(main));
}

// A dialog-style main window ended as a dialog is (Escape in a control is
// its Cancel) goes as closing it does: the loop ends with it, rather than
// running on with no window. Should the loop not end, a timer ends it so
// the test can say so.
TEST_F(MenuTest, TheMessageLoopEndsWhenTheMainWindowEndsAsADialog) {
  auto app = CreateApplication<TestApp>("Loop");
  ASSERT_NE(app->MainWindow(), nullptr);
  const HWND main = app->MainWindow()->HWindow();
  PressKey(GetDlgItem(main, 201), VK_ESCAPE);
  static bool stoppedByTimer;
  stoppedByTimer = false;
  const guint timer = g_timeout_add_seconds(
      5,
      [](gpointer) -> gboolean {
        stoppedByTimer = true;
        wxTheApp->ExitMainLoop();
        return G_SOURCE_REMOVE;
      },
      nullptr);
  EXPECT_EQ(app->Run(), 0);
  if (!stoppedByTimer) g_source_remove(timer);
  EXPECT_FALSE(stoppedByTimer);
  EXPECT_EQ(app->MainWindow(), nullptr);
  EXPECT_FALSE(IsWindow(main));
}

}  // namespace
}  // namespace platform
