// Real key presses from the X server (XTest), through the toolkit into the
// layer: the path a user's keys take.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/gdicmn.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "platform/ComboBox.h"
#include "platform/ControlMessages.h"
#include "platform/Dialog.h"
#include "platform/Edit.h"
#include "platform/GuiHarness.h"
#include "platform/Keyboard.h"
#include "platform/MessageBox.h"
#include "platform/ScrollBar.h"
#include "platform/Validator.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowApi.h"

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

// A dialog with a recording edit, shown for the X server's keys.
class NativeInput : public ::testing::Test {
 protected:
  void SetUp() override { edit = dialog.MakeChild<Recorder>(101, 6); }
  // Makes the dialog and gives the control (the recording edit unless
  // another is named) the X server's focus; false when the server gives it
  // none.
  bool ShowFocused(int controlId = 101) {
    return dialog.Create() && FocusNatively(GetDlgItem(dialog.HWindow(), controlId));
  }
  TDialog dialog{nullptr, 100};
  Recorder* edit = nullptr;
};

TEST_F(NativeInput, TypedKeysReachTheHandlersAndTheValidator) {
  edit->SetValidator(std::make_unique<TFilterValidator>("abcq"));
  if (!ShowFocused()) GTEST_SKIP() << "the X server gives this window no focus";
  TypeTextNatively("abxqcab");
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
  PressKeyNatively('X');  // refused: the selected text stays, still selected
  EXPECT_EQ(edit->GetText(), "abc");
  int start = 0, end = 0;
  edit->GetSelection(start, end);
  EXPECT_EQ(end - start, 3);
  edit->SetSelection(1, 3);
  TypeTextNatively("ab");
  EXPECT_EQ(edit->GetText(), "aab");
}

// Keys typed over the whole selected text, one-line and multi-line. A key
// the edit takes replaces the selection, even with the same text; one its
// validator refuses leaves the text selected as it was, so that the next
// key replaces it. Punctuation has no virtual key of its own, so its key
// down is not delivered: the edit must still see the text as it was
// before each key, not as it was before an earlier one.
TEST_F(NativeInput, KeysTypedOverTheSelectionReplaceItUnlessRefused) {
  TEdit* notes = dialog.MakeChild<TEdit>(102, 64);
  struct Row {
    const char* before;
    const char* typed;
    const char* after;
    bool selected;
  };
  // Taken with no validator and with a filter that allows them.
  const Row taken[] = {{"9", "9.5", "9.5", false},   {"7", "7.5", "7.5", false}, {"0", "0.25", "0.25", false},
                       {"J", "J.K", "J.K", false},   {"ab", "ab", "ab", false},  {"0.5", "9.5", "9.5", false},
                       {"abc", "J.", "J.", false},   {"abc", "D-", "D-", false}, {"abc", "x,y", "x,y", false}};
  // A numeric field's filter refuses a letter and a minus sign.
  const Row refused[] = {{"5", "e", "5", true}, {"5", "-", "5", true}, {"5", "-9", "9", false}};
  if (!ShowFocused()) GTEST_SKIP() << "the X server gives this window no focus";
  const auto type = [](TEdit* into, const Row& row, const char* how) {
    into->SetText(row.before);
    into->SelectAll();
    TypeTextNatively(row.typed);
    int start = 0, end = 0;
    into->GetSelection(start, end);
    const bool selected = start == 0 && end == static_cast<int>(std::strlen(row.after)) && end > 0;
    EXPECT_EQ(into->GetText(), row.after) << row.before << " + " << row.typed << ", " << how;
    EXPECT_EQ(selected, row.selected) << row.before << " + " << row.typed << ", " << how;
    if (!row.selected) {
      EXPECT_EQ(start, end) << row.before << " + " << row.typed << ", " << how;
    }
  };
  for (TEdit* into : {static_cast<TEdit*>(edit), notes}) {
    const char* lines = into == notes ? "multi-line" : "one line";
    ASSERT_TRUE(FocusNatively(into->HWindow()));
    into->SetValidator(nullptr);
    for (const Row& row : taken) type(into, row, lines);
    into->SetValidator(std::make_unique<TFilterValidator>("0123456789.,-abcxyDJK"));
    for (const Row& row : taken) type(into, row, lines);
    into->SetValidator(std::make_unique<TFilterValidator>("0123456789."));
    for (const Row& row : refused) type(into, row, lines);
  }
}

