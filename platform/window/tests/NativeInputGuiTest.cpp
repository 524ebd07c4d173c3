// Real key presses from the X server (XTest), through the toolkit into the
// layer: the path a user's keys take.
#include <gtest/gtest.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include "platform/ComboBox.h"
#include "platform/Dialog.h"
#include "platform/Edit.h"
#include "platform/GuiHarness.h"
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
    if (m.WParam == 'Q') return;
    TEdit::WMKeyDown(m);
  }
  std::vector<int> keys;
};

// Shows the dialog and gives the control the X server's focus; false when
// the server gives it none.
bool FocusNatively(TDialog& dialog, HWND control) {
  ShowWindow(dialog.HWindow(), SW_SHOW);
  internal::ToolkitWindowOf(dialog.HWindow())->Raise();
  PumpMessages();
  SetFocus(control);
  PumpMessages();
  return GetFocus() == control;
}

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

TEST(NativeInput, TypedKeysReachTheHandlersAndTheValidator) {
  TDialog dialog(nullptr, 100);
  auto* edit = dialog.MakeChild<Recorder>(101, 6);
  edit->SetValidator(std::make_unique<TFilterValidator>("abcq"));
  ASSERT_TRUE(dialog.Create());
  if (!FocusNatively(dialog, edit->HWindow())) GTEST_SKIP() << "the X server gives this window no focus";
  TypeNatively("abxqcab");
  EXPECT_EQ(edit->GetText(), "abcab");  // x refused by the filter, q swallowed, the limit 5
  ASSERT_GE(edit->keys.size(), 4u);
  EXPECT_EQ(edit->keys[0], 'A');
  EXPECT_EQ(edit->keys[2], 'X');
}

TEST(NativeInput, TypingStopsAtAComboBoxsLimit) {
  TDialog dialog(nullptr, 100);
  auto* combo = dialog.MakeChild<TComboBox>(108, 6);
  ASSERT_TRUE(dialog.Create());
  if (!FocusNatively(dialog, combo->HWindow())) GTEST_SKIP() << "the X server gives this window no focus";
  TypeNatively("abcdefg");
  EXPECT_EQ(combo->GetText(), "abcde");
}

TEST(NativeInput, ShiftTabLeavesAListForABarThatTakesItsKeys) {
  TDialog dialog(nullptr, 100);
  auto* bar = dialog.MakeChild<TScrollBar>(110);  // a tab stop
  ASSERT_TRUE(dialog.Create());
  bar->SetRange(1, 12);
  bar->SetPosition(5);
  const HWND list = GetDlgItem(dialog.HWindow(), 112);
  if (!FocusNatively(dialog, list)) GTEST_SKIP() << "the X server gives this window no focus";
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
