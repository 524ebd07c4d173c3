// The GUI test harness: drives real windows through the window layer and
// answers every modal dialog, message box and toolkit-native dialog from a
// script, so no test waits for a person. An unexpected dialog or box fails
// the test at once and is cancelled.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Handles.h"
#include "platform/internal/ModalHooks.h"

namespace platform::testing {

// Delivers posted messages and pending toolkit events until none is left.
void PumpMessages();

inline constexpr unsigned kShift = 1, kControl = 2, kAlt = 4;
// Keys as a user presses them on the window (which gets the focus first):
// key down, the character when default processing saw the key, key up.
void PressKey(HWND window, int virtualKey, unsigned modifiers = 0);
void KeyDown(HWND window, int virtualKey, unsigned modifiers = 0);
void KeyUp(HWND window, int virtualKey, unsigned modifiers = 0);
void TypeText(HWND window, std::string_view cp1252);
// Keys through the X server, as the keyboard sends them, to the window
// holding its focus: the path a user's keys take through the toolkit.
// FocusNatively shows and raises the window's top-level window and gives
// the window the focus; false when the server gives it none, where a test
// cannot press real keys.
bool FocusNatively(HWND window);
// Lets the program run until the window's place on the screen has held
// still for a moment: a window manager may still be placing a window it
// has just shown. False when it does not settle within two seconds.
bool SettleInPlace(HWND window);
void PressKeyNatively(int virtualKey, unsigned modifiers = 0);
// Text in UTF-8. A character no key of the keyboard makes (such as one
// outside Windows-1252) is typed as xdotool types it: a spare key is given
// that character for the press.
void TypeTextNatively(std::string_view text);
// Lets the X server's events that are on their way arrive and be handled.
void Settle();
// Lets the program run until done() holds, for at most two seconds: on a
// busy machine the server's events may come later than Settle waits.
// Whether done() held.
bool SettleUntil(const std::function<bool()>& done);
// A left click through the X server at a point of the screen: the pointer
// moves there and the program sees it arrive, then the press and the
// release come together, as a quick click sends them.
void ClickScreenNatively(int x, int y);
// Wheel notches through the X server with the pointer at a point of the
// screen: up (away from the user) for a positive count, down for a
// negative one, each notch a press and release of the wheel's button.
void WheelScreenNatively(int x, int y, int notches);
// The same on the middle of the window, which must be shown where the
// server puts it (see FocusNatively).
void ClickNatively(HWND window);
// The same on a combo box's arrow, and on a row of its dropped list (false
// when the box shows no arrow, or the row is not in view): the pointer
// moves there and the program sees it come before the click.
bool ClickComboArrowNatively(HWND combo);
bool ClickDroppedComboRowNatively(HWND combo, int row);
// Wheel notches (as WheelScreenNatively) with the pointer on a combo box's
// arrow; false when the box shows no arrow.
bool WheelComboArrowNatively(HWND combo, int notches);
// Where on the screen a scroll bar's part is, the part named by the code
// it sends when pressed: SB_LINEUP the arrow before the thumb, SB_PAGEUP
// the trough before it, SB_THUMBTRACK the thumb, SB_PAGEDOWN and
// SB_LINEDOWN the trough and arrow after it (false when the part has no
// room or the bar is not shown); and a click on that part.
bool ScrollBarPartOnScreen(HWND bar, int code, int& x, int& y);
bool ClickScrollBarNatively(HWND bar, int code);
// The left button held down at a point of the screen for a while, the
// program running meanwhile, then let go.
void HoldScreenNatively(int x, int y, int milliseconds);
// The left button pressed at one point, the pointer moved to the other in
// a few steps, the button let go there.
void DragScreenNatively(int fromX, int fromY, int toX, int toY);
// The X server's keyboard focus follows the pointer from now on, as it does
// with no window manager: keys go to the top-level window under the pointer.
void FocusFollowsPointerNatively();
// While alive: once the toolkit's own modal dialog (print, page setup,
// file) is up, it gets the keyboard's focus as a window manager gives it,
// and act runs inside its loop, e.g. to press real keys in it. Made before
// the command that opens the dialog.
class WhenToolkitDialogShows {
 public:
  explicit WhenToolkitDialogShows(std::function<void()> act);
  ~WhenToolkitDialogShows();
  WhenToolkitDialogShows(const WhenToolkitDialogShows&) = delete;
  WhenToolkitDialogShows& operator=(const WhenToolkitDialogShows&) = delete;
  bool Ran() const { return ran_; }