// A button that writes into the field the click has just left (a lookup)
// gives text the user did not type there: it is checked when the user
// leaves the field again, not at once.
TEST_F(NativeInput, ATextTheProgramSetsAfterTheFocusLeftIsNotCheckedThen) {
  edit->SetValidator(std::make_unique<TPXPictureValidator>("#####", false));
  int clicks = 0;
  dialog.Bind(ChildId(998), [&](TMessage&) {
    ++clicks;
    edit->SetSelection(0, -1);
    edit->Insert("?");
  });
  if (!ShowFocused()) GTEST_SKIP() << "the X server gives this window no focus";
  const HWND button = GetDlgItem(dialog.HWindow(), 998);
  ModalScript script;  // a box now is unexpected
  ClickNatively(button);
  ASSERT_EQ(clicks, 1);
  EXPECT_EQ(edit->GetText(), "?");
  EXPECT_TRUE(script.Boxes().empty());
  script.OnMessageBox("#####", IDOK);
  ASSERT_TRUE(FocusNatively(edit->HWindow()));
  ClickNatively(button);
  EXPECT_TRUE(script.AllMet());
  EXPECT_EQ(GetFocus(), edit->HWindow());
}

// A one-line edit takes a paste up to its first line break, without other
// control characters, in its case style, as much as fits; a multi-line one
// keeps line breaks (a carriage return alone among them) and tabs and no
// other control character, cut to fit. Ctrl+V from the keyboard and
// WM_PASTE from the program paste alike.
TEST_F(NativeInput, PastedTextIsCutToWhatTheEditTakes) {
  TEdit* state = dialog.MakeChild<TEdit>(103, 4);  // upper case, 3 characters
  TEdit* notes = dialog.MakeChild<TEdit>(102, 13);  // multi-line, 12 characters
  struct Case {
    TEdit* into;
    const char* before;
    int selStart, selEnd;
    const char* pasted;
    const char* after;
  };
  const Case cases[] = {
      {edit, "", 0, 0, "ab\r\ncd", "ab"},
      {edit, "", 0, 0, "ab\ncd", "ab"},
      {edit, "x", 1, 1, "\r\nab", "x"},
      {edit, "", 0, 0, "\tx\x1b\x07y\x7f", "xy"},
      {edit, "", 0, 0, "123456789", "12345"},
      {edit, "abcd", 1, 3, "WXYZ", "aWXYd"},
      {edit, "abcde", 5, 5, "x", "abcde"},
      {state, "", 0, 0, "ny\r\n", "NY"},
      {notes, "", 0, 0, "one\ntwo\tx", "one\r\ntwo\tx"},
      {notes, "", 0, 0, "one\r\ntwo", "one\r\ntwo"},
      {notes, "ab", 2, 2, "0123456789XYZ", "ab0123456789"},
      {notes, "one\r\ntwo\r\nab", 12, 12, "\nseven", "one\r\ntwo\r\nab"},
      {notes, "", 0, 0, "a\x01" "b\x07" "c\x1b\x7f\x81", "abc"},
      {notes, "", 0, 0, "one\rtwo", "one\r\ntwo"},  // a carriage return alone is a line break
      // The toolkit's clipboard hands on CR CR LF as a line feed, a CR and a
      // line feed: whatever it makes of them, only line breaks come out.
      {notes, "", 0, 0, "a\r\r\nb", nullptr},
      {edit, "", 0, 0, "a\x81" "b", "ab"},
  };
  if (!ShowFocused()) GTEST_SKIP() << "the X server gives this window no focus";
  for (const bool keyboard : {true, false}) {
    for (const Case& c : cases) {
      c.into->SetText(c.before);
      ASSERT_TRUE(FocusNatively(c.into->HWindow()));
      c.into->SetSelection(c.selStart, c.selEnd);
      SetClipboardText(c.pasted);
      if (keyboard) PressKeyNatively('V', kControl);
      else SendMessage(c.into->HWindow(), WM_PASTE, 0, 0);
      Settle();
      const std::string how = (keyboard ? "Ctrl+V of " : "WM_PASTE of ") + ::testing::PrintToString(c.pasted);
      const std::string text = c.into->GetText();
      if (c.after) {
        EXPECT_EQ(text, c.after) << how;
      } else {
        std::string breaks = text.substr(1, text.size() - 2);
        for (std::size_t at; (at = breaks.find("\r\n")) != std::string::npos;) breaks.erase(at, 2);
        EXPECT_TRUE(text.starts_with('a') && text.ends_with('b') && text.size() > 2 && breaks.empty())
            << how << " gave " << ::testing::PrintToString(text);
      }
      if (text != c.before) {
        EXPECT_TRUE(c.into->IsModified());
      }
    }
  }
}

