// Combo box lists of thousands of entries, as the record dialogs fill them
// one entry at a time: the messages answer for every entry, and the list
// the user drops down, with the keyboard or the mouse, holds them all, the
// chosen one (or the first that starts with the typed text) marked.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/settings.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/vlbox.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/ComboBox.h"
#include "platform/ControlMessages.h"
#include "platform/Dialog.h"
#include "platform/GuiHarness.h"
#include "platform/MessageBox.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowApi.h"
#include "platform/internal/Injection.h"
#include "platform/internal/ToolkitWindow.h"

namespace platform {
namespace {

using namespace platform::testing;

constexpr int kSortedBox = 241, kDropDownList = 242, kListBox = 243;
constexpr int kEntries = 16380;

std::string Numbered(int n) {
  char text[24];
  std::snprintf(text, sizeof text, "Entry %05d", n);
  return text;
}

class ComboLists : public ::testing::Test {
 protected:
  void SetUp() override {
    sorted = dialog.MakeChild<TComboBox>(kSortedBox, 64);
    list = dialog.MakeChild<TComboBox>(kDropDownList, 64);
    rows = dialog.MakeChild<TListBox>(kListBox);
    ASSERT_TRUE(dialog.Create());
    dialog.Bind(ChildId(kListBox), [this](TMessage& m) {
      if (m.LParamHi() == LBN_SELCHANGE) changed.push_back(kListBox);
    });
    for (int id : {kSortedBox, kDropDownList})
      dialog.Bind(ChildId(id), [this, id](TMessage& m) {
        if (m.LParamHi() == CBN_SELCHANGE) changed.push_back(id);
        if (m.LParamHi() == CBN_EDITCHANGE) ++edits;
        if (m.LParamHi() != CBN_SETFOCUS && m.LParamHi() != CBN_KILLFOCUS && m.LParamHi() != CBN_EDITCHANGE)
          notes.push_back(m.LParamHi());
      });
  }
  void Fill(TComboBox* box) {
    for (int i = 0; i < kEntries; ++i) box->SetItemData(box->AddString(Numbered(i)), i);
  }
  // The box filled, the entry chosen and the box focused through the X
  // server; false when the server gives it no focus.
  bool FillChooseAndFocus(TComboBox* box, int chosen) {
    Fill(box);
    box->SetSelIndex(chosen);
    return FocusNatively(box->HWindow());
  }
  static wxChoice* Native(TComboBox* box) { return static_cast<wxChoice*>(internal::ToolkitWindowOf(box->HWindow())); }
  // The box's dropped-down list, nullptr while it is up.
  static wxVListBox* Dropped(TComboBox* box) {
    for (wxWindow* child : Native(box)->GetChildren())
      if (child->IsShown() && !child->GetChildren().empty())
        if (auto* shown = dynamic_cast<wxVListBox*>(child->GetChildren().front())) return shown;
    return nullptr;
  }