 private:
  static int Poll(void* self);
  std::function<void()> act_;
  unsigned source_ = 0;
  int rounds_ = 0;
  bool ran_ = false;
};
// The print system offers its file printer alone, so that its dialog asks
// no print server.
void UseOnlyTheFilePrinter();
// Answers the print system's next print dialog as a user prints to a file:
// its file printer ("Print to File") chosen with Pdf (which must not exist
// yet, or the dialog asks first) as its PDF file, Pages typed into its
// range field with real keys (empty: all pages), then Print. Made before
// the command that opens the dialog.
void AnswerNextPrintDialogToFile(const std::string& pdf, const std::string& pages = {});
// Cancel in the printer's abort dialog, clicked through the X server: at
// once (false when no abort dialog is up), or once the next one shows. The
// program takes the click when it next looks at its input, as it prints.
bool ClickAbortDialogCancelNatively();
void CancelNextAbortDialogNatively();
// Clicks and selections as a user makes them (with notifications).
void Click(HWND control);
void ClickListItem(HWND list, int index, bool doubleClick = false);
void SelectComboItem(HWND combo, int index);
void Scroll(HWND bar, int code, int position = 0);
void MenuF1(HWND frame, int command);
void ChooseMenuItem(HWND frame, int command);
void RequestClose(HWND window);
void MoveMouse(HWND window);
// Keyboard state as GetKeyState reports it.
void SetKeyDown(int virtualKey, bool down);
// The items of a list box or of a combo box's list, in their order, read
// through the controls' own messages.
std::vector<std::string> ListBoxItems(HWND list);
std::vector<std::string> ComboBoxItems(HWND combo);

// The height in pixels the toolkit asks for the control, in its font and
// with what it shows now; a control lower than that cuts its text.
int NaturalHeight(HWND control);

// The text on the desktop's clipboard, as the system holds text
// (Windows-1252, CR LF); empty when it holds none.
std::string ClipboardText();
// Puts text (Windows-1252) on the desktop's clipboard byte for byte, line
// ends and control characters as given, as another program may.
void SetClipboardText(std::string_view cp1252);
// The same with text in UTF-8, which may hold what Windows-1252 does not.
void SetClipboardUtf8(std::string_view utf8);
// What an edit or a combo box's edit field shows, in UTF-8 as the toolkit
// holds it (its window text is what the program keeps of it).
std::string ShownTextUtf8(HWND control);

// While alive, every WinHelp call is recorded (and answered as done)
// instead of opening the help viewer; a HELP_COMMAND's macro is kept as
// its text.
struct HelpCall {
  unsigned Command;
  std::uintptr_t Data;  // 0 for HELP_COMMAND, whose text is in Macro
  std::string Macro = {};
  bool operator==(const HelpCall&) const = default;
};
class HelpRecorder {
 public:
  HelpRecorder();
  ~HelpRecorder();
  HelpRecorder(const HelpRecorder&) = delete;
  HelpRecorder& operator=(const HelpRecorder&) = delete;
  std::vector<HelpCall> Calls;
};

// A PNG of the window; false when it cannot be drawn.
bool RenderToPng(HWND window, const std::string& path);
// A PNG of the help viewer's window; false while it is closed.
bool RenderHelpViewerToPng(const std::string& path);
// A PNG of the whole screen, every window where the X server shows it.
bool RenderScreenToPng(const std::string& path);
// The help viewer as a user works it, through the X server: the pointer
// clicks the viewer's tab with this label, else the link of its page whose
// words read so (false when the viewer is closed or shows neither); clicks
// into the text field of the pane with this label ("Index", "Search"),
// which must be shown; asks the viewer to close as its close box does.
bool ClickHelpViewerNatively(std::string_view label);
bool ClickHelpViewerFieldNatively(std::string_view pane);
bool CloseHelpViewerNatively();
// The height in pixels of the text field of the viewer's pane with this
// label, and the height the toolkit's theme asks for it in its font and
// with its text; both 0 while the viewer is closed or has no such field.
struct HelpViewerFieldHeight {
  int Given = 0;
  int Natural = 0;
};
HelpViewerFieldHeight HelpViewerField(std::string_view pane);
// Where tests put their PNGs (created on first use).
std::string OutputDir();

struct RecordedBox {
  HWND Owner;
  std::string Text;
  std::string Caption;
  unsigned Flags;
};

// Outside a script every modal dialog of the layer, and the toolkit's
// message box when no hook of the test answers it, is unexpected: it fails
// the running test and is cancelled. The test main installs this.
void FailUnexpectedModals();

// The script for one test: expectations are met in order, whatever their
// kind. Destroying the script checks that all were met.
class ModalScript {
 public:
  ModalScript();
  ~ModalScript();
  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;

  // The next modal dialog, whose caption must be caption (empty: any), is
  // handed to act inside its modal loop; act ends it (e.g. Click(GetDlgItem(d, IDOK))).
  ModalScript& OnDialog(std::string caption, std::function<void(HWND dialog)> act);
  // The next message box, whose text must contain textPart, is answered.
  ModalScript& OnMessageBox(std::string textPart, int answer);
  // The next toolkit-native dialog of this kind is answered by act.
  ModalScript& OnNative(std::string kind, std::function<int(platform::internal::NativeDialogRequest&)> act);

  const std::vector<RecordedBox>& Boxes() const { return boxes_; }
  const std::vector<unsigned>& Beeps() const { return beeps_; }
  bool AllMet() const;

 private:
  struct Expectation;
  std::vector<Expectation>* expectations_;
  std::size_t next_ = 0;
  std::vector<RecordedBox> boxes_;
  std::vector<unsigned> beeps_;

  Expectation* Take(int kind, const std::string& what);
};

// The toolkit's own message box, for tests of the box itself: while one is
// alive, MessageBox shows the real box (the test's other boxes must be
// scripted before it, or come after it ends), and act runs inside the
// box's modal loop once it is shown and has the focus. Act ends the box,
// with real keys (PressKeyNatively) or ShownBoxPress; a box act leaves
// open is cancelled and fails the test.
struct ShownBox {
  std::string Caption;
  std::string Text;                  // its lines joined by blanks
  std::string Icon;                  // "error", "question", "warning", "information"; empty for none
  std::vector<std::string> Buttons;  // their labels in order, "&" before the letter
  std::string Focused;               // the label of the button with the focus
  bool IconShown = false;            // the icon's picture is drawn
};
class RealMessageBoxes {
 public:
  explicit RealMessageBoxes(std::function<void(const ShownBox&)> act);
  ~RealMessageBoxes();
  RealMessageBoxes(const RealMessageBoxes&) = delete;
  RealMessageBoxes& operator=(const RealMessageBoxes&) = delete;
};
// A PNG of the box now shown; false when none is.
bool RenderShownBoxToPng(const std::string& path);
// Presses the shown box's button with this label as a click does.
void ShownBoxPress(const std::string& label);

}  // namespace platform::testing