// A character Windows-1252 has no place for is kept as "?": typed or
// pasted, an edit (one-line or multi-line) and a combo box's field show
// that "?" at once, and a filter refuses it as it refuses a "?".
TEST_F(NativeInput, ACharacterOutsideWindows1252ShowsAsTheQuestionMarkKept) {
  TEdit* notes = dialog.MakeChild<TEdit>(102, 64);
  auto* combo = dialog.MakeChild<TComboBox>(108, 20);
  if (!ShowFocused()) GTEST_SKIP() << "the X server gives this window no focus";
  for (HWND field : {edit->HWindow(), notes->HWindow(), combo->HWindow()}) {
    for (const bool pasted : {false, true}) {
      SetWindowText(field, "");
      ASSERT_TRUE(FocusNatively(field));
      TypeTextNatively("x");
      if (pasted) {
        SetClipboardUtf8("\xE5\xBC\xA0");  // 张
        PressKeyNatively('V', kControl);
      } else {
        TypeTextNatively("\xE5\xBC\xA0");
      }
      TypeTextNatively("y");
      const char* how = pasted ? "pasted" : "typed";
      EXPECT_EQ(ShownTextUtf8(field), "x?y") << how << " into " << GetDlgCtrlID(field);
      EXPECT_EQ(GetWindowText(field), "x?y") << how << " into " << GetDlgCtrlID(field);
    }
  }
  edit->SetValidator(std::make_unique<TFilterValidator>("0123456789"));
  edit->SetText("");
  ASSERT_TRUE(FocusNatively(edit->HWindow()));
  TypeTextNatively("1\xE5\xBC\xA0" "2");
  EXPECT_EQ(ShownTextUtf8(edit->HWindow()), "12");
}

TEST_F(NativeInput, TabLeavesADropDownComboInOneStepEachWay) {
  if (!ShowFocused(108)) GTEST_SKIP() << "the X server gives this window no focus";
  const HWND box = GetDlgItem(dialog.HWindow(), 108), next = GetDlgItem(dialog.HWindow(), 109);
  for (HWND h : {box, next}) SendMessage(h, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("one"));
  PressKeyNatively(VK_TAB);
  EXPECT_EQ(GetFocus(), next);  // not the combo's own arrow button
  PressKeyNatively(VK_TAB, kShift);
  EXPECT_EQ(GetFocus(), box);
  PressKeyNatively(VK_TAB, kShift);
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog.HWindow(), 107));
}

TEST_F(NativeInput, AltWithALetterTypesNothing) {
  if (!ShowFocused()) GTEST_SKIP() << "the X server gives this window no focus";
  PressKeyNatively('B', kAlt);  // a menu's key, not text
  PressKeyNatively('A');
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
  TypeTextNatively("abcdefg");
  EXPECT_EQ(combo->GetText(), "abcde");
}