  TDialog dialog{nullptr, 240};
  TComboBox* sorted = nullptr;
  TComboBox* list = nullptr;
  TListBox* rows = nullptr;
  std::vector<int> changed;
  std::vector<int> notes;  // the boxes' other notifications
  int edits = 0;           // CBN_EDITCHANGE
};

TEST_F(ComboLists, ASortedBoxKeepsItsOrderAndItsChoiceFollowsItsEntry) {
  for (const char* s : {"bert", "Anna", "carl", "anna b", "Bert"}) sorted->SetItemData(sorted->AddString(s), s[0]);
  EXPECT_EQ(ComboBoxItems(sorted->HWindow()), (std::vector<std::string>{"Anna", "anna b", "bert", "Bert", "carl"}));
  EXPECT_EQ(sorted->SetSelString("C"), 4);
  EXPECT_EQ(sorted->AddString("Aaron"), 0);
  EXPECT_EQ(sorted->GetSelIndex(), 5);
  EXPECT_EQ(sorted->GetText(), "carl");
  EXPECT_EQ(sorted->GetItemData(5), 'c');
  EXPECT_EQ(sorted->DeleteString(1), 5);
  EXPECT_EQ(sorted->GetSelIndex(), 4);
  EXPECT_EQ(sorted->FindExactString("BERT", 2), 3);
  EXPECT_EQ(sorted->DeleteString(4), 4);
  EXPECT_EQ(sorted->GetSelIndex(), -1);

  // Editing the field unchooses the entry, as the user's typing does.
  EXPECT_EQ(sorted->SetSelIndex(1), 1);
  EXPECT_EQ(sorted->GetText(), "anna b");
  TypeText(sorted->HWindow(), "x");
  EXPECT_EQ(sorted->GetSelIndex(), -1);
  EXPECT_TRUE(changed.empty());  // nothing from code

  // A drop-down list shows its chosen entry, also once entries went before it.
  Fill(list);
  EXPECT_EQ(list->SetSelIndex(kEntries - 1), kEntries - 1);
  list->InsertString("First", 0);
  EXPECT_EQ(list->GetText(), Numbered(kEntries - 1));
  EXPECT_EQ(list->DeleteString(kEntries), kEntries);
  EXPECT_EQ(list->GetSelIndex(), -1);
  EXPECT_EQ(list->GetText(), "");
  list->ClearList();
  EXPECT_EQ(list->GetCount(), 0);
}

TEST_F(ComboLists, TheListDroppedByTheKeyboardHoldsEveryEntryAndTakesThePick) {
  for (TComboBox* box : {sorted, list}) {
    SCOPED_TRACE(box == sorted ? "drop-down" : "drop-down list");
    const bool field = box == sorted;  // which takes each entry the mark moves to
    Fill(box);
    box->SetSelIndex(kEntries / 2);
    EXPECT_EQ(box->GetText(), Numbered(kEntries / 2));
    if (!FocusNatively(box->HWindow())) GTEST_SKIP() << "the X server gives this window no focus";
    for (auto [key, modifiers] : {std::pair{VK_DOWN, kAlt}, {VK_UP, kAlt}, {VK_F4, 0u}}) {
      box->SetSelIndex(kEntries / 2);
      notes.clear();
      PressKeyNatively(key, modifiers);
      ASSERT_TRUE(SettleUntil([&] { return Dropped(box) != nullptr; }));
      wxVListBox* shown = Dropped(box);
      EXPECT_EQ(shown->GetItemCount(), static_cast<std::size_t>(kEntries));
      EXPECT_EQ(shown->GetSelection(), kEntries / 2);
      EXPECT_TRUE(shown->IsRowVisible(kEntries / 2));
      // Under the box, as wide as it.
      const wxRect at = Native(box)->GetScreenRect(), under = shown->GetParent()->GetScreenRect();
      EXPECT_EQ(under.GetTop(), at.GetBottom() + 1);
      EXPECT_EQ(under.GetLeft(), at.GetLeft());
      EXPECT_EQ(under.GetWidth(), at.GetWidth());
      // Escape chooses nothing; the keys go on to the box. A drop-down list
      // keeps its choice, a field the entry the mark brought it.
      PressKeyNatively(VK_DOWN);
      PressKeyNatively(VK_ESCAPE);
      Settle();
      EXPECT_EQ(Dropped(box), nullptr);
      EXPECT_EQ(box->GetSelIndex(), field ? kEntries / 2 + 1 : kEntries / 2);
      EXPECT_EQ(GetFocus(), box->HWindow());
      EXPECT_EQ(notes, field ? (std::vector<int>{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDCANCEL, CBN_CLOSEUP})
                             : (std::vector<int>{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));
    }
    // To the last entry, page by page and with End, and chosen with Enter.
    notes.clear();
    PressKeyNatively(VK_DOWN, kAlt);
    ASSERT_TRUE(SettleUntil([&] { return Dropped(box) != nullptr; }));
    PressKeyNatively(VK_NEXT);
    Settle();
    EXPECT_GT(Dropped(box)->GetSelection(), kEntries / 2 + 2);
    EXPECT_TRUE(Dropped(box)->IsRowVisible(static_cast<std::size_t>(Dropped(box)->GetSelection())));
    PressKeyNatively(VK_END);
    Settle();
    EXPECT_EQ(Dropped(box)->GetSelection(), kEntries - 1);
    EXPECT_TRUE(Dropped(box)->IsRowVisible(kEntries - 1));
    PressKeyNatively(VK_UP);
    PressKeyNatively(VK_END);
    PressKeyNatively(VK_RETURN);
    Settle();
    EXPECT_EQ(Dropped(box), nullptr);
    EXPECT_EQ(box->GetSelIndex(), kEntries - 1);
    EXPECT_EQ(box->GetText(), Numbered(kEntries - 1));
    EXPECT_EQ(box->GetItemData(box->GetSelIndex()), kEntries - 1);
    EXPECT_EQ(GetFocus(), box->HWindow());
    EXPECT_EQ(notes, field ? (std::vector<int>{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELCHANGE, CBN_SELCHANGE,
                                               CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP})
                           : (std::vector<int>{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
    // Home, then the entry after it.
    PressKeyNatively(VK_DOWN, kAlt);
    ASSERT_TRUE(SettleUntil([&] { return Dropped(box) != nullptr; }));
    PressKeyNatively(VK_HOME);
    PressKeyNatively(VK_DOWN);
    PressKeyNatively(VK_RETURN);
    Settle();
    EXPECT_EQ(box->GetSelIndex(), 1);
  }
  std::vector<int> fromUser(3 + 4 + 2, kSortedBox);
  fromUser.insert(fromUser.end(), 2, kDropDownList);
  EXPECT_EQ(changed, fromUser);

  // Typed text, no entry chosen: the list drops down at the first entry
  // that starts with it; the program drops it down too.
  SetWindowText(sorted->HWindow(), "entry 017");
  EXPECT_EQ(sorted->GetSelIndex(), -1);
  SendMessage(sorted->HWindow(), CB_SHOWDROPDOWN, 1, 0);
  ASSERT_NE(Dropped(sorted), nullptr);
  EXPECT_EQ(Dropped(sorted)->GetSelection(), 1700);
  EXPECT_TRUE(Dropped(sorted)->IsRowVisible(1700));
  SendMessage(sorted->HWindow(), CB_SHOWDROPDOWN, 0, 0);
  EXPECT_EQ(Dropped(sorted), nullptr);
  EXPECT_EQ(sorted->GetText(), "entry 017");
  ASSERT_TRUE(FocusNatively(sorted->HWindow()));
  PressKeyNatively(VK_DOWN, kAlt);
  ASSERT_TRUE(SettleUntil([&] { return Dropped(sorted) != nullptr; }));
  PressKeyNatively(VK_RETURN);
  Settle();
  EXPECT_EQ(sorted->GetSelIndex(), 1700);
  EXPECT_EQ(sorted->GetText(), Numbered(1700));
}

TEST_F(ComboLists, TheArrowKeysStepAClosedBoxThroughEveryEntry) {
  for (TComboBox* box : {sorted, list}) {
    SCOPED_TRACE(box == sorted ? "drop-down" : "drop-down list");
    if (!FillChooseAndFocus(box, 10)) GTEST_SKIP() << "the X server gives this window no focus";
    PressKeyNatively(VK_DOWN);
    Settle();
    EXPECT_EQ(box->GetSelIndex(), 11);
    EXPECT_EQ(box->GetText(), Numbered(11));
    // On past the 400th entry, and back.
    box->SetSelIndex(399);
    PressKeyNatively(VK_DOWN);
    PressKeyNatively(VK_DOWN);
    Settle();
    EXPECT_EQ(box->GetSelIndex(), 401);
    EXPECT_EQ(box->GetText(), Numbered(401));
    PressKeyNatively(VK_UP);
    Settle();
    EXPECT_EQ(box->GetSelIndex(), 400);
  }
}

// As the mark moves in the dropped list of a box with an edit field, the
// field takes the marked entry's text and the box chooses it, told each
// time; Escape then takes the list up and leaves the field as it is.
TEST_F(ComboLists, TheFieldOfADroppedBoxTakesEachEntryTheMarkMovesTo) {
  if (!FillChooseAndFocus(sorted, 10)) GTEST_SKIP() << "the X server gives this window no focus";
  PressKeyNatively(VK_DOWN, kAlt);
  ASSERT_TRUE(SettleUntil([&] { return Dropped(sorted) != nullptr; }));
  constexpr int kPageOn = -1, kPageBack = -2;  // a page of rows from where the mark was
  struct Step {
    int key;
    int entry;
    bool told;
  };
  int mark = 10;
  for (const Step& step : {Step{VK_DOWN, 11, true}, Step{VK_NEXT, kPageOn, true}, Step{VK_END, kEntries - 1, true},
                           Step{VK_DOWN, kEntries - 1, false}, Step{VK_PRIOR, kPageBack, true},
                           Step{VK_HOME, 0, true}, Step{VK_UP, 0, false}, Step{VK_DOWN, 1, true}}) {
    SCOPED_TRACE(step.key);
    changed.clear();
    PressKeyNatively(step.key);
    Settle();
    ASSERT_NE(Dropped(sorted), nullptr);
    const int now = Dropped(sorted)->GetSelection();
    if (step.entry == kPageOn) EXPECT_GT(now, mark + 5);
    else if (step.entry == kPageBack) EXPECT_LT(now, mark - 5);
    else EXPECT_EQ(now, step.entry);
    mark = now;
    EXPECT_EQ(sorted->GetText(), Numbered(mark));
    EXPECT_EQ(sorted->GetSelIndex(), mark);
    EXPECT_EQ(changed, step.told ? std::vector<int>{kSortedBox} : std::vector<int>{});
  }
  notes.clear();
  PressKeyNatively(VK_ESCAPE);
  Settle();
  EXPECT_EQ(Dropped(sorted), nullptr);
  EXPECT_EQ(sorted->GetText(), Numbered(1));
  EXPECT_EQ(sorted->GetSelIndex(), 1);
  EXPECT_EQ(notes, (std::vector<int>{CBN_SELENDCANCEL, CBN_CLOSEUP}));

  // The entry comes in selected: what is typed next replaces it.
  PressKeyNatively(VK_DOWN, kAlt);
  ASSERT_TRUE(SettleUntil([&] { return Dropped(sorted) != nullptr; }));
  PressKeyNatively(VK_DOWN);
  TypeTextNatively("entry 1");
  Settle();
  EXPECT_EQ(sorted->GetText(), "entry 1");
  EXPECT_EQ(sorted->GetSelIndex(), -1);
  EXPECT_EQ(Dropped(sorted)->GetSelection(), 10000);
  PressKeyNatively(VK_ESCAPE);
}

// Tab in a dropped list chooses the marked entry and goes on as one Tab in
// the dialog does, Shift+Tab back.
TEST_F(ComboLists, TabInADroppedListChoosesAndMovesTheFocusOn) {
  for (TComboBox* box : {sorted, list}) {
    for (int i = 0; i < 20; ++i) box->AddString(Numbered(i));
    box->SetSelIndex(3);
  }
  if (!FocusNatively(sorted->HWindow())) GTEST_SKIP() << "the X server gives this window no focus";
  const HWND ok = GetDlgItem(dialog.HWindow(), IDOK);
  const struct {
    TComboBox* box;
    int downs;
    unsigned modifiers;
    HWND then;
    int chosen;
  } steps[] = {{sorted, 1, 0, list->HWindow(), 4}, {list, 2, kShift, sorted->HWindow(), 5}, {sorted, 0, kShift, rows->HWindow(), 4},
               {list, 0, 0, ok, 5}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.box == sorted ? "drop-down" : "drop-down list");
    ASSERT_TRUE(FocusNatively(step.box->HWindow()));
    notes.clear();
    PressKeyNatively(VK_DOWN, kAlt);
    ASSERT_TRUE(SettleUntil([&] { return Dropped(step.box) != nullptr; }));
    for (int i = 0; i < step.downs; ++i) PressKeyNatively(VK_DOWN);
    PressKeyNatively(VK_TAB, step.modifiers);
    Settle();
    EXPECT_EQ(Dropped(step.box), nullptr);
    EXPECT_EQ(step.box->GetSelIndex(), step.chosen);
    EXPECT_EQ(step.box->GetText(), Numbered(step.chosen));
    EXPECT_EQ(GetFocus(), step.then);
    EXPECT_EQ(notes, step.downs ? (std::vector<int>{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP})
                                : (std::vector<int>{CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP}));
  }
}

// What the program does to the entries while the list is down, the list
// shows: every entry a row, the mark on the entry it was on (none once that
// entry goes), or on the entry the program chooses; Enter takes the mark.
TEST_F(ComboLists, ADroppedListFollowsTheEntriesAsTheProgramChangesThem) {
  for (int i = 0; i < 40; ++i) list->AddString(Numbered(i));
  list->SetSelIndex(20);
  if (!FocusNatively(list->HWindow())) GTEST_SKIP() << "the X server gives this window no focus";
  PressKeyNatively(VK_DOWN, kAlt);
  ASSERT_TRUE(SettleUntil([&] { return Dropped(list) != nullptr; }));
  const struct {
    const char* change;
    std::function<void()> make;
    const char* marked;  // nullptr: none
  } changes[] = {
      {"inserted before", [&] { list->InsertString("First", 0); }, "Entry 00020"},
      {"added after", [&] { list->AddString("Last"); }, "Entry 00020"},
      {"deleted before", [&] { list->DeleteString(1); }, "Entry 00020"},
      {"the marked one deleted", [&] { list->DeleteString(list->FindExactString("Entry 00020")); }, nullptr},
      {"chosen", [&] { list->SetSelIndex(30); }, "Entry 00031"},
      {"chosen by its text", [&] { list->SetSelString("Entry 0000"); }, "Entry 00001"},
      {"emptied", [&] { list->ClearList(); }, nullptr},
      {"filled again", [&] {
         for (const char* s : {"one", "two", "three"}) list->AddString(s);
       }, nullptr},
      {"chosen again", [&] { list->SetSelIndex(1); }, "two"},
  };
  for (const auto& [change, make, marked] : changes) {
    SCOPED_TRACE(change);
    make();
    Settle();
    wxVListBox* shown = Dropped(list);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(static_cast<int>(shown->GetItemCount()), list->GetCount());
    const int mark = shown->GetSelection();
    EXPECT_EQ(mark >= 0 ? list->GetString(mark) : std::string(), marked ? marked : "");
    if (mark >= 0) {
      EXPECT_TRUE(shown->IsRowVisible(static_cast<std::size_t>(mark)));
    }
  }
  PressKeyNatively(VK_DOWN);
  PressKeyNatively(VK_RETURN);
  Settle();
  EXPECT_EQ(Dropped(list), nullptr);
  EXPECT_EQ(list->GetText(), "three");

  // A sorted box puts an entry at its place, and the mark stays on its own.
  for (const char* s : {"b", "d", "f"}) sorted->AddString(s);
  sorted->SetSelIndex(1);
  ASSERT_TRUE(FocusNatively(sorted->HWindow()));
  PressKeyNatively(VK_DOWN, kAlt);
  ASSERT_TRUE(SettleUntil([&] { return Dropped(sorted) != nullptr; }));
  sorted->AddString("a");
  sorted->AddString("e");
  Settle();
  EXPECT_EQ(Dropped(sorted)->GetItemCount(), 5u);
  EXPECT_EQ(Dropped(sorted)->GetSelection(), 2);
  PressKeyNatively(VK_RETURN);
  Settle();
  EXPECT_EQ(sorted->GetSelIndex(), 2);
  EXPECT_EQ(sorted->GetText(), "d");
}

// A name typed while the list is down goes into the edit field, within its
// limit, and the mark follows to the first entry that starts with it.
TEST_F(ComboLists, TypingIntoADroppedBoxMovesTheMarkToTheTypedText) {
  Fill(sorted);
  SendMessage(sorted->HWindow(), CB_LIMITTEXT, 10, 0);
  if (!FocusNatively(sorted->HWindow())) GTEST_SKIP() << "the X server gives this window no focus";
  PressKeyNatively(VK_DOWN, kAlt);
  ASSERT_TRUE(SettleUntil([&] { return Dropped(sorted) != nullptr; }));
  EXPECT_EQ(Dropped(sorted)->GetSelection(), -1);
  struct Step {
    const char* typed;  // else the key
    int key;
    const char* text;
    int mark;
  };
  for (const Step& step : {Step{"entry 1", 0, "entry 1", 10000}, Step{"23", 0, "entry 123", 12300},
                           Step{nullptr, VK_BACK, "entry 12", 12000}, Step{"x", 0, "entry 12x", -1},
                           Step{nullptr, VK_BACK, "entry 12", 12000}, Step{"EnTry", 0, "entry 12En", -1},
                           Step{nullptr, VK_BACK, "entry 12E", -1}, Step{nullptr, VK_BACK, "entry 12", 12000},
                           Step{"3456", 0, "entry 1234", 12340}}) {
    SCOPED_TRACE(step.text);
    const int editsBefore = edits;
    if (step.typed) TypeTextNatively(step.typed);
    else PressKeyNatively(step.key);
    Settle();
    ASSERT_NE(Dropped(sorted), nullptr);
    EXPECT_EQ(sorted->GetText(), step.text);
    EXPECT_EQ(Dropped(sorted)->GetSelection(), step.mark);
    if (step.mark >= 0) {
      EXPECT_TRUE(Dropped(sorted)->IsRowVisible(static_cast<std::size_t>(step.mark)));
    }
    EXPECT_GT(edits, editsBefore);
  }
  EXPECT_EQ(sorted->GetSelIndex(), -1);
  notes.clear();
  PressKeyNatively(VK_RETURN);
  Settle();
  EXPECT_EQ(Dropped(sorted), nullptr);
  EXPECT_EQ(sorted->GetSelIndex(), 12340);
  EXPECT_EQ(sorted->GetText(), Numbered(12340));
  EXPECT_EQ(notes, (std::vector<int>{CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
}

// A drop-down list goes to the next entry the typed character begins,
// closed (choosing it) and dropped (marking it) alike.
TEST_F(ComboLists, ATypedLetterStepsADropDownListThroughTheEntriesItBegins) {
  for (const char* s : {"apple", "Banana", "avocado", "cherry", "apricot"}) list->AddString(s);
  list->SetSelIndex(0);
  if (!FocusNatively(list->HWindow())) GTEST_SKIP() << "the X server gives this window no focus";
  TypeTextNatively("a");
  Settle();
  EXPECT_EQ(list->GetSelIndex(), 2);
  TypeTextNatively("b");
  Settle();
  EXPECT_EQ(list->GetSelIndex(), 1);
  EXPECT_EQ(changed, (std::vector<int>{kDropDownList, kDropDownList}));
  PressKeyNatively(VK_DOWN, kAlt);
  ASSERT_TRUE(SettleUntil([&] { return Dropped(list) != nullptr; }));
  for (auto [typed, mark] : {std::pair{"a", 2}, {"A", 4}, {"a", 0}, {"C", 3}, {"z", 3}, {"b", 1}, {"c", 3}}) {
    SCOPED_TRACE(typed);
    TypeTextNatively(typed);
    Settle();
    ASSERT_NE(Dropped(list), nullptr);
    EXPECT_EQ(Dropped(list)->GetSelection(), mark);
  }
  EXPECT_EQ(list->GetSelIndex(), 1);
  PressKeyNatively(VK_RETURN);
  Settle();
  EXPECT_EQ(list->GetSelIndex(), 3);
  EXPECT_EQ(list->GetText(), "cherry");
}

void ClickAt(const wxPoint& at) { ClickScreenNatively(at.x, at.y); }

wxPoint ArrowOf(TComboBox* box) {
  wxPoint at;
  return internal::ComboArrowOnScreen(box->HWindow(), at.x, at.y) ? at : wxPoint();
}

// A window manager may still be placing the dialog once it has the focus.
wxPoint SteadyArrowOf(TComboBox* box) {
  SettleInPlace(box->HWindow());
  return ArrowOf(box);
}

TEST_F(ComboLists, TheListDroppedByTheMouseTakesAClickedEntry) {
  for (TComboBox* box : {sorted, list}) {
    SCOPED_TRACE(box == sorted ? "drop-down" : "drop-down list");
    if (!FillChooseAndFocus(box, 3)) GTEST_SKIP() << "the X server gives this window no focus";
    notes.clear();
    ClickAt(SteadyArrowOf(box));
    ASSERT_TRUE(SettleUntil([&] { return Dropped(box) != nullptr; }));
    wxVListBox* shown = Dropped(box);
    EXPECT_EQ(shown->GetItemCount(), static_cast<std::size_t>(kEntries));
    EXPECT_EQ(shown->GetSelection(), 3);
    EXPECT_EQ(GetFocus(), box->HWindow());
    // A click on a row chooses that row.
    const int row = static_cast<int>(shown->GetVisibleRowsBegin()) + 2;
    ClickAt(shown->ClientToScreen(shown->GetItemRect(static_cast<std::size_t>(row)).GetPosition() + wxPoint(10, 3)));
    EXPECT_TRUE(SettleUntil([&] { return Dropped(box) == nullptr; }));
    EXPECT_EQ(box->GetSelIndex(), row);
    EXPECT_EQ(box->GetText(), Numbered(row));
    EXPECT_EQ(GetFocus(), box->HWindow());
    EXPECT_EQ(notes, (std::vector<int>{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));

    // The press on the arrow dragged onto a row chooses that row.
    {
      wxUIActionSimulator sim;
      const wxPoint arrow = ArrowOf(box);
      sim.MouseMove(arrow.x, arrow.y);
      sim.MouseDown();
      ASSERT_TRUE(SettleUntil([&] { return Dropped(box) != nullptr; }));
      shown = Dropped(box);
      const int target = static_cast<int>(shown->GetVisibleRowsBegin()) + 3;
      const wxPoint onRow =
          shown->ClientToScreen(shown->GetItemRect(static_cast<std::size_t>(target)).GetPosition() + wxPoint(10, 3));
      sim.MouseMove(onRow.x, onRow.y);
      sim.MouseUp();
      EXPECT_TRUE(SettleUntil([&] { return Dropped(box) == nullptr; }));
      EXPECT_EQ(box->GetSelIndex(), target);
      box->SetSelIndex(row);
    }

    // A click outside the list takes it up and reaches nothing else; the
    // arrow once more takes it up as well.
    for (bool onArrow : {false, true}) {
      ClickAt(ArrowOf(box));
      ASSERT_TRUE(SettleUntil([&] { return Dropped(box) != nullptr; }));
      notes.clear();
      const wxRect at = Native(box)->GetScreenRect();
      ClickAt(onArrow ? ArrowOf(box) : wxPoint(at.GetLeft() - 4, at.GetTop() + at.GetHeight() / 2));
      EXPECT_TRUE(SettleUntil([&] { return Dropped(box) == nullptr; }));
      Settle();
      EXPECT_EQ(box->GetSelIndex(), row);
      EXPECT_EQ(GetFocus(), box->HWindow());
      EXPECT_EQ(notes, (std::vector<int>{CBN_SELENDCANCEL, CBN_CLOSEUP}));
    }
  }
}

// With no window manager the keyboard's focus follows the pointer: onto
// the list as the pointer comes to a row, before the click.
TEST_F(ComboLists, ARowClickedAfterThePointerCameTakesTheFocusAlongAndIsChosen) {
  for (TComboBox* box : {sorted, list}) {
    SCOPED_TRACE(box == sorted ? "drop-down" : "drop-down list");
    if (!FillChooseAndFocus(box, 3)) GTEST_SKIP() << "the X server gives this window no focus";
    FocusFollowsPointerNatively();
    ASSERT_TRUE(ClickComboArrowNatively(box->HWindow()));
    ASSERT_TRUE(SettleUntil([&] { return SendMessage(box->HWindow(), CB_GETDROPPEDSTATE, 0, 0) == 1; }));
    notes.clear();
    ASSERT_TRUE(ClickDroppedComboRowNatively(box->HWindow(), 5));
    EXPECT_TRUE(SettleUntil([&] { return SendMessage(box->HWindow(), CB_GETDROPPEDSTATE, 0, 0) == 0; }));
    EXPECT_EQ(box->GetSelIndex(), 5);
    EXPECT_EQ(notes, (std::vector<int>{CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
    // Keys reach the list the pointer is over.
    ASSERT_TRUE(ClickComboArrowNatively(box->HWindow()));
    ASSERT_TRUE(SettleUntil([&] { return SendMessage(box->HWindow(), CB_GETDROPPEDSTATE, 0, 0) == 1; }));
    int x = 0, y = 0;
    ASSERT_TRUE(internal::ComboRowOnScreen(box->HWindow(), 7, x, y));
    wxUIActionSimulator().MouseMove(x, y);
    Settle();
    EXPECT_EQ(SendMessage(box->HWindow(), CB_GETDROPPEDSTATE, 0, 0), 1);
    PressKeyNatively(VK_DOWN);
    PressKeyNatively(VK_RETURN);
    EXPECT_TRUE(SettleUntil([&] { return SendMessage(box->HWindow(), CB_GETDROPPEDSTATE, 0, 0) == 0; }));
    EXPECT_EQ(box->GetSelIndex(), 8);
    // The pointer off the program's windows takes the keyboard away.
    for (bool fromList : {false, true}) {
      ASSERT_TRUE(ClickComboArrowNatively(box->HWindow()));
      ASSERT_TRUE(SettleUntil([&] { return SendMessage(box->HWindow(), CB_GETDROPPEDSTATE, 0, 0) == 1; }));
      if (fromList) {
        ASSERT_TRUE(internal::ComboRowOnScreen(box->HWindow(), 9, x, y));
        wxUIActionSimulator().MouseMove(x, y);
        Settle();
      }
      const wxSize screen = wxGetDisplaySize();
      wxUIActionSimulator().MouseMove(screen.GetWidth() - 2, screen.GetHeight() - 2);
      EXPECT_TRUE(SettleUntil([&] { return SendMessage(box->HWindow(), CB_GETDROPPEDSTATE, 0, 0) == 0; }))
          << (fromList ? "from the list" : "from the box");
      EXPECT_EQ(box->GetSelIndex(), 8);
    }
  }
}

// The wheel steps the box that has the keyboard's focus, as the old
// platform sent it there: a box under the pointer without the focus keeps
// its choice, over its arrow and over its field, and a list box there
// scrolls without choosing.
TEST_F(ComboLists, TheWheelStepsOnlyTheBoxWithTheFocus) {
  Fill(sorted);
  sorted->SetSelIndex(10);
  for (int i = 0; i < 100; ++i) rows->AddString(Numbered(i));
  rows->SetSelIndex(5);
  if (!FillChooseAndFocus(list, 20)) GTEST_SKIP() << "the X server gives this window no focus";
  const wxRect field = Native(sorted)->GetScreenRect();
  for (const wxPoint& at : {SteadyArrowOf(sorted), wxPoint(field.GetLeft() + 10, field.GetTop() + field.GetHeight() / 2)}) {
    WheelScreenNatively(at.x, at.y, -2);
    WheelScreenNatively(at.x, at.y, 1);
    Settle();
    EXPECT_EQ(sorted->GetSelIndex(), 10);
    EXPECT_EQ(sorted->GetText(), Numbered(10));
  }
  const wxRect listBox = internal::ToolkitWindowOf(rows->HWindow())->GetScreenRect();
  WheelScreenNatively(listBox.GetLeft() + 10, listBox.GetTop() + listBox.GetHeight() / 2, -3);
  Settle();
  EXPECT_GT(SendMessage(rows->HWindow(), LB_GETTOPINDEX, 0, 0), 0);
  EXPECT_EQ(rows->GetSelIndex(), 5);
  EXPECT_EQ(GetFocus(), list->HWindow());
  EXPECT_TRUE(changed.empty());
  EXPECT_EQ(list->GetSelIndex(), 20);

  // The box with the focus steps; the other keeps its choice then.
  const wxPoint arrow = ArrowOf(list);
  WheelScreenNatively(arrow.x, arrow.y, -2);
  Settle();
  EXPECT_EQ(list->GetSelIndex(), 22);
  ASSERT_TRUE(FocusNatively(sorted->HWindow()));
  const wxPoint sortedArrow = ArrowOf(sorted);
  WheelScreenNatively(sortedArrow.x, sortedArrow.y, 1);
  WheelScreenNatively(arrow.x, arrow.y, 1);
  Settle();
  EXPECT_EQ(sorted->GetSelIndex(), 9);
  EXPECT_EQ(sorted->GetText(), Numbered(9));
  EXPECT_EQ(list->GetSelIndex(), 22);
  EXPECT_EQ(changed, (std::vector<int>{kDropDownList, kDropDownList, kSortedBox}));
}

bool Near(const wxColour& a, const wxColour& b) {
  return std::abs(a.Red() - b.Red()) + std::abs(a.Green() - b.Green()) + std::abs(a.Blue() - b.Blue()) < 48;
}

wxColour PixelAt(const wxImage& image, const wxPoint& at) {
  return wxColour(image.GetRed(at.x, at.y), image.GetGreen(at.x, at.y), image.GetBlue(at.x, at.y));
}

// A list dropped over its dialog, as the screen shows it: the list's
// window lies on the screen and over the dialog, every row in view is
// written on the list's own ground, and the chosen entry's row is marked.
TEST_F(ComboLists, ADroppedListIsDrawnOverItsDialog) {
  Fill(list);
  list->SetSelIndex(kEntries - 2);
  if (!FocusNatively(list->HWindow())) GTEST_SKIP() << "the X server gives this window no focus";
  SendMessage(list->HWindow(), CB_SHOWDROPDOWN, 1, 0);
  wxVListBox* shown = Dropped(list);
  ASSERT_NE(shown, nullptr);
  Settle();
  const std::string path = OutputDir() + "/combo-dropped-list.png";
  ASSERT_TRUE(RenderScreenToPng(path));
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxImage screen;
  ASSERT_TRUE(screen.LoadFile(path, wxBITMAP_TYPE_PNG));

  const wxRect listAt = shown->GetScreenRect();
  EXPECT_TRUE(wxRect(0, 0, screen.GetWidth(), screen.GetHeight()).Contains(listAt));
  EXPECT_TRUE(internal::ToolkitWindowOf(dialog.HWindow())->GetScreenRect().Intersects(listAt));
  // The OK button lies under it.
  EXPECT_TRUE(internal::ToolkitWindowOf(GetDlgItem(dialog.HWindow(), IDOK))->GetScreenRect().Intersects(listAt));
  const int first = static_cast<int>(shown->GetVisibleRowsBegin());
  EXPECT_TRUE(shown->IsRowVisible(kEntries - 2));
  int rowsSeen = 0;
  for (int row = first; row < kEntries; ++row) {
    wxRect at = shown->GetItemRect(static_cast<std::size_t>(row));
    at.SetPosition(shown->ClientToScreen(at.GetPosition()));
    if (!listAt.Contains(at)) break;
    SCOPED_TRACE(row);
    ++rowsSeen;
    const wxColour ground = PixelAt(screen, wxPoint(at.GetRight() - 4, at.GetTop() + at.GetHeight() / 2));
    EXPECT_TRUE(Near(ground, wxSystemSettings::GetColour(row == kEntries - 2 ? wxSYS_COLOUR_HIGHLIGHT
                                                                              : wxSYS_COLOUR_LISTBOX)))
        << ground.GetAsString(wxC2S_HTML_SYNTAX);
    int written = 0;
    for (int y = at.GetTop(); y <= at.GetBottom(); ++y)
      for (int x = at.GetLeft(); x < at.GetLeft() + at.GetWidth() / 2; ++x)
        if (!Near(PixelAt(screen, wxPoint(x, y)), ground)) ++written;
    EXPECT_GT(written, 20) << "no text in the row";
  }
  EXPECT_GE(rowsSeen, 8);
  SendMessage(list->HWindow(), CB_SHOWDROPDOWN, 0, 0);
}

}  // namespace
}  // namespace platform
