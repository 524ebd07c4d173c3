// Private to the window layer: what the layer keeps for each toolkit window
// it made, keyed by handle. Handles are numbers that are never reused, so a
// stale handle finds nothing instead of another window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <wx/window.h>

#include "platform/Handles.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/internal/ToolkitWindow.h"

class wxRadioButton;

namespace platform {
class TWindowsObject;
class TValidator;
}

namespace platform::internal {

enum class WindowKind {
  Frame,     // a top-level window
  Dialog,    // a dialog (modal or not)
  Button,    // push button
  CheckBox,
  RadioButton,
  GroupBox,
  Static,
  Edit,
  ListBox,
  ComboBox,
  ScrollBar,
};

struct MenuState;

// An entry of a combo box's list.
struct ComboEntry {
  std::string text;  // Windows-1252
  LPARAM data = 0;
};

struct WindowRecord {
  HWND handle = nullptr;
  wxWindow* window = nullptr;
  wxWindow* client = nullptr;  // where children sit (top-level windows: a panel)
  TWindowsObject* object = nullptr;
  HWND parent = nullptr;
  WindowKind kind = WindowKind::Static;
  int id = -1;
  std::uint32_t style = 0;
  std::string className;

  // Controls.
  int textLimit = 0;           // edits and combo edit fields; 0: the default
  std::string lastGoodText;    // multi-line edits: the text before a change that broke the limit
  bool changingText = false;   // a change made by the layer itself
  // Edits: the text and selection when the toolkit was last given a key,
  // until a character of that key has been typed.
  std::string textAtKey;
  int selStartAtKey = 0, selEndAtKey = 0;
  bool keyNoted = false;
  // Set by the edit (its limit, its read-only state) or its validator when
  // it refuses the character being typed: the selection it kept is shown.
  bool keyRefused = false;
  bool modified = false;
  int scrollMin = 0, scrollMax = 100, scrollPos = 0;
  // Scroll bars: the length of each arrow button; the part a held press
  // scrolls by (its SB_ code, -1: none) and the timer of its next repeat;
  // a dragged thumb and where it was last reported; the wheel's notches
  // not yet made into lines (ScrollBarProcedure.cpp).
  int scrollArrow = 0;
  int scrollHeld = -1;
  unsigned scrollRepeat = 0;
  bool scrollDragging = false;
  int scrollTracked = 0;
  double scrollWheel = 0;
  wxRadioButton* noneRadio = nullptr;  // the hidden member of a radio group
  bool defaultButton = false;
  WPARAM font = 0;  // the font handle of the last WM_SETFONT
  // Combo boxes: the layer holds the entries and the choice, and drops
  // the list down itself (ComboBoxProcedure.cpp, ComboDropList.cpp).
  std::vector<ComboEntry> comboEntries;
  int comboChosen = -1;
  int comboListHeight = 0;  // the template's: the closed box and its dropped list

  // Top-level windows.
  std::vector<HWND> controls;  // in template order
  double baseX = 0, baseY = 0;  // dialog base units
  std::uint32_t classStyle = 0;
  bool ended = false;
  int result = 0;
  MenuState* menu = nullptr;
};

WindowRecord* FindRecord(HWND window);
WindowRecord* RecordOf(const wxWindow* window);
// The handle of the registered window at or above window, nullptr for none.
HWND HandleAtOrAbove(const wxWindow* window);
// Registers a toolkit window the layer made; the record lives until the
// window is destroyed or forgotten.
WindowRecord& RegisterWindow(wxWindow* window, WindowKind kind);
// A top-level window's client panel answers to the same record.
void RegisterClient(WindowRecord& record, wxWindow* client);
// Forgets a window and all windows below it (their objects lose their
// handles). Safe to call twice.
void ForgetWindow(wxWindow* window);

// Default processing of a message by the window's kind.
void DefaultProcedure(WindowRecord& record, TMessage& message);
// Procedures of each kind; false when the message is not one of theirs.
bool EditProcedure(WindowRecord& record, TMessage& message);
bool ListBoxProcedure(WindowRecord& record, TMessage& message);
bool ComboBoxProcedure(WindowRecord& record, TMessage& message);
// Combo boxes: the toolkit's signals the layer takes over for its own
// list, a choice as the user makes it (index -1: none; the caller
// notifies), and the text of the chosen entry.
void BindComboBoxList(WindowRecord& record);
void ChooseComboEntry(WindowRecord& record, int index);
std::string ChosenComboText(const WindowRecord& record);
bool ButtonProcedure(WindowRecord& record, TMessage& message);
bool ScrollBarProcedure(WindowRecord& record, TMessage& message);
// Scroll bars: the arrow buttons, and the user's presses, drags and wheel
// taken from the toolkit and sent as the old bar sent them.
void BindScrollBarInput(WindowRecord& record);

// Delivers a message to the window: its object's table, else the default.
LRESULT Deliver(HWND window, unsigned message, WPARAM wParam, LPARAM lParam);
// Ends the modal run of a dialog with result (its record keeps the result).
void EndModalRun(WindowRecord& dialog, int result);
// Tells the parent of a control about something (WM_COMMAND with the
// control's id and the code).
void Notify(WindowRecord& control, int code);

// Native events. While one is being delivered, a control's default
// processing of that same message lets the toolkit handle it.
struct NativeScope {
  HWND window;
  unsigned message;
  bool passToToolkit = false;
  bool synthetic = false;  // made by the test harness, not the toolkit
  NativeScope* outer;
  NativeScope(HWND w, unsigned m);
  ~NativeScope();
};
NativeScope* CurrentNative(HWND window, unsigned message);
void BindNativeEvents(WindowRecord& record);

// The dialog keyboard: Tab, Enter, Escape as a dialog takes them.
// Returns true when the key was taken.
bool DialogKey(WindowRecord& control, int virtualKey, bool shift);
HWND TopLevelOf(HWND window);

}  // namespace platform::internal