TEST_F(NativeInput, ShiftTabLeavesAListForABarThatTakesItsKeys) {
  auto* bar = dialog.MakeChild<TScrollBar>(110);  // a tab stop
  if (!ShowFocused(112)) GTEST_SKIP() << "the X server gives this window no focus";
  bar->SetRange(1, 12);
  bar->SetPosition(5);
  PressKeyNatively(VK_TAB, kShift);  // the list takes every key, but not Tab
  ASSERT_EQ(GetFocus(), bar->HWindow());
  const std::pair<int, int> keys[] = {{VK_RIGHT, 6}, {VK_UP, 5}, {VK_END, 12}, {VK_PRIOR, 2}, {VK_HOME, 1}};
  for (const auto& [key, position] : keys) {
    PressKeyNatively(key);
    EXPECT_EQ(bar->GetPosition(), position) << key;
  }
}

// The scroll messages a dialog receives, code and thumb, as it passes them on
// to its bars.
class ScrollRecorder : public TDialog {
 public:
  ScrollRecorder() : TDialog(nullptr, 100) {}
  void WMScroll(TMessage& m) override {
    heard.emplace_back(static_cast<int>(m.WParam), static_cast<std::int16_t>(m.LParamLo()));
    TDialog::WMScroll(m);
  }
  std::vector<int> Codes() const {
    std::vector<int> codes;
    for (const auto& [code, thumb] : heard) codes.push_back(code);
    return codes;
  }
  // Lets the program run until the user's actions so far have ended.
  bool Ended(long actions = 1) {
    return SettleUntil([&] {
      return std::count_if(heard.begin(), heard.end(), [](const auto& h) { return h.first == SB_ENDSCROLL; }) >= actions;
    });
  }
  std::vector<std::pair<int, int>> heard;
};

// The template's two bars, a horizontal one with a tab stop and a vertical
// one without, each from 1 to 12 at 5, paging by 3, under the mouse.
class NativeScrollBars : public ::testing::Test {
 protected:
  void SetUp() override {
    bars = {dialog.MakeChild<TScrollBar>(110), dialog.MakeChild<TScrollBar>(111)};
    shown = dialog.Create() && FocusNatively(bars[0]->HWindow()) && SettleInPlace(dialog.HWindow());
    for (TScrollBar* bar : bars) {
      bar->SetRange(1, 12);
      bar->PageMagnitude = 3;
      bar->SetPosition(5);
    }
  }
  static wxPoint PartOf(TScrollBar* bar, int code) {
    wxPoint at;
    return ScrollBarPartOnScreen(bar->HWindow(), code, at.x, at.y) ? at : wxPoint(-1, -1);
  }
  static const char* Name(int part) {
    switch (part) {
      case SB_LINEUP: return "arrow before";
      case SB_LINEDOWN: return "arrow after";
      case SB_PAGEUP: return "trough before";
      case SB_PAGEDOWN: return "trough after";
      default: return "thumb";
    }
  }
  ScrollRecorder dialog;
  std::vector<TScrollBar*> bars;
  bool shown = false;
};

