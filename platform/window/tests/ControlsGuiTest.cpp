// Every control kind on a dialog from a template: transfer in and out,
// what the user does to each, notifications, validators, dialog keys.
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/ControlMessages.h"
#include "platform/Dialog.h"
#include "platform/Edit.h"
#include "platform/GuiHarness.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/ScrollBar.h"
#include "platform/Static.h"
#include "platform/Styles.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowApi.h"
#include "platform/internal/ToolkitWindow.h"

namespace platform {
namespace {

using namespace platform::testing;

constexpr int kEveryControl = 100;
// Template numbers and control ids are separate: 101 is this template here, and also the id of an
// edit inside both dialogs.
constexpr int kSimple = 101;

#pragma pack(push, 1)
// The record the dialog's controls read from and write to. Nothing in it is tagged, so its fields
// must follow the order in which EveryControlDialog makes its children, and each text array must
// be as long as the length given to its control. Packing leaves no gaps: the three texts take 31 +
// 64 + 3 = 98 bytes, so check sits at offset 98 and list at 106.
struct EveryControlData {
  char name[31];
  char notes[64];
  char state[3];
  std::uint16_t check;
  std::uint16_t borCheck;
  std::uint16_t first;
  std::uint16_t second;
  // The record holds just the pointer. The strings and the selected index stay in a TListBoxData
  // the caller owns, which must outlive the dialog.
  TListBoxData* list;
  char combo[21];
  char choice[16];
  // Lowest value, highest value and position, in that order. With eight-byte pointers this array
  // starts at the odd offset 151, so its words must not be reached through an ordinary pointer or
  // reference.
  std::int16_t hbar[3];
  std::int16_t vbar[3];
  TListBoxData* grid;
  char centred[16];
};
#pragma pack(pop)

// The record carries the text of this combo box but no entries, so the control has to fill its own
// list. A test value for choice must be one of these three strings.
class FilledChoice : public TComboBox {
 public:
  using TComboBox::TComboBox;
  void SetupWindow() override {
    // The base class sets up the control first, so that the entries go into one that is ready for
    // them.
    TComboBox::SetupWindow();
    for (const char* s : {"Alpha", "Beta", "Gamma"}) AddString(s);
  }
};

// Shared by every EveryControlDialog of a test and filled by handlers that capture nothing. The
// fixture empties it before each test, not between dialogs, so a test that runs two dialogs finds
// both sequences here, one after the other.
std::vector<std::string> gNotes;

// Attaches one object to each control of the template that takes part in the transfer. The order
// of the MakeChild calls is the layout of EveryControlData: moving, adding or dropping one shifts
// each later field, and nothing checks this at compile time.
class EveryControlDialog : public TDialog {
 public:
  EveryControlDialog(TWindowsObject* parent, void* buffer) : TDialog(parent, kEveryControl) {
    Name = MakeChild<TEdit>(101, 31);
    Notes = MakeChild<TEdit>(102, 64);
    State = MakeChild<TEdit>(103, 3);
    Check = MakeChild<TCheckBox>(104);
    BorCheck = MakeChild<TCheckBox>(113);
    First = MakeChild<TRadioButton>(105);
    Second = MakeChild<TRadioButton>(106);
    List = MakeChild<TListBox>(107);
    Combo = MakeChild<TComboBox>(108, 21);
    Choice = MakeChild<FilledChoice>(109, 16);
    HBar = MakeChild<TScrollBar>(110);
    VBar = MakeChild<TScrollBar>(111);
    Grid = MakeChild<TListBox>(112);
    Centred = MakeChild<TStatic>(120, 16);
    // The static is the one child here that is asked explicitly to take part in the transfer; its
    // text is the last field of the record.
    Centred->EnableTransfer();
    // A raw pointer without a size: the caller keeps the memory, and it must stay valid until the
    // dialog has closed.
    TransferBuffer = buffer;
    // This handler drops every code but LBN_SELCHANGE. The three below note whatever code arrives,
    // so a new notification from those controls changes the expected sequence in the tests.
    Bind(ChildId(107), [](TMessage& m) {
      if (m.LParamHi() == LBN_SELCHANGE) gNotes.push_back("list " + std::to_string(m.LParamHi()));
    });
    Bind(ChildId(108), [](TMessage& m) { gNotes.push_back("combo " + std::to_string(m.LParamHi())); });
    Bind(ChildId(109), [](TMessage& m) { gNotes.push_back("choice " + std::to_string(m.LParamHi())); });
    Bind(ChildId(104), [](TMessage& m) { gNotes.push_back("check " + std::to_string(m.LParamHi())); });
  }
  TEdit *Name, *Notes, *State;
  TCheckBox *Check, *BorCheck;
  TRadioButton *First, *Second;
  TListBox* List;
  TComboBox *Combo, *Choice;
  TScrollBar *HBar, *VBar;
  TListBox* Grid;
  TStatic* Centred;
};

// Fills both list objects and stores their addresses in the returned record, so the two must live
// as long as it does. The grid's strings are appended, so it has to come in empty.
EveryControlData Sample(TListBoxData* list, TListBoxData* grid) {
  EveryControlData d;
  // Clears the bytes behind each string's end as well. The tests compare whole records with
  // memcmp, where leftover stack contents would count as differences.
  std::memset(&d, 0, sizeof d);
  // A hex escape takes in every hex digit that follows. Here the blank and the letter l end the
  // two escapes; a letter from a to f in their place would be swallowed.
  std::strcpy(d.name, "Ren\xE9 M\xFCller");  // Windows-1252
  std::strcpy(d.notes, "line one\r\nline two");
  std::strcpy(d.state, "NY");
  d.check = 1;
  d.borCheck = 0;
  d.first = 0;
  d.second = 1;
  list->Strings = {"Anna", "Bert", "Carl"};
  // Counted from zero, so this selects "Bert".
  list->SelIndex = 1;
  d.list = list;
  std::strcpy(d.combo, "typed text");
  std::strcpy(d.choice, "Gamma");
  d.hbar[0] = 1;
  d.hbar[1] = 12;
  d.hbar[2] = 7;
  d.vbar[0] = 1900;
  d.vbar[1] = 2100;
  d.vbar[2] = 1995;
  for (int i = 1; i <= 12; ++i) grid->Strings.push_back(std::to_string(i));
  // -1 stands for no selection, and must come back unchanged when the user picks nothing.
  grid->SelIndex = -1;
  d.grid = grid;
  std::strcpy(d.centred, "centred text");
  return d;
}

// The test framework builds a new fixture for each test, so each one gets its own TApplication,
// constructed before SetUp runs.
class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override { gNotes.clear(); }
  TApplication app{"Controls"};
};

TEST_F(ControlsTest, EveryControlIsFilledFromTheBufferAndCollectedByteForByte) {
  TListBoxData list, grid;
  EveryControlData data = Sample(&list, &grid);
  const EveryControlData before = data;
  // The byte comparison of the records covers the two list pointers, not what they point to, so
  // the contents are copied here and compared on their own.
  const TListBoxData listBefore = list, gridBefore = grid;
  ModalScript script;
  std::string shownName, shownNotes, shownChoice;
  // Neither an index nor the -1 of an empty selection, so a script that never ran can't pass for a
  // result.
  int shownList = -2;
  // Must be registered before ExecDialog, which doesn't return until the dialog closes; the script
  // acts while it is open. The shown values go into locals because the controls are gone by the
  // time the expectations run.
  script.OnDialog("Every Control", [&](HWND d) {
    shownName = GetDlgItemText(d, 101);
    shownNotes = GetDlgItemText(d, 102);
    shownChoice = GetDlgItemText(d, 109);
    shownList = static_cast<int>(SendDlgItemMessage(d, 107, LB_GETCURSEL, 0, 0));
    RenderToPng(d, OutputDir() + "/every-control.png");
    Click(GetDlgItem(d, IDOK));
  });
  EXPECT_EQ(app.ExecDialog(std::make_unique<EveryControlDialog>(nullptr, &data)), IDOK);
  EXPECT_EQ(shownName, "Ren\xE9 M\xFCller");
  EXPECT_EQ(shownNotes, "line one\r\nline two");
  EXPECT_EQ(shownChoice, "Gamma");
  EXPECT_EQ(shownList, 1);
  // Besides the values, this demands that collecting leaves the bytes after each terminator at
  // zero, as Sample set them.
  EXPECT_EQ(std::memcmp(&data, &before, sizeof data), 0);
  EXPECT_EQ(list.Strings, listBefore.Strings);
  EXPECT_EQ(list.SelIndex, listBefore.SelIndex);
  EXPECT_EQ(grid.Strings, gridBefore.Strings);
  EXPECT_EQ(grid.SelIndex, -1);
  // file_size throws when the file doesn't exist, so a picture that was never written fails the
  // test too.
  EXPECT_TRUE(std::filesystem::file_size(OutputDir() + "/every-control.png") > 1000);
}

TEST_F(ControlsTest, WhatTheUserChangesIsCollectedOnOkButNotOnCancel) {
  TListBoxData list, grid;
  EveryControlData data = Sample(&list, &grid);
  ModalScript script;
  // Both runs make the same changes, so the one difference between them is the button that closes
  // the dialog.
  auto change = [](HWND d) {
    SetDlgItemText(d, 101, "");
    TypeText(GetDlgItem(d, 101), "Zoe");
    // The field holds "NY" and is full at two characters, yet "CA" alone is expected: what is
    // typed has to take the place of the old text.
    TypeText(GetDlgItem(d, 103), "ca");  // upper-case style
    Click(GetDlgItem(d, 104));
    Click(GetDlgItem(d, 113));
    Click(GetDlgItem(d, 105));
    // Indexes count from zero: 2 is "Carl", and 4 in the grid below is the entry "5".
    ClickListItem(GetDlgItem(d, 107), 2);
    SelectComboItem(GetDlgItem(d, 109), 0);
    // One line down takes the first bar from 7 to 8; one page up takes the second from 1995 to
    // 1985, a page of ten.
    Scroll(GetDlgItem(d, 110), SB_LINEDOWN);
    Scroll(GetDlgItem(d, 111), SB_PAGEUP);
    ClickListItem(GetDlgItem(d, 112), 4);
  };
  script.OnDialog("Every Control", [&](HWND d) {
    change(d);
    Click(GetDlgItem(d, IDCANCEL));
  });
  // Two scripts for the same title are used up in the order they were registered: the first meets
  // the cancelled dialog, this one the confirmed dialog.
  script.OnDialog("Every Control", [&](HWND d) {
    change(d);
    Click(GetDlgItem(d, IDOK));
  });
  const EveryControlData before = data;
  EXPECT_EQ(app.ExecDialog(std::make_unique<EveryControlDialog>(nullptr, &data)), IDCANCEL);
  // Cancel must leave the record as it was. The second run therefore starts from the same state,
  // which is why the expected notes are the same four entries twice.
  EXPECT_EQ(std::memcmp(&data, &before, sizeof data), 0);

  EXPECT_EQ(app.ExecDialog(std::make_unique<EveryControlDialog>(nullptr, &data)), IDOK);
  EXPECT_STREQ(data.name, "Zoe");
  EXPECT_STREQ(data.state, "CA");
  EXPECT_EQ(data.check, 0);
  EXPECT_EQ(data.borCheck, 1);
  EXPECT_EQ(data.first, 1);
  EXPECT_EQ(data.second, 0);
  EXPECT_EQ(list.SelIndex, 2);
  EXPECT_STREQ(data.choice, "Alpha");
  EXPECT_EQ(std::int16_t{data.hbar[2]}, 8);  // copies: the bars' words are unaligned
  EXPECT_EQ(std::int16_t{data.vbar[2]}, 1985);
  EXPECT_EQ(grid.SelIndex, 4);
  // Notifications came from the user's actions, in order, with their codes.
  EXPECT_EQ(gNotes, (std::vector<std::string>{"check 0", "list 1", "choice 1", "choice 9", "check 0", "list 1",
                                               "choice 1", "choice 9"}));
}

TEST_F(ControlsTest, ControlsSitWhereTheirDialogUnitsPutThem) {
  // No child objects are made here. The template alone creates the controls, and they are found by
  // id.
  TDialog dialog(nullptr, kEveryControl);
  ASSERT_TRUE(dialog.Create());
  const HWND d = dialog.HWindow();
  struct Place {
    int id, x, y, cx, cy;
  } places[] = {{101, 50, 4, 100, 12}, {102, 50, 20, 100, 30}, {107, 110, 72, 110, 40},
                {112, 20, 134, 82, 40}, {110, 6, 122, 96, 9},  {1, 40, 184, 44, 16}};
  for (const Place& p : places) {
    // The last two members hold a width and a height, not a right and bottom edge. MapDialogRect
    // scales each member by itself, so they are compared with Width() and Height() below. With
    // base units of 8 by 16, {50, 4, 100, 12} becomes {100, 8, 200, 24}.
    TRect expected{p.x, p.y, p.cx, p.cy};
    MapDialogRect(d, expected);
    const TRect actual = GetWindowRect(GetDlgItem(d, p.id));
    EXPECT_EQ(actual.Left, expected.Left) << p.id;
    EXPECT_EQ(actual.Top, expected.Top) << p.id;
    EXPECT_EQ(actual.Width(), expected.Right) << p.id;
    EXPECT_EQ(actual.Height(), expected.Bottom) << p.id;
  }
}

TEST_F(ControlsTest, CheckAndRadioTextsFitBesideTheToolkitsWiderIndicator) {
  TDialog dialog(nullptr, 220);
  ASSERT_TRUE(dialog.Create());
  TRect templateSize{6, 4, 65, 10};
  MapDialogRect(dialog.HWindow(), templateSize);
  for (int id : {221, 222}) {
    wxWindow* native = internal::ToolkitWindowOf(GetDlgItem(dialog.HWindow(), id));
    // Two sizes are checked: the toolkit's widget must be wide enough for its indicator and text,
    // while the window, as the dialog sees it, must still report the template's width. The two
    // widths may differ.
    EXPECT_LE(native->GetBestSize().GetWidth(), native->GetSize().GetWidth()) << id;
    // The control keeps the size its dialog units give it.
    EXPECT_EQ(GetWindowRect(GetDlgItem(dialog.HWindow(), id)).Width(), templateSize.Right) << id;
  }
}

TEST_F(ControlsTest, EditsKeepTheirLimitWhenTypingAndPasting) {
  TDialog dialog(nullptr, kEveryControl);
  // The length counts the terminating zero, so 6 admits five characters and 12 admits eleven.
  TEdit* single = dialog.MakeChild<TEdit>(101, 6);
  TEdit* multi = dialog.MakeChild<TEdit>(102, 12);
  ASSERT_TRUE(dialog.Create());
  TypeText(single->HWindow(), "abcdefgh");
  EXPECT_EQ(single->GetText(), "abcde");

  TypeText(multi->HWindow(), "abcd");
  PressKey(multi->HWindow(), VK_RETURN);  // ES_WANTRETURN: a new line
  TypeText(multi->HWindow(), "efghijkl");
  // The line end uses up two of the eleven characters: 4 + 2 + 5, so "jkl" is refused.
  EXPECT_EQ(multi->GetText(), "abcd\r\nefghi");
  // A paste the toolkit makes is cut back to the limit.
  multi->SetText("ab");
  multi->SetSelection(2, 2);
  // Writing through the toolkit's own control goes round the key handling that TypeText exercises,
  // as a paste from its menu would.
  auto* native = static_cast<wxTextCtrl*>(internal::ToolkitWindowOf(multi->HWindow()));
  native->WriteText("0123456789XYZ");
  PumpMessages();
  // "ab" and thirteen more characters make fifteen; the cut to eleven keeps "ab" and the first
  // nine. The caret must end up behind the last character kept, at 11.
  EXPECT_EQ(multi->GetText(), "ab012345678");
  int start = 0, end = 0;
  multi->GetSelection(start, end);
  EXPECT_EQ(start, 11);
}

TEST_F(ControlsTest, EditSelectionReplaceAndLineEnds) {
  TDialog dialog(nullptr, kEveryControl);
  TEdit* notes = dialog.MakeChild<TEdit>(102, 64);
  ASSERT_TRUE(dialog.Create());
  notes->SetText("one\r\ntwo");
  EXPECT_EQ(notes->GetText(), "one\r\ntwo");
  EXPECT_EQ(notes->GetNumLines(), 2);
  notes->SetSelection(5, 8);  // "two": a line end counts two
  // Insert replaces the selection. The text is then 3 + 2 + 1 = 6 long, which is the end that
  // SelectAll reports below.
  notes->Insert("2");
  EXPECT_EQ(notes->GetText(), "one\r\n2");
  notes->SelectAll();
  int start = -1, end = -1;
  notes->GetSelection(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 6);
  EXPECT_TRUE(notes->IsModified());
  notes->ClearModify();
  EXPECT_FALSE(notes->IsModified());
  notes->Scroll(-100, -100);  // no crash at the top
}

// The copy command (24321, which a menu sends to the focused control) and
// Ctrl+Insert put the edit's selection on the desktop's clipboard; the
// selection holds at positions past the 16 bits of EM_GETSEL.
TEST_F(ControlsTest, EditCopiesItsSelectionToTheClipboard) {
  TDialog dialog(nullptr, kEveryControl);
  TEdit* notes = dialog.MakeChild<TEdit>(102, 64);
  ASSERT_TRUE(dialog.Create());
  // The object was made with a length of 64, which would not let the long text be handled as
  // unlimited input; zero lifts that.
  SendMessage(notes->HWindow(), EM_LIMITTEXT, 0, 0);  // no limit
  // Lines of a usual length: one line of 70,000 characters takes the
  // toolkit's layout most of a minute on a slow machine.
  std::string text;
  for (int line = 0; line < 699; ++line) text += std::string(98, 'x') + "\r\n";
  // 699 lines of 100 characters with their line ends make 69,900; this line adds 102, so "last
  // words" starts at 70,002.
  text += std::string(100, 'x') + "\r\nlast words";
  ASSERT_EQ(text.size(), 70000u + 12u);
  notes->SetText(text);
  ASSERT_EQ(notes->GetText(), text);
  notes->SetSelection(70002, 70006);
  int start = -1, end = -1;
  notes->GetSelection(start, end);
  EXPECT_EQ(start, 70002);
  EXPECT_EQ(end, 70006);
  SetFocus(notes->HWindow());
  // The command goes to the dialog, not to the edit, and reaches the edit because it has the
  // focus. Without the SetFocus above there would be no selection to copy.
  SendMessage(dialog.HWindow(), WM_COMMAND, 24321, 0);
  EXPECT_EQ(ClipboardText(), "last");

  // Spans a line end: two x at 69998 and 69999, the line end at 70000 and 70001, then the five
  // characters of "last ".
  notes->SetSelection(69998, 70007);
  PressKey(notes->HWindow(), VK_INSERT, kControl);
  EXPECT_EQ(ClipboardText(), "xx\r\nlast ");
  PressKey(notes->HWindow(), VK_INSERT);  // Insert alone copies nothing
  EXPECT_EQ(ClipboardText(), "xx\r\nlast ");

  notes->SelectAll();
  notes->GetSelection(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, static_cast<int>(text.size()));
  SendMessage(dialog.HWindow(), WM_COMMAND, 24321, 0);
  EXPECT_EQ(ClipboardText(), text);
}

TEST_F(ControlsTest, EnterPressesTheDefaultButtonAndEscapeCancels) {
  ModalScript script;
  // The key goes to the edit, not to a button, so the dialog itself has to turn Enter into IDOK
  // and, in the second script, Escape into IDCANCEL.
  script.OnDialog("Simple", [](HWND d) {
    TypeText(GetDlgItem(d, 101), "x");
    PressKey(GetDlgItem(d, 101), VK_RETURN);
  });
  script.OnDialog("Simple", [](HWND d) { PressKey(GetDlgItem(d, 101), VK_ESCAPE); });
  EXPECT_EQ(app.ExecDialog(std::make_unique<TDialog>(nullptr, kSimple)), IDOK);
  EXPECT_EQ(app.ExecDialog(std::make_unique<TDialog>(nullptr, kSimple)), IDCANCEL);
}

TEST_F(ControlsTest, TabMovesAlongTheTabStopsInTemplateOrder) {
  TDialog dialog(nullptr, kEveryControl);
  ASSERT_TRUE(dialog.Create());
  const HWND d = dialog.HWindow();
  SetFocus(GetDlgItem(d, 101));
  PumpMessages();
  PressKey(GetDlgItem(d, 101), VK_TAB);
  EXPECT_EQ(GetFocus(), GetDlgItem(d, 102));
  PressKey(GetDlgItem(d, 102), VK_TAB, kShift);
  EXPECT_EQ(GetFocus(), GetDlgItem(d, 101));
}

// Records each key message before deciding whether the base handling sees it. Handlers bound here
// run in place of the default, so a key that is not passed on has no further effect.
class SwallowingEdit : public TEdit {
 public:
  SwallowingEdit(TWindowsObject* parent, int id, int len) : TEdit(parent, id, len) {
    Bind(WindowMessage(WM_KEYDOWN), &SwallowingEdit::KeyDown);
    Bind(WindowMessage(WM_SYSKEYDOWN), &SwallowingEdit::SysKeyDown);
    Bind(WindowMessage(WM_KEYUP), &SwallowingEdit::KeyUp);
  }
  void KeyDown(TMessage& m) {
    seen.push_back("down " + std::to_string(m.WParam));
    // WParam is a key code, not a character, so this catches a small x as well. The release still
    // arrives in KeyUp, which is why the test expects "up 88".
    if (m.WParam == 'X') return;  // swallowed: no character follows
    TEdit::WMKeyDown(m);
  }
  // Nothing is passed on, so Alt+F4 gets no default handling and can't close the dialog.
  void SysKeyDown(TMessage& m) {
    seen.push_back("sys " + std::to_string(m.WParam) + ((m.LParam & KF_ALTDOWN_BIT) ? " alt" : ""));
  }
  void KeyUp(TMessage& m) {
    seen.push_back("up " + std::to_string(m.WParam));
    DefWndProc(m);
  }
  std::vector<std::string> seen;
};

TEST_F(ControlsTest, KeyHandlersSeeKeysFirstAndMaySwallowThem) {
  TDialog dialog(nullptr, kSimple);
  auto* edit = dialog.MakeChild<SwallowingEdit>(101, 20);
  ASSERT_TRUE(dialog.Create());
  TypeText(edit->HWindow(), "axb");
  EXPECT_EQ(edit->GetText(), "ab");
  PressKey(edit->HWindow(), VK_F4, kAlt);
  // The key codes carry no case: the small letters a, x and b arrive as 65, 88 and 66.
  EXPECT_EQ(edit->seen, (std::vector<std::string>{"down 65", "up 65", "down 88", "up 88", "down 66", "up 66",
                                                   "sys 115 alt"}));
}

// With WM_SETREDRAW off the list still takes its entries; its scroll bar
// catches up when redrawing is turned on again.
TEST_F(ControlsTest, ListBoxFilledWithRedrawingOff) {
  TDialog dialog(nullptr, kEveryControl);
  TListBox* list = dialog.MakeChild<TListBox>(107);
  ASSERT_TRUE(dialog.Create());
  wxWindow* native = internal::ToolkitWindowOf(list->HWindow());
  SendMessage(list->HWindow(), WM_SETREDRAW, 0, 0);
  for (int i = 0; i < 200; ++i) list->AddString("entry " + std::to_string(i));
  EXPECT_EQ(list->SetSelIndex(150), 150);
  EXPECT_EQ(list->GetCount(), 200);
  // Shows that the update is really put off: the entries are all there, but the bar doesn't know
  // of them yet.
  EXPECT_LT(native->GetScrollRange(wxVERTICAL), 200);
  SendMessage(list->HWindow(), WM_SETREDRAW, 1, 0);
  EXPECT_EQ(native->GetScrollRange(wxVERTICAL), 200);
  EXPECT_GT(native->GetScrollPos(wxVERTICAL), 100);  // the selection in view
}

TEST_F(ControlsTest, ListBoxSelectionFromCodeSendsNoNotificationButAUsersDoes) {
  TDialog dialog(nullptr, kEveryControl);
  TListBox* list = dialog.MakeChild<TListBox>(107);
  ASSERT_TRUE(dialog.Create());
  int notes = 0;
  dialog.Bind(ChildId(107), [&](TMessage& m) {
    if (m.LParamHi() == LBN_SELCHANGE) ++notes;
  });
  // The entries keep the order in which they are added, whatever their spelling: Miller 0, adams
  // 1, Baker 2, Brown 3. The indexes below rest on that.
  for (const char* s : {"Miller", "adams", "Baker", "Brown"}) list->AddString(s);
  EXPECT_EQ(list->GetCount(), 4);
  EXPECT_EQ(list->GetSelIndex(), -1);
  EXPECT_EQ(list->SetSelIndex(2), 2);
  EXPECT_EQ(notes, 0);
  EXPECT_EQ(list->SetSelIndex(9), -1);  // out of range: nothing selected
  EXPECT_EQ(list->GetSelIndex(), -1);
  // Prefix search ignores case and wraps round from the item after start.
  EXPECT_EQ(list->FindString("b"), 2);
  EXPECT_EQ(list->FindString("B", 2), 3);
  // Starting after 3, the search runs off the end and goes on from 0, so it finds "Baker" at 2.
  EXPECT_EQ(list->FindString("b", 3), 2);
  EXPECT_EQ(list->FindString("A"), 1);
  EXPECT_EQ(list->FindString("Z"), -1);
  EXPECT_EQ(list->FindExactString("BAKER"), 2);
  EXPECT_EQ(list->SetSelString("mil"), 0);
  EXPECT_EQ(list->GetString(1), "adams");
  EXPECT_EQ(notes, 0);
  ClickListItem(list->HWindow(), 3);
  EXPECT_EQ(notes, 1);
  PressKey(list->HWindow(), VK_UP);
  EXPECT_EQ(list->GetSelIndex(), 2);
  PressKey(list->HWindow(), 'M');  // the user's prefix search
  EXPECT_EQ(list->GetSelIndex(), 0);
  // One for the click, one for the arrow key and one for the letter; each moved the selection.
  EXPECT_EQ(notes, 3);
  // Returns the number of entries left, not an index. The deleted entry was the selected one, so
  // no selection remains.
  EXPECT_EQ(list->DeleteString(0), 3);
  EXPECT_EQ(list->GetSelIndex(), -1);
  list->ClearList();
  EXPECT_EQ(list->GetCount(), 0);
}

TEST_F(ControlsTest, MultiColumnListFillsColumnsTopToBottom) {
  TDialog dialog(nullptr, kEveryControl);
  TListBox* grid = dialog.MakeChild<TListBox>(112);
  ASSERT_TRUE(dialog.Create());
  grid->SetColumnWidth(30);
  for (int i = 0; i < 42; ++i) grid->AddString(std::to_string(i));
  grid->SetSelIndex(0);
  PressKey(grid->HWindow(), VK_DOWN);
  EXPECT_EQ(grid->GetSelIndex(), 1);
  PressKey(grid->HWindow(), VK_RIGHT);  // one column on: as many items as a column holds
  // The move started at 1, so the distance covered is the number of rows in a column. That depends
  // on the font and the height of the control, so just its bounds are checked: more than one row,
  // and fewer than all 42 entries in one column.
  const int rows = grid->GetSelIndex() - 1;
  EXPECT_GT(rows, 1);
  EXPECT_LT(rows, 42);
  RenderToPng(dialog.HWindow(), OutputDir() + "/multi-column.png");
}

TEST_F(ControlsTest, ComboBoxesOfBothKinds) {
  TDialog dialog(nullptr, kEveryControl);
  TComboBox* combo = dialog.MakeChild<TComboBox>(108, 6);
  TComboBox* choice = dialog.MakeChild<TComboBox>(109, 16);
  ASSERT_TRUE(dialog.Create());
  std::vector<int> codes;
  dialog.Bind(ChildId(108), [&](TMessage& m) { codes.push_back(m.LParamHi()); });
  for (const char* s : {"(none)", "Anna", "Bert"}) {
    combo->AddString(s);
    choice->AddString(s);
  }
  EXPECT_EQ(combo->GetCount(), 3);
  EXPECT_EQ(combo->GetSelIndex(), -1);
  EXPECT_EQ(combo->SetSelIndex(2), 2);
  EXPECT_EQ(combo->GetText(), "Bert");
  EXPECT_EQ(combo->SetSelIndex(-1), -1);
  EXPECT_EQ(combo->GetText(), "");
  EXPECT_TRUE(codes.empty());  // nothing from code
  TypeText(combo->HWindow(), "Carolina");  // the edit field's limit: 5
  EXPECT_EQ(combo->GetText(), "Carol");
  SelectComboItem(combo->HWindow(), 1);
  EXPECT_EQ(combo->GetText(), "Anna");
  // Picking an entry sends more than one code, and SELCHANGE must be the last but one. The size is
  // asserted first because the index below would otherwise run below zero.
  ASSERT_GE(codes.size(), 2u);
  EXPECT_EQ(codes[codes.size() - 2], CBN_SELCHANGE);
  EXPECT_EQ(combo->FindString("b"), 2);
  EXPECT_EQ(combo->FindExactString("anna"), 1);
  EXPECT_EQ(choice->SetSelString("An"), 1);
  EXPECT_EQ(choice->GetText(), "Anna");
  combo->SetItemData(2, 4711);
  EXPECT_EQ(combo->GetItemData(2), 4711);

  // The limit holds what the user types or pastes; a text from code or from
  // the list shows whole, and the transfer reads back what fits its field.
  SelectComboItem(combo->HWindow(), combo->AddString("Christopher"));
  EXPECT_EQ(combo->GetText(), "Christopher");
  SetWindowText(combo->HWindow(), "Alexandra");
  EXPECT_EQ(combo->GetText(), "Alexandra");
  // The text is already over the limit, so the key is refused, but what is there is not cut.
  TypeText(combo->HWindow(), "x");
  EXPECT_EQ(combo->GetText(), "Alexandra");
  // Six bytes, as the control was made with: five characters and the terminating zero, so
  // "Alexandra" comes back as "Alexa".
  char field[6];
  combo->Transfer(field, TransferFlag::Get);
  EXPECT_STREQ(field, "Alexa");
  SetWindowText(combo->HWindow(), "Ab");
  auto* native = static_cast<wxComboBox*>(internal::ToolkitWindowOf(combo->HWindow()));
  native->SetInsertionPointEnd();
  // Two characters are there and five are allowed, so three of the six fit. The caret was put at
  // the end so that they land behind "Ab".
  native->WriteText("cdefgh");  // a paste the toolkit makes keeps what fits
  EXPECT_EQ(combo->GetText(), "Abcde");
  combo->ClearList();
  EXPECT_EQ(combo->GetCount(), 0);
}

// A closed box shows a whole line of its font, the tails of g, p and y
// too, whether its list is filled before or after the dialog is made.
TEST_F(ControlsTest, ClosedComboBoxesAreAsHighAsALineOfTheirFont) {
  TDialog dialog(nullptr, kEveryControl);
  ASSERT_TRUE(dialog.Create());
  for (int id : {108, 109}) {
    const HWND box = GetDlgItem(dialog.HWindow(), id);
    SendMessage(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Marriages"));
    // Selecting the entry puts its text into the closed box, so that the picture shows a line with
    // a descending letter.
    SendMessage(box, CB_SETCURSEL, 0, 0);
    PumpMessages();
    EXPECT_GE(GetWindowRect(box).Height(), NaturalHeight(box)) << "combo box " << id;
  }
  RenderToPng(dialog.HWindow(), OutputDir() + "/combo-heights.png");
}

// The lines of a multi-line edit as it shows them.
int ShownLines(HWND edit) {
  // For a multi-line edit the toolkit's handle is the scrolling container, and the text view is
  // its child. A single-line edit isn't built this way, so this must not be called on one.
  GtkWidget* scrolled = internal::ToolkitWindowOf(edit)->GetHandle();
  GtkTextView* view = GTK_TEXT_VIEW(gtk_bin_get_child(GTK_BIN(scrolled)));
  GtkTextIter at;
  gtk_text_buffer_get_start_iter(gtk_text_view_get_buffer(view), &at);
  // Counts lines as wrapped on the screen, not line ends in the text. The first line is counted
  // here, each successful step to the next one in the loop.
  int lines = 1;
  while (gtk_text_view_forward_display_line(view, &at)) ++lines;
  return lines;
}

TEST_F(ControlsTest, MultiLineEditWrapsInsideAWordWiderThanALine) {
  TDialog dialog(nullptr, kEveryControl);
  ASSERT_TRUE(dialog.Create());
  const HWND notes = GetDlgItem(dialog.HWindow(), 102);
  SetWindowText(notes, "Short words");
  PumpMessages();
  EXPECT_EQ(ShownLines(notes), 1);
  // A street line of 88 characters without a blank.
  SetWindowText(notes, "12 " + std::string(88, 'W'));
  PumpMessages();
  // Two lines would prove nothing: the text could break at the blank after "12" and leave the long
  // word whole on the second. A third line needs a break inside the word.
  EXPECT_GE(ShownLines(notes), 3);
  RenderToPng(dialog.HWindow(), OutputDir() + "/long-word.png");
}

TEST_F(ControlsTest, ComboBoxReportsLosingTheFocus) {
  TDialog dialog(nullptr, kEveryControl);
  TComboBox* combo = dialog.MakeChild<TComboBox>(108, 20);
  ASSERT_TRUE(dialog.Create());
  ShowWindow(dialog.HWindow(), SW_SHOW);
  PumpMessages();
  int killed = 0;
  dialog.Bind(ChildId(108), [&](TMessage& m) {
    // The handler gets every notification of the combo box, so the others are filtered out before
    // counting.
    if (m.LParamHi() == CBN_KILLFOCUS) ++killed;
  });
  SetFocus(combo->HWindow());
  PumpMessages();
  EXPECT_EQ(GetFocus(), combo->HWindow());
  SetFocus(GetDlgItem(dialog.HWindow(), 101));
  PumpMessages();
  EXPECT_EQ(killed, 1);
}

TEST_F(ControlsTest, RadioGroupCanShowNoneSelected) {
  TDialog dialog(nullptr, kEveryControl);
  TRadioButton* first = dialog.MakeChild<TRadioButton>(105);
  TRadioButton* second = dialog.MakeChild<TRadioButton>(106);
  ASSERT_TRUE(dialog.Create());
  EXPECT_EQ(first->GetCheck(), 0u);
  EXPECT_EQ(second->GetCheck(), 0u);
  first->Check();
  EXPECT_EQ(first->GetCheck(), 1u);
  Click(second->HWindow());
  EXPECT_EQ(first->GetCheck(), 0u);
  EXPECT_EQ(second->GetCheck(), 1u);
  // Clearing the selected button must not select its neighbour, so the group may end up with none
  // set.
  second->Uncheck();
  EXPECT_EQ(first->GetCheck(), 0u);
  EXPECT_EQ(second->GetCheck(), 0u);
}

TEST_F(ControlsTest, ScrollBarsClampAndMoveOnlyAsTheirOwnerSays) {
  TDialog dialog(nullptr, kEveryControl);
  TScrollBar* month = dialog.MakeChild<TScrollBar>(110);
  ASSERT_TRUE(dialog.Create());
  month->SetRange(1, 12);
  month->PageMagnitude = 3;
  // Below the range, so it is raised to the lowest value, 1.
  month->SetPosition(0);
  EXPECT_EQ(month->GetPosition(), 1);
  Scroll(month->HWindow(), SB_LINEUP);
  EXPECT_EQ(month->GetPosition(), 1);
  // A page is three here: 1 becomes 4.
  Scroll(month->HWindow(), SB_PAGEDOWN);
  EXPECT_EQ(month->GetPosition(), 4);
  Scroll(month->HWindow(), SB_THUMBTRACK, 9);
  EXPECT_EQ(month->GetPosition(), 9);
  Scroll(month->HWindow(), SB_BOTTOM);
  EXPECT_EQ(month->GetPosition(), 12);
  Scroll(month->HWindow(), SB_LINEDOWN);
  EXPECT_EQ(month->GetPosition(), 12);
  Scroll(month->HWindow(), SB_TOP);
  EXPECT_EQ(month->GetPosition(), 1);
  // A bar without an object: the user's scroll does not move it.
  const HWND plain = GetDlgItem(dialog.HWindow(), 111);
  SetScrollRange(plain, SB_CTL, 0, 10, true);
  SetScrollPos(plain, SB_CTL, 5, true);
  Scroll(plain, SB_LINEDOWN);
  EXPECT_EQ(GetScrollPos(plain, SB_CTL), 5);
  // Returns the position before the call, 5, while the new one is held to the top of the range,
  // 10.
  EXPECT_EQ(SetScrollPos(plain, SB_CTL, 99, true), 5);
  EXPECT_EQ(GetScrollPos(plain, SB_CTL), 10);
}

// Validators: checked on Tab, on leaving for another control, on OK.
class PictureDialog : public TDialog {
 public:
  // The buffer follows the order of creation, not of the ids: 6 bytes for Zip, 3 for Digits, 15
  // for Phone, 24 in all. The tests size their buffers to match.
  PictureDialog(TWindowsObject* parent, void* buffer) : TDialog(parent, kEveryControl) {
    Zip = MakeChild<TEdit>(101, 6);
    Zip->SetValidator(std::make_unique<TPXPictureValidator>("#####", false));
    Digits = MakeChild<TEdit>(103, 3);
    Digits->SetValidator(std::make_unique<TFilterValidator>("0123456789"));
    Phone = MakeChild<TEdit>(102, 15);
    // A full number such as "(555) 123-4567" has 14 characters, so 15 leaves room for the
    // terminating zero.
    Phone->SetValidator(std::make_unique<TPXPictureValidator>("(###) ###-####", false));
    TransferBuffer = buffer;
  }
  TEdit *Zip, *Digits, *Phone;
};

TEST_F(ControlsTest, FilterValidatorRefusesOtherCharacters) {
  char buffer[6 + 3 + 15] = {};
  PictureDialog dialog(nullptr, buffer);
  ASSERT_TRUE(dialog.Create());
  TypeText(dialog.Digits->HWindow(), "1a-2");
  EXPECT_EQ(dialog.Digits->GetText(), "12");
  TypeText(dialog.Zip->HWindow(), "12x34");
  // Four digits don't fill the picture, but typing accepts any start of a valid text; completeness
  // is checked on leaving the field or on OK.
  EXPECT_EQ(dialog.Zip->GetText(), "1234");
  TypeText(dialog.Phone->HWindow(), "555");  // literals are typed too
  EXPECT_EQ(dialog.Phone->GetText(), "");
  TypeText(dialog.Phone->HWindow(), "(555) 123-4567");
  EXPECT_EQ(dialog.Phone->GetText(), "(555) 123-4567");
}

TEST_F(ControlsTest, PictureValidatorChecksOnTabAndOnOk) {
  char buffer[6 + 3 + 15] = {};
  ModalScript script;
  HWND zipSeen = nullptr, focusAfterTab = nullptr;
  script.OnDialog("Every Control", [&](HWND d) {
    zipSeen = GetDlgItem(d, 101);
    TypeText(zipSeen, "123");
    PressKey(zipSeen, VK_TAB);  // partly filled: refused, the focus stays
    focusAfterTab = GetFocus();
    Click(GetDlgItem(d, IDOK));  // refused again, the dialog stays open
    SetDlgItemText(d, 101, "");  // empty passes
    Click(GetDlgItem(d, IDOK));
  });
  // The boxes open while the dialog's script is still running, one for Tab and one for the first
  // OK, so their answers must be registered before ExecDialog.
  script.OnMessageBox("Input does not conform to picture", IDOK);
  script.OnMessageBox("#####", IDOK);
  EXPECT_EQ(app.ExecDialog(std::make_unique<PictureDialog>(nullptr, buffer)), IDOK);
  EXPECT_EQ(focusAfterTab, zipSeen);
  // Exactly two boxes: the second OK, with the field empty, must not raise a third.
  EXPECT_EQ(script.Boxes().size(), 2u);
}

TEST_F(ControlsTest, PictureValidatorChecksWhenTheFocusMovesToAnotherField) {
  char buffer[6 + 3 + 15] = {};
  PictureDialog dialog(nullptr, buffer);
  ASSERT_TRUE(dialog.Create());
  ShowWindow(dialog.HWindow(), SW_SHOW);
  PumpMessages();
  ModalScript script;
  script.OnMessageBox("#####", IDOK);
  SetFocus(dialog.Zip->HWindow());
  PumpMessages();
  // Set from code, so the half-filled text gets in without a complaint and the check is left to
  // the change of focus.
  SetDlgItemText(dialog.HWindow(), 101, "12");
  SetFocus(dialog.Digits->HWindow());
  PumpMessages();
  // The move to Digits is refused: the box is shown and the focus goes back to Zip.
  EXPECT_EQ(GetFocus(), dialog.Zip->HWindow());
  // Leaving for Cancel does not validate.
  SetFocus(GetDlgItem(dialog.HWindow(), IDCANCEL));
  PumpMessages();
  EXPECT_TRUE(script.AllMet());
}

}  // namespace
}  // namespace platform
