// Handler tables by number, sending and posting, modal runs and the
// scripting harness, handles and their toolkit windows.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <wx/log.h>

#include "platform/Application.h"
#include "platform/Control.h"
#include "platform/ControlMessages.h"
#include "platform/Dialog.h"
#include "platform/Edit.h"
#include "platform/GuiHarness.h"
#include "platform/MessageBox.h"
#include "platform/WindowApi.h"
#include "platform/internal/ToolkitWindow.h"

namespace platform {
namespace {

using testing::Click;
using testing::ModalScript;
using testing::RequestClose;

constexpr int kSimple = 101;
// Numbers from WM_USER up are left to applications, so neither message can collide with a system
// one.
constexpr unsigned kPing = WM_USER + 100;
constexpr unsigned kLater = WM_USER + 101;

// Handlers append here as they run, and the tests compare the whole list, so both the order of
// entries and any extra call matter. SetUp empties it before each fixture test.
std::vector<std::string> gLog;

// With handleChange false nothing is bound, so the object only stands for a control id.
class Probe : public TControl {
 public:
  Probe(TWindowsObject* parent, int id, bool handleChange) : TControl(parent, id) {
    if (handleChange) Bind(Notification(EN_CHANGE), &Probe::Changed);
  }
  void Changed(TMessage&) { gLog.push_back("control: change"); }
};

class BaseDialog : public TDialog {
 public:
  BaseDialog(TWindowsObject* parent, ResourceId name) : TDialog(parent, std::move(name)) {
    Bind(WindowMessage(kPing), &BaseDialog::Ping);
    Bind(CommandId(500), &BaseDialog::Command500);
    // Reached only when the control object has no entry for the notification. The code arrives in
    // the high word of LParam, as MakeLong(1, EN_KILLFOCUS) puts it there.
    Bind(ChildId(101), &BaseDialog::Child101);
  }
  void Ping(TMessage& m) {
    gLog.push_back("base: ping");
    // SendMessage hands this value back to its caller, which is how the test sees 42.
    m.Result = 42;
  }
  virtual void Command500(TMessage&) { gLog.push_back("base: 500"); }
  void Child101(TMessage& m) { gLog.push_back("base: child 101 code " + std::to_string(m.LParamHi())); }
};

// Binds its own handler to a number the base constructor has already bound. The later entry wins:
// command 500 logs "derived: 500" first, and "base: 500" follows only because Derived500 calls the
// base method itself.
class DerivedDialog : public BaseDialog {
 public:
  DerivedDialog(TWindowsObject* parent, ResourceId name) : BaseDialog(parent, std::move(name)) {
    Bind(CommandId(500), &DerivedDialog::Derived500);
    Bind(WindowMessage(kLater), &DerivedDialog::Later);
    Bind(CommandId(501), &DerivedDialog::PostsLater);
  }
  void Derived500(TMessage& m) {
    gLog.push_back("derived: 500");
    BaseDialog::Command500(m);
  }
  void PostsLater(TMessage&) {
    // Posting only queues the message, so Later runs after this handler has returned. With
    // SendMessage the two log entries would come in the opposite order.
    PostMessage(HWindow(), kLater, 0, 0);
    gLog.push_back("posting handler ends");
  }
  void Later(TMessage&) { gLog.push_back("posted message runs"); }
};

class DispatchTest : public ::testing::Test {
 protected:
  void SetUp() override { gLog.clear(); }
  // Runs after the test's own dialogs are gone, so messages still queued are used up here and do
  // not leak into the next test.
  void TearDown() override { testing::PumpMessages(); }
};

TEST_F(DispatchTest, TablesDispatchByTheFourNumberRanges) {
  DerivedDialog dialog(nullptr, kSimple);
  // The control object is made before Create, which ties it to the template's control of the same
  // id.
  dialog.MakeChild<Probe>(101, true);
  ASSERT_TRUE(dialog.Create());
  const HWND h = dialog.HWindow();

  // A window message by its own number, with the handler's result.
  EXPECT_EQ(SendMessage(h, kPing, 0, 0), 42);
  // A control's notification: the control object's 0x9000 + code entry.
  SendMessage(h, WM_COMMAND, 101, MakeLong(1, EN_CHANGE));
  // A notification the control does not take: the parent's 0x8000 + id.
  SendMessage(h, WM_COMMAND, 101, MakeLong(1, EN_KILLFOCUS));
  // A menu command (LParam 0): 0xA000 + id, the descendant's entry.
  SendMessage(h, WM_COMMAND, 500, 0);
  // Four messages give five entries, since the derived handler calls the base one. EN_CHANGE
  // leaves no "child 101" entry: a notification the control takes does not go on to the parent.
  EXPECT_EQ(gLog, (std::vector<std::string>{"base: ping", "control: change",
                                            "base: child 101 code " + std::to_string(EN_KILLFOCUS),
                                            "derived: 500", "base: 500"}));
}

TEST_F(DispatchTest, NumbersWrapModulo65536) {
  EXPECT_EQ(ChildId(998), 0x8000u + 998);
  EXPECT_EQ(Notification(CBN_KILLFOCUS), 0x9004u);
  // 24340 is 0x5F14, and 0xA000 + 0x5F14 = 0xFF14 still fits in 16 bits, so the mask changes
  // nothing here.
  EXPECT_EQ(CommandId(24340), (0xA000u + 24340) & 0xFFFF);
  // Here the sum is 0x11000, which wraps to 0x1000. Command ids from 0x6000 up land below the
  // 0xA000 range in this way.
  EXPECT_EQ(CommandId(0x7000), (0xA000u + 0x7000) & 0xFFFF);
}

TEST_F(DispatchTest, APostedCommandRunsAfterTheHandlerThatPostedIt) {
  DerivedDialog dialog(nullptr, kSimple);
  ASSERT_TRUE(dialog.Create());
  SendMessage(dialog.HWindow(), WM_COMMAND, 501, 0);
  EXPECT_EQ(gLog, std::vector<std::string>{"posting handler ends"});
  testing::PumpMessages();
  EXPECT_EQ(gLog, (std::vector<std::string>{"posting handler ends", "posted message runs"}));
}

TEST_F(DispatchTest, PostedMessagesKeepTheirOrderAndSkipDeadWindows) {
  DerivedDialog dialog(nullptr, kSimple);
  ASSERT_TRUE(dialog.Create());
  // Kept in a local because the handle is used again after Destroy.
  const HWND h = dialog.HWindow();
  EXPECT_TRUE(PostMessage(h, kPing, 0, 0));
  EXPECT_TRUE(PostMessage(h, WM_COMMAND, 500, 0));
  testing::PumpMessages();
  EXPECT_EQ(gLog, (std::vector<std::string>{"base: ping", "derived: 500", "base: 500"}));

  gLog.clear();
  EXPECT_TRUE(PostMessage(h, kPing, 0, 0));
  // The ping is still queued when its window goes. The pump must drop it without calling the
  // handler, and a later post to the dead handle is refused with false.
  dialog.Destroy();
  testing::PumpMessages();
  EXPECT_TRUE(gLog.empty());
  EXPECT_FALSE(PostMessage(h, kPing, 0, 0));
}

TEST_F(DispatchTest, HandlesMapToToolkitWindowsUntilDestroyed) {
  // A dialog, and a dialog-style top-level window whose controls sit on a
  // client panel that answers to the window's own handle.
  std::unique_ptr<TDialog> windows[] = {std::make_unique<TDialog>(nullptr, kSimple),
                                        std::make_unique<TDlgWindow>(nullptr, kSimple)};
  for (std::unique_ptr<TDialog>& window : windows) {
    ASSERT_TRUE(window->Create());
    const HWND h = window->HWindow();
    const HWND edit = GetDlgItem(h, 101);
    ASSERT_TRUE(IsWindow(edit));
    // Holds for both kinds of window, although in the second the control's toolkit parent is the
    // client panel.
    EXPECT_EQ(GetParent(edit), h);
    EXPECT_EQ(GetDlgCtrlID(edit), 101);
    ASSERT_NE(internal::ToolkitWindowOf(h), nullptr);
    EXPECT_EQ(internal::HandleOfToolkitWindow(internal::ToolkitWindowOf(h)), h);
    // Window and client panel both lead back to one handle, so an event arriving on either finds
    // the same window object.
    EXPECT_EQ(internal::HandleOfToolkitWindow(internal::ToolkitClientOf(h)), h);
    EXPECT_EQ(internal::HandleOfToolkitWindow(internal::ToolkitWindowOf(edit)), edit);
    EXPECT_EQ(WindowObjectOf(h), window.get());

    window.reset();
    testing::PumpMessages();
    // A stale handle names nothing: no crash, no other window.
    EXPECT_FALSE(IsWindow(h));
    EXPECT_FALSE(IsWindow(edit));
    EXPECT_EQ(internal::ToolkitWindowOf(h), nullptr);
    EXPECT_EQ(SendMessage(h, kPing, 0, 0), 0);
    EXPECT_EQ(GetWindowText(edit), "");
  }
}

// Adds nothing to the base fixture but a suite name of its own; the log reset and the final pump
// are inherited.
class ModalTest : public DispatchTest {};

TEST_F(ModalTest, ExecDialogReturnsTheEndingButtonAndDisposesTheDialog) {
  TApplication app("Test");
  ModalScript script;
  std::string seen;
  // Expectations are used up in the order they were added, so the first ExecDialog gets OK and the
  // second Cancel. They must be in place beforehand, because ExecDialog returns only once the
  // dialog has ended.
  script.OnDialog("Simple", [&](HWND d) {
    seen = GetWindowText(d);
    Click(GetDlgItem(d, IDOK));
  });
  script.OnDialog("Simple", [](HWND d) { Click(GetDlgItem(d, IDCANCEL)); });
  EXPECT_EQ(app.ExecDialog(std::make_unique<TDialog>(nullptr, kSimple)), IDOK);
  EXPECT_EQ(app.ExecDialog(std::make_unique<TDialog>(nullptr, kSimple)), IDCANCEL);
  EXPECT_EQ(seen, "Simple");
  EXPECT_TRUE(script.AllMet());
}

// A refused OK check keeps the dialog open as the user left it and
// collects nothing; once the check agrees, OK ends the dialog as usual.
TEST_F(ModalTest, ARefusedOkCheckKeepsTheDialogOpenAndCollectsNothing) {
  TApplication app("Test");
  // The dialog writes into this array when OK is accepted, so it has to outlive the ExecDialog
  // call. The edit control is given the same size, 20.
  char text[20] = "before";
  auto dialog = std::make_unique<TDialog>(nullptr, kSimple);
  dialog->MakeChild<TEdit>(101, static_cast<int>(sizeof text));
  dialog->TransferBuffer = text;
  bool agree = false;
  int checks = 0;
  dialog->SetOkCheck([&] {
    ++checks;
    EXPECT_STREQ(text, "before");  // asked before anything is collected
    return agree;
  });
  ModalScript script;
  std::string kept;
  script.OnDialog("Simple", [&](HWND d) {
    SetDlgItemText(d, 101, "typed");
    Click(GetDlgItem(d, IDOK));
    // Had the first OK closed the dialog, kept would become "(closed)" and the comparison below
    // would show it.
    kept = IsWindowVisible(d) ? GetDlgItemText(d, 101) : "(closed)";
    agree = true;
    Click(GetDlgItem(d, IDOK));
  });
  EXPECT_EQ(app.ExecDialog(std::move(dialog)), IDOK);
  EXPECT_EQ(kept, "typed");
  // One check for the refused click and one for the accepted click.
  EXPECT_EQ(checks, 2);
  EXPECT_STREQ(text, "typed");
}

TEST_F(ModalTest, ADialogThatCannotBeMadeGivesCancelWithoutOpening) {
  TApplication app("Test");
  ModalScript script;  // no dialog may open
  EXPECT_EQ(app.ExecDialog(std::make_unique<TDialog>(nullptr, 9999)), IDCANCEL);  // no template
  EXPECT_EQ(app.ExecDialog(std::make_unique<TDialog>(nullptr, "BROKEN_CLASS")), IDCANCEL);  // unknown control class
  // The template itself is good here; creation fails because the object for id 555 finds no
  // control to attach to.
  auto missingControl = std::make_unique<TDialog>(nullptr, kSimple);
  missingControl->MakeChild<Probe>(555, false);  // no control 555 in the template
  EXPECT_EQ(app.ExecDialog(std::move(missingControl)), IDCANCEL);
  EXPECT_EQ(app.ExecDialog(nullptr), IDCANCEL);
}

TEST_F(ModalTest, WindowManagerCloseCancelsAModalDialog) {
  TApplication app("Test");
  ModalScript script;
  // No button is clicked, so the IDCANCEL result comes from the closing path alone.
  script.OnDialog("Simple", [](HWND d) { RequestClose(d); });
  EXPECT_EQ(app.ExecDialog(std::make_unique<TDialog>(nullptr, kSimple)), IDCANCEL);
}

TEST_F(ModalTest, NestedDialogsAndBoxesAreAnsweredInOrder) {
  TApplication app("Test");
  ModalScript script;
  int inner = 0, box = 0;
  // The outer dialog's callback is still running while the inner dialog and the box open and end.
  // Expectations therefore follow the order of opening: outer, inner, box. The outer OK comes
  // last.
  script.OnDialog("Simple", [&](HWND outer) {
    inner = app.ExecDialog(std::make_unique<TDialog>(nullptr, kSimple));
    box = MessageBox(outer, "Save file?", "Test", MB_YESNOCANCEL);
    Click(GetDlgItem(outer, IDOK));
  });
  script.OnDialog("Simple", [](HWND d) { Click(GetDlgItem(d, IDCANCEL)); });
  // "Save" is only part of the box's text, "Save file?", and that is enough to match.
  script.OnMessageBox("Save", IDNO);
  EXPECT_EQ(app.ExecDialog(std::make_unique<TDialog>(nullptr, kSimple)), IDOK);
  EXPECT_EQ(inner, IDCANCEL);
  EXPECT_EQ(box, IDNO);
  // An ASSERT, so that element 0 is not read from an empty list.
  ASSERT_EQ(script.Boxes().size(), 1u);
  EXPECT_EQ(script.Boxes()[0].Caption, "Test");
  EXPECT_EQ(script.Boxes()[0].Flags, MB_YESNOCANCEL);
}

TEST_F(ModalTest, AnUnexpectedDialogFailsAtOnceAndIsCancelled) {
  TApplication app("Test");
  // Starts at 0, so the IDCANCEL checked below must come from ExecDialog.
  int result = 0;
  EXPECT_NONFATAL_FAILURE(
      {
        ModalScript script;
        result = app.ExecDialog(std::make_unique<TDialog>(nullptr, kSimple));
      },
      "unexpected dialog \"Simple\"");
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(ModalTest, AnUnexpectedBoxOrAWrongDialogFails) {
  EXPECT_NONFATAL_FAILURE(
      {
        ModalScript script;
        MessageBox(nullptr, "Surprise", "Test", MB_OK);
      },
      "unexpected message box \"Surprise\"");
  TApplication app("Test");
  // The macro accepts exactly one failure, so the mismatch must not be reported a second time as
  // an expectation never met.
  EXPECT_NONFATAL_FAILURE(
      {
        ModalScript script;
        script.OnDialog("Other", [](HWND d) { Click(GetDlgItem(d, IDOK)); });
        app.ExecDialog(std::make_unique<TDialog>(nullptr, kSimple));
      },
      "where \"Other\" was expected");
}

// Left to the toolkit, its error would wait in a window of its own at the
// next idle time, and the test with it.
TEST_F(ModalTest, AnErrorTheToolkitReportsFailsTheTestAtOnce) {
  EXPECT_NONFATAL_FAILURE(wxLogError("Cannot read \"%s\".", "logo.png"),
                          "the toolkit reported: Cannot read \"logo.png\".");
  // Gives the toolkit its idle time; an error still held back would show its window here.
  testing::PumpMessages();
}

TEST_F(ModalTest, AScriptThatDoesNotEndItsDialogStillReturns) {
  TApplication app("Test");
  ModalScript script;
  // The callback returns with the dialog still open. The harness then cancels it, so a forgotten
  // click cannot hang the run.
  script.OnDialog("Simple", [](HWND) {});
  EXPECT_EQ(app.ExecDialog(std::make_unique<TDialog>(nullptr, kSimple)), IDCANCEL);
}

TEST_F(ModalTest, AnExpectationNeverMetFails) {
  // The failure is raised when the script goes out of scope, so its whole lifetime has to lie
  // inside the checked statement.
  EXPECT_NONFATAL_FAILURE(
      {
        ModalScript script;
        script.OnMessageBox("never", IDOK);
      },
      "never opened");
}

TEST_F(ModalTest, NativeDialogsGoThroughTheScript) {
  ModalScript script;
  // The request is passed by reference, so the file name set here is what the caller later reads
  // from its own request.
  script.OnNative("open-file", [](internal::NativeDialogRequest& r) {
    r.Fields["file"] = "C:\\BOOK.VDB";
    return IDOK;
  });
  internal::NativeDialogRequest request{"open-file", "Open", nullptr, {}};
  bool realShown = false;
  // The last argument stands for the real native dialog. It must not be called when the script has
  // an answer, and realShown records whether it was.
  const int result = internal::RunNativeModal(request, [&](internal::NativeDialogRequest&) {
    realShown = true;
    return IDCANCEL;
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_FALSE(realShown);
  EXPECT_EQ(request.Fields["file"], "C:\\BOOK.VDB");
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Uses no fixture and no ModalScript: a window nobody answers must fail and return IDCANCEL rather
// than block the run.
TEST(Unscripted, ADialogOrTheToolkitsBoxWithoutAScriptFailsInsteadOfWaiting) {
  TApplication app("Test");
  app.Start();  // installs the toolkit's message box
  int result = 0;
  EXPECT_NONFATAL_FAILURE(result = app.ExecDialog(std::make_unique<TDialog>(nullptr, 101)),
                          "unexpected dialog \"Simple\" (no script)");
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_NONFATAL_FAILURE(result = MessageBox(nullptr, "Overwrite?", "Test", MB_YESNOCANCEL),
                          "unexpected toolkit dialog \"Test\"");
  EXPECT_EQ(result, IDCANCEL);
  // These hooks are global and outlive the application object, so they are cleared for the tests
  // that follow.
  MessageBoxProc = nullptr;
  MessageBeepProc = nullptr;
}

}  // namespace
}  // namespace platform