TEST_F(NativeScrollBars, ClicksOnTheArrowsStepAndClicksInTheTroughPage) {
  if (!shown) GTEST_SKIP() << "the X server shows this window nowhere";
  const struct {
    int part, position;
  } clicks[] = {{SB_LINEUP, 4}, {SB_LINEDOWN, 5}, {SB_LINEDOWN, 6}, {SB_PAGEDOWN, 9}, {SB_PAGEUP, 6}, {SB_PAGEUP, 3}};
  SetFocus(GetDlgItem(dialog.HWindow(), 112));
  for (TScrollBar* bar : bars) {
    SCOPED_TRACE(bar == bars[0] ? "horizontal" : "vertical");
    for (const auto& click : clicks) {
      dialog.heard.clear();
      ASSERT_TRUE(ClickScrollBarNatively(bar->HWindow(), click.part)) << Name(click.part);
      ASSERT_TRUE(dialog.Ended()) << Name(click.part);
      EXPECT_EQ(dialog.Codes(), (std::vector<int>{click.part, SB_ENDSCROLL})) << Name(click.part);
      EXPECT_EQ(bar->GetPosition(), click.position) << Name(click.part);
    }
    // At either end the thumb lies beside the arrow button, not under it.
    const TRect place = GetWindowRect(bar->HWindow());
    const int thickness = bar == bars[0] ? place.Height() : place.Width();
    const auto apart = [&](int arrow) {
      const wxPoint a = PartOf(bar, arrow), b = PartOf(bar, SB_THUMBTRACK);
      return std::abs(a.x - b.x) + std::abs(a.y - b.y);
    };
    bar->SetPosition(12);
    EXPECT_GE(apart(SB_LINEDOWN), thickness / 2);
    // At the start the thumb leaves no trough before it; its arrow still
    // asks, and the bar stays at its end.
    bar->SetPosition(1);
    EXPECT_GE(apart(SB_LINEUP), thickness / 2);
    EXPECT_FALSE(ClickScrollBarNatively(bar->HWindow(), SB_PAGEUP));
    dialog.heard.clear();
    ASSERT_TRUE(ClickScrollBarNatively(bar->HWindow(), SB_LINEUP));
    ASSERT_TRUE(dialog.Ended());
    EXPECT_EQ(dialog.Codes(), (std::vector<int>{SB_LINEUP, SB_ENDSCROLL}));
    EXPECT_EQ(bar->GetPosition(), 1);
  }
  // A press gave the bar with a tab stop the focus, and not the other; the
  // keys of the focused bar are as before.
  ASSERT_EQ(GetFocus(), bars[0]->HWindow());
  PressKeyNatively(VK_RIGHT);
  EXPECT_EQ(bars[0]->GetPosition(), 2);
}

TEST_F(NativeScrollBars, AWheelNotchIsOneLine) {
  if (!shown) GTEST_SKIP() << "the X server shows this window nowhere";
  for (TScrollBar* bar : bars) {
    SCOPED_TRACE(bar == bars[0] ? "horizontal" : "vertical");
    const wxPoint thumb = PartOf(bar, SB_THUMBTRACK);
    dialog.heard.clear();
    WheelScreenNatively(thumb.x, thumb.y, 1);
    ASSERT_TRUE(dialog.Ended());
    EXPECT_EQ(dialog.Codes(), (std::vector<int>{SB_LINEUP, SB_ENDSCROLL}));
    EXPECT_EQ(bar->GetPosition(), 4);
    dialog.heard.clear();
    WheelScreenNatively(thumb.x, thumb.y, -3);
    ASSERT_TRUE(dialog.Ended(3));
    EXPECT_EQ(dialog.Codes(), (std::vector<int>{SB_LINEDOWN, SB_ENDSCROLL, SB_LINEDOWN, SB_ENDSCROLL, SB_LINEDOWN,
                                                SB_ENDSCROLL}));
    EXPECT_EQ(bar->GetPosition(), 7);
  }
}

// The thumb follows the pointer through SB_THUMBTRACK as its place
// changes; the release tells the last place once more, and ends.
TEST_F(NativeScrollBars, DraggingTheThumbTracksItThenTellsWhereItWasLetGo) {
  if (!shown) GTEST_SKIP() << "the X server shows this window nowhere";
  for (TScrollBar* bar : bars) {
    SCOPED_TRACE(bar == bars[0] ? "horizontal" : "vertical");
    const wxPoint from = PartOf(bar, SB_THUMBTRACK), to = PartOf(bar, SB_LINEDOWN);
    dialog.heard.clear();
    DragScreenNatively(from.x, from.y, to.x, to.y);
    ASSERT_TRUE(dialog.Ended());
    const auto& heard = dialog.heard;
    ASSERT_GE(heard.size(), 4u) << ::testing::PrintToString(heard);
    const std::size_t n = heard.size();
    for (std::size_t i = 0; i + 2 < n; ++i) {
      EXPECT_EQ(heard[i].first, SB_THUMBTRACK);
      EXPECT_GT(heard[i].second, i ? heard[i - 1].second : 5);
    }
    EXPECT_EQ(heard[n - 3].second, 12);
    EXPECT_EQ(heard[n - 2], std::make_pair(int{SB_THUMBPOSITION}, 12));
    EXPECT_EQ(heard[n - 1].first, SB_ENDSCROLL);
    EXPECT_EQ(bar->GetPosition(), 12);
  }
}

