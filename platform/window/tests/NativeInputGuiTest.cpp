// Real key presses from the X server (XTest), through the toolkit into the
// layer: the path a user's keys take.
#include <gtest/gtest.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include "platform/ComboBox.h"
#include "platform/ControlMessages.h"
#include "platform/Dialog.h"
#include "platform/Edit.h"
#include "platform/GuiHarness.h"
#include "platform/Keyboard.h"
#include "platform/ScrollBar.h"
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

// The X server's events take a few rounds to arrive.
void Settle() {
  for (int i = 0; i < 20; ++i) PumpMessages();
}

void TypeNatively(const char* text) {
  wxUIActionSimulator().Text(text);
  Settle();
}

void PressNatively(int key, int modifiers = wxMOD_NONE) {
  wxUIActionSimulator().Char(key, modifiers);
  Settle();
}

// A dialog with a recording edit, shown for the X server's keys.
class NativeInput : public ::testing::Test {
 protected:
  void SetUp() override { edit = dialog.MakeChild<Recorder>(101, 6); }
  // Makes and shows the dialog and gives the control (the recording edit
  // unless another is named) the X server's focus; false when the server
  // gives it none.
  bool ShowFocused(int controlId = 101) {
    if (!dialog.Create()) return false;
    ShowWindow(dialog.HWindow(), SW_SHOW);
    internal::ToolkitWindowOf(dialog.HWindow())->Raise();
    PumpMessages();
    const HWND control = GetDlgItem(dialog.HWindow(), controlId);
    SetFocus(control);
    PumpMessages();
    return GetFocus() == control;
  }
  TDialog dialog{nullptr, 100};
  Recorder* edit = nullptr;
};

TEST_F(NativeInput, TypedKeysReachTheHandlersAndTheValidator) {
  edit->SetValidator(std::make_unique<TFilterValidator>("abcq"));
  if (!ShowFocused()) GTEST_SKIP() << "the X server gives this window no focus";
  TypeNatively("abxqcab");
  EXPECT_EQ(edit->GetText(), "abcab");  // x refused by the filter, q swallowed, the limit 5
  ASSERT_GE(edit->keys.size(), 4u);
  EXPECT_EQ(edit->keys[0], 'A');
  EXPECT_EQ(edit->keys[2], 'X');
}

TEST_F(NativeInput, ACharacterTypedOverTheSelectionReplacesItOnlyWhenTaken) {
  edit->SetValidator(std::make_unique<TFilterValidator>("abc"));
  if (!ShowFocused()) GTEST_SKIP() << "the X server gives this window no focus";
  edit->SetText("abc");
  edit->SetSelection(0, 3);
  PressNatively('x');  // refused: the selected text stays, still selected
  EXPECT_EQ(edit->GetText(), "abc");
  int start = 0, end = 0;
  edit->GetSelection(start, end);
  EXPECT_EQ(end - start, 3);
  edit->SetSelection(1, 3);
  TypeNatively("ab");
  EXPECT_EQ(edit->GetText(), "aab");
}

TEST_F(NativeInput, TabLeavesADropDownComboInOneStepEachWay) {
  if (!ShowFocused(108)) GTEST_SKIP() << "the X server gives this window no focus";
  const HWND box = GetDlgItem(dialog.HWindow(), 108), next = GetDlgItem(dialog.HWindow(), 109);
  for (HWND h : {box, next}) SendMessage(h, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("one"));
  PressNatively(WXK_TAB);
  EXPECT_EQ(GetFocus(), next);  // not the combo's own arrow button
  PressNatively(WXK_TAB, wxMOD_SHIFT);
  EXPECT_EQ(GetFocus(), box);
  PressNatively(WXK_TAB, wxMOD_SHIFT);
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog.HWindow(), 107));
}

TEST_F(NativeInput, AltWithALetterTypesNothing) {
  if (!ShowFocused()) GTEST_SKIP() << "the X server gives this window no focus";
  PressNatively('b', wxMOD_ALT);  // a menu's key, not text
  PressNatively('a');
  EXPECT_EQ(edit->GetText(), "a");
}

TEST_F(NativeInput, CtrlIsAsTheKeyFoundItNotAsTheKeyboardIsLater) {
  if (!ShowFocused()) GTEST_SKIP() << "the X server gives this window no focus";
  // Ctrl goes down and up again before the program reads the N between.
  wxUIActionSimulator sim;
  sim.Char('n', wxMOD_CONTROL);
  sim.Char('n');
  Settle();
  std::vector<bool> atN;
  for (std::size_t i = 0; i < edit->keys.size(); ++i)
    if (edit->keys[i] == 'N') atN.push_back(edit->controlHeld[i]);
  EXPECT_EQ(atN, (std::vector<bool>{true, false}));
}

TEST_F(NativeInput, TypingStopsAtAComboBoxsLimit) {
  auto* combo = dialog.MakeChild<TComboBox>(108, 6);
  if (!ShowFocused(108)) GTEST_SKIP() << "the X server gives this window no focus";
  TypeNatively("abcdefg");
  EXPECT_EQ(combo->GetText(), "abcde");
}

TEST_F(NativeInput, ShiftTabLeavesAListForABarThatTakesItsKeys) {
  auto* bar = dialog.MakeChild<TScrollBar>(110);  // a tab stop
  if (!ShowFocused(112)) GTEST_SKIP() << "the X server gives this window no focus";
  bar->SetRange(1, 12);
  bar->SetPosition(5);
  PressNatively(WXK_TAB, wxMOD_SHIFT);  // the list takes every key, but not Tab
  ASSERT_EQ(GetFocus(), bar->HWindow());
  const std::pair<int, int> keys[] = {{WXK_RIGHT, 6}, {WXK_UP, 5}, {WXK_END, 12}, {WXK_PAGEUP, 2}, {WXK_HOME, 1}};
  for (const auto& [key, position] : keys) {
    PressNatively(key);
    EXPECT_EQ(bar->GetPosition(), position) << key;
  }
}

}  // namespace
}  // namespace platform
