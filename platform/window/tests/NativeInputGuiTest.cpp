// Real key presses from the X server (XTest), through the toolkit into the
// layer: the path a user's keys take.
#include <gtest/gtest.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include "platform/ControlMessages.h"
#include "platform/Dialog.h"
#include "platform/Edit.h"
#include "platform/GuiHarness.h"
#include "platform/Keyboard.h"
#include "platform/Validator.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowApi.h"
#include "platform/internal/ToolkitWindow.h"

namespace platform {
namespace {

using namespace platform::testing;

class Recorder : public TEdit {
 public:
  Recorder(TWindowsObject* parent, int id, int len) : TEdit(parent, id, len) {
    Bind(WindowMessage(WM_KEYDOWN), &Recorder::KeyDown);
  }
  void KeyDown(TMessage& m) {
    keys.push_back(static_cast<int>(m.WParam));
    controlHeld.push_back(GetKeyState(VK_CONTROL) < 0);
    if (m.WParam == 'Q') return;
    TEdit::WMKeyDown(m);
  }
  std::vector<int> keys;
  std::vector<bool> controlHeld;
};

// A dialog shown with the recording edit focused, for the X server's keys.
class NativeInput : public ::testing::Test {
 protected:
  void SetUp() override { edit = dialog.MakeChild<Recorder>(101, 6); }
  // False when the X server gives the window no focus.
  bool ShowFocused() {
    if (!dialog.Create()) return false;
    ShowWindow(dialog.HWindow(), SW_SHOW);
    internal::ToolkitWindowOf(dialog.HWindow())->Raise();
    PumpMessages();
    SetFocus(edit->HWindow());
    PumpMessages();
    return GetFocus() == edit->HWindow();
  }
  TDialog dialog{nullptr, 100};
  Recorder* edit = nullptr;
};

TEST_F(NativeInput, TypedKeysReachTheHandlersAndTheValidator) {
  edit->SetValidator(std::make_unique<TFilterValidator>("abcq"));
  if (!ShowFocused()) GTEST_SKIP() << "the X server gives this window no focus";
  wxUIActionSimulator sim;
  sim.Text("abxqcab");
  for (int i = 0; i < 20; ++i) PumpMessages();
  EXPECT_EQ(edit->GetText(), "abcab");  // x refused by the filter, q swallowed, the limit 5
  ASSERT_GE(edit->keys.size(), 4u);
  EXPECT_EQ(edit->keys[0], 'A');
  EXPECT_EQ(edit->keys[2], 'X');
}

TEST_F(NativeInput, ACharacterTypedOverTheSelectionReplacesItOnlyWhenTaken) {
  edit->SetValidator(std::make_unique<TFilterValidator>("abc"));
  if (!ShowFocused()) GTEST_SKIP() << "the X server gives this window no focus";
  wxUIActionSimulator sim;
  edit->SetText("abc");
  edit->SetSelection(0, 3);
  sim.Char('x');  // refused: the selected text stays
  for (int i = 0; i < 20; ++i) PumpMessages();
  EXPECT_EQ(edit->GetText(), "abc");
  int start = 0, end = 0;
  edit->GetSelection(start, end);
  EXPECT_EQ(end - start, 3);
  edit->SetSelection(1, 3);
  sim.Char('a');
  sim.Char('b');
  for (int i = 0; i < 20; ++i) PumpMessages();
  EXPECT_EQ(edit->GetText(), "aab");
}

TEST_F(NativeInput, TabMovesOnFromAListBox) {
  if (!ShowFocused()) GTEST_SKIP() << "the X server gives this window no focus";
  const HWND list = GetDlgItem(dialog.HWindow(), 107);
  SetFocus(list);
  PumpMessages();
  ASSERT_EQ(GetFocus(), list);
  wxUIActionSimulator sim;
  sim.Char(WXK_TAB);
  for (int i = 0; i < 20; ++i) PumpMessages();
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog.HWindow(), 108));
  sim.Char(WXK_TAB, wxMOD_SHIFT);
  for (int i = 0; i < 20; ++i) PumpMessages();
  EXPECT_EQ(GetFocus(), list);
}

TEST_F(NativeInput, TabLeavesADropDownComboInOneStepEachWay) {
  if (!ShowFocused()) GTEST_SKIP() << "the X server gives this window no focus";
  const HWND combo = GetDlgItem(dialog.HWindow(), 108);
  const HWND next = GetDlgItem(dialog.HWindow(), 109);
  for (HWND box : {combo, next}) SendMessage(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("one"));
  SetFocus(combo);
  PumpMessages();
  ASSERT_EQ(GetFocus(), combo);
  wxUIActionSimulator sim;
  sim.Char(WXK_TAB);
  for (int i = 0; i < 20; ++i) PumpMessages();
  EXPECT_EQ(GetFocus(), next);  // not the combo's own arrow button
  sim.Char(WXK_TAB, wxMOD_SHIFT);
  for (int i = 0; i < 20; ++i) PumpMessages();
  EXPECT_EQ(GetFocus(), combo);
  sim.Char(WXK_TAB, wxMOD_SHIFT);
  for (int i = 0; i < 20; ++i) PumpMessages();
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog.HWindow(), 107));
}

TEST_F(NativeInput, AltWithALetterTypesNothing) {
  if (!ShowFocused()) GTEST_SKIP() << "the X server gives this window no focus";
  wxUIActionSimulator sim;
  sim.Char('b', wxMOD_ALT);  // a menu's key, not text
  sim.Char('a');
  for (int i = 0; i < 20; ++i) PumpMessages();
  EXPECT_EQ(edit->GetText(), "a");
}

TEST_F(NativeInput, CtrlIsAsTheKeyFoundItNotAsTheKeyboardIsLater) {
  if (!ShowFocused()) GTEST_SKIP() << "the X server gives this window no focus";
  // Ctrl goes down and up again before the program reads the N between.
  wxUIActionSimulator sim;
  sim.Char('n', wxMOD_CONTROL);
  sim.Char('n');
  for (int i = 0; i < 20; ++i) PumpMessages();
  std::vector<bool> atN;
  for (std::size_t i = 0; i < edit->keys.size(); ++i)
    if (edit->keys[i] == 'N') atN.push_back(edit->controlHeld[i]);
  EXPECT_EQ(atN, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace platform