// A held arrow repeats until the release; a held trough pages until the
// thumb has come under the pointer.
TEST_F(NativeScrollBars, AHeldPressRepeatsWhileThePointerIsOverItsPart) {
  if (!shown) GTEST_SKIP() << "the X server shows this window nowhere";
  TScrollBar* bar = bars[0];
  bar->SetPosition(1);
  const wxPoint arrow = PartOf(bar, SB_LINEDOWN);
  HoldScreenNatively(arrow.x, arrow.y, 1000);
  ASSERT_TRUE(dialog.Ended());
  const std::vector<int> held = dialog.Codes();
  ASSERT_GE(held.size(), 3u);
  EXPECT_EQ(std::vector<int>(held.begin(), held.end() - 1), std::vector<int>(held.size() - 1, SB_LINEDOWN));
  EXPECT_EQ(held.back(), SB_ENDSCROLL);
  EXPECT_EQ(bar->GetPosition(), std::min(12, static_cast<int>(held.size())));
  EXPECT_FALSE(SettleUntil([&] { return dialog.Codes() != held; })) << "nothing follows the release";

  bar->SetRange(0, 100);
  bar->PageMagnitude = 10;
  bar->SetPosition(0);
  const wxPoint start = PartOf(bar, SB_PAGEDOWN), end = PartOf(bar, SB_LINEDOWN);
  const wxPoint middle((start.x + end.x) / 2, start.y);
  dialog.heard.clear();
  HoldScreenNatively(middle.x, middle.y, 2500);
  ASSERT_TRUE(dialog.Ended());
  EXPECT_GE(dialog.heard.size(), 3u);
  EXPECT_GT(bar->GetPosition(), 20);
  EXPECT_LT(bar->GetPosition(), 90) << "paged on past the pointer";
  EXPECT_LE(std::abs(PartOf(bar, SB_THUMBTRACK).x - middle.x), 30) << "the thumb is under the pointer";
}

// Every tab stop of the template in its order: edits (one multi-line),
// check boxes, the first radio button of its group, a list box, a drop-down
// combo and an empty drop-down list, a scroll bar, a multi-column list and
// the buttons. A combo box is several widgets to the toolkit, each taking
// the focus in turn, so the toolkit's own Tab would land elsewhere.
constexpr int kTabOrder[] = {101, 102, 103, 104, 113, 105, 107, 108, 109, 110, 112, IDOK, IDCANCEL, 998};

// Each step starts from the focus set by the layer, so one wrong landing
// shows alone; the keys come from the X server and from the harness, which
// must agree.
TEST_F(NativeInput, TabAndShiftTabWalkEveryTabStopInTemplateOrder) {
  if (!ShowFocused()) GTEST_SKIP() << "the X server gives this window no focus";
  const auto item = [this](int id) { return GetDlgItem(dialog.HWindow(), id); };
  const std::pair<const char*, void (*)(HWND, unsigned)> paths[] = {
      {"X server", [](HWND, unsigned m) { PressKeyNatively(VK_TAB, m); }},
      {"harness", [](HWND w, unsigned m) { PressKey(w, VK_TAB, m); }},
  };
  const int n = static_cast<int>(std::size(kTabOrder));
  for (const auto& [path, press] : paths) {
    for (int i = 0; i < n; ++i) {
      const int from = kTabOrder[i], next = kTabOrder[(i + 1) % n], before = kTabOrder[(i + n - 1) % n];
      SetFocus(item(from));
      PumpMessages();
      press(item(from), 0);
      EXPECT_EQ(GetDlgCtrlID(GetFocus()), next) << path << ": Tab from " << from;
      SetFocus(item(from));
      PumpMessages();
      press(item(from), kShift);
      EXPECT_EQ(GetDlgCtrlID(GetFocus()), before) << path << ": Shift+Tab from " << from;
    }
  }
}

}  // namespace
}  // namespace platform
