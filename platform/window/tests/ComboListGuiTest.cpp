// Combo box lists of thousands of entries, as the record dialogs fill them
// one entry at a time: the messages answer for every entry, and the list
// the user drops down, with the keyboard or the mouse, holds the entries
// around the chosen one (or around the typed text), with it chosen.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/choice.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/ComboBox.h"
#include "platform/ControlMessages.h"
#include "platform/Dialog.h"
#include "platform/GuiHarness.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowApi.h"
#include "platform/internal/ToolkitWindow.h"

namespace platform {
namespace {

using namespace platform::testing;

constexpr int kSortedBox = 241, kDropDownList = 242;
constexpr int kEntries = 2000;

std::string Numbered(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "Entry %04d", n);
  return text;
}

// The X server's events take a few rounds to arrive.
void Settle() {
  for (int i = 0; i < 20; ++i) PumpMessages();
}
// The toolkit's mouse events come in their own time.
template <class Done>
bool SettleUntil(Done done) {
  for (int i = 0; i < 200 && !done(); ++i) {
    PumpMessages();
    wxMilliSleep(10);
  }
  return done();
}

class ComboLists : public ::testing::Test {
 protected:
  void SetUp() override {
    sorted = dialog.MakeChild<TComboBox>(kSortedBox, 64);
    list = dialog.MakeChild<TComboBox>(kDropDownList, 64);
    ASSERT_TRUE(dialog.Create());
    for (int id : {kSortedBox, kDropDownList})
      dialog.Bind(ChildId(id), [this, id](TMessage& m) {
        if (m.LParamHi() == CBN_SELCHANGE) changed.push_back(id);
      });
  }
  void Fill(TComboBox* box) {
    for (int i = 0; i < kEntries; ++i) box->SetItemData(box->AddString(Numbered(i)), i);
  }
  static wxChoice* Native(TComboBox* box) { return static_cast<wxChoice*>(internal::ToolkitWindowOf(box->HWindow())); }
  // What the toolkit's list shows: its first and last entries and its choice.
  static std::vector<std::string> Shown(TComboBox* box) {
    wxChoice* native = Native(box);
    const unsigned n = native->GetCount();
    if (n == 0) return {};
    const int chosen = native->GetSelection();
    return {native->GetString(0).ToStdString(), native->GetString(n - 1).ToStdString(),
            chosen < 0 ? std::string() : native->GetString(static_cast<unsigned>(chosen)).ToStdString()};
  }

  TDialog dialog{nullptr, 240};
  TComboBox* sorted = nullptr;
  TComboBox* list = nullptr;
  std::vector<int> changed;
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
    Fill(box);
    box->SetSelIndex(kEntries / 2);
    EXPECT_EQ(box->GetText(), Numbered(kEntries / 2));
    if (!FocusNatively(box->HWindow())) GTEST_SKIP() << "the X server gives this window no focus";
    PressKeyNatively(VK_DOWN, kAlt);
    Settle();
    EXPECT_EQ(Shown(box), (std::vector<std::string>{Numbered(800), Numbered(1199), Numbered(1000)}));
    PressKeyNatively(VK_DOWN);
    PressKeyNatively(VK_RETURN);
    Settle();
    EXPECT_EQ(box->GetSelIndex(), kEntries / 2 + 1);
    EXPECT_EQ(box->GetText(), Numbered(kEntries / 2 + 1));
    EXPECT_EQ(box->GetItemData(box->GetSelIndex()), kEntries / 2 + 1);
  }
  EXPECT_EQ(changed, (std::vector<int>{kSortedBox, kDropDownList}));

  // Typed text, no entry chosen: the list drops down at the first entry
  // that starts with it.
  SetWindowText(sorted->HWindow(), "entry 17");
  ASSERT_TRUE(FocusNatively(sorted->HWindow()));
  PressKeyNatively(VK_DOWN, kAlt);
  Settle();
  EXPECT_EQ(Shown(sorted), (std::vector<std::string>{Numbered(1500), Numbered(1899), ""}));
  PressKeyNatively(VK_ESCAPE);
  Settle();
  EXPECT_EQ(sorted->GetSelIndex(), -1);
}

// The toolkit's arrow button of a box.
void FindArrow(GtkWidget* widget, gpointer found) {
  if (GTK_IS_TOGGLE_BUTTON(widget)) *static_cast<GtkWidget**>(found) = widget;
  else if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), FindArrow, found);
}

TEST_F(ComboLists, TheArrowKeysStepAClosedBoxThroughEveryEntry) {
  for (TComboBox* box : {sorted, list}) {
    SCOPED_TRACE(box == sorted ? "drop-down" : "drop-down list");
    Fill(box);
    box->SetSelIndex(10);
    if (!FocusNatively(box->HWindow())) GTEST_SKIP() << "the X server gives this window no focus";
    PressKeyNatively(VK_DOWN);
    Settle();
    EXPECT_EQ(box->GetSelIndex(), 11);
    EXPECT_EQ(box->GetText(), Numbered(11));
    // On past the end of what the toolkit's list held.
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

TEST_F(ComboLists, TheListDroppedByTheMouseHoldsEveryEntry) {
  for (TComboBox* box : {sorted, list}) {
    SCOPED_TRACE(box == sorted ? "drop-down" : "drop-down list");
    Fill(box);
    box->SetSelIndex(3);
    if (!FocusNatively(box->HWindow())) GTEST_SKIP() << "the X server gives this window no focus";
    GtkWidget* arrow = nullptr;
    FindArrow(GTK_WIDGET(Native(box)->GetHandle()), &arrow);
    ASSERT_NE(arrow, nullptr);
    GtkAllocation at;
    gtk_widget_get_allocation(arrow, &at);
    gint x = 0, y = 0;
    gdk_window_get_origin(gtk_widget_get_window(arrow), &x, &y);
    wxUIActionSimulator sim;
    sim.MouseMove(x + at.x + at.width / 2, y + at.y + at.height / 2);
    sim.MouseClick();
    EXPECT_TRUE(SettleUntil([&] { return Native(box)->GetCount() > 0; }));
    EXPECT_EQ(Shown(box), (std::vector<std::string>{Numbered(0), Numbered(399), Numbered(3)}));
    PressKeyNatively(VK_ESCAPE);
    Settle();
    EXPECT_EQ(box->GetSelIndex(), 3);
  }
}

}  // namespace
}  // namespace platform
