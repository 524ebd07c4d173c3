// Help in place of WinHelp: the toolkit's HTML help viewer over the
// program's help book. A help file name such as "DIALVEX.HLP" names the
// book by its base name: DIALVEX.htb (a zip), or DIALVEX/DIALVEX.hhp or
// DIALVEX.hhp (any case), looked for in the help directory.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Handles.h"
#include "platform/WindowApi.h"

namespace platform {

inline constexpr unsigned HELP_CONTEXT = 0x0001;  // data: the context number
inline constexpr unsigned HELP_QUIT = 0x0002;
inline constexpr unsigned HELP_INDEX = 0x0003;    // the contents
inline constexpr unsigned HELP_CONTENTS = 0x0003;
inline constexpr unsigned HELP_HELPONHELP = 0x0004;
inline constexpr unsigned HELP_COMMAND = 0x0102;  // data: a macro, "search()" opens the search pane

// HELP_CONTEXT opens the topic whose contents entry carries the number as
// its ID (the contents when no topic has it, and the call gives false).
// HELP_COMMAND's data is a pointer to the NUL-terminated macro.
bool WinHelp(HWND window, std::string_view helpFile, unsigned command, std::uintptr_t data);

// Where help books are looked for, in this order: the directory set here,
// $DIALVEX_HELP_DIR, the help file name's own directory, the program's
// directory, its "help" folder, and ../share/dialvex beside it (the
// installed program's book).
void SetHelpDirectory(std::string directory);
// The book a help file name finds; empty when none.
std::string FindHelpBook(std::string_view helpFile);

// Tests replace the viewer to see every call; nullptr: the real viewer.
using WinHelpFunction = std::function<bool(HWND, std::string_view, unsigned, std::uintptr_t)>;
extern WinHelpFunction WinHelpProc;

// What the real viewer shows now (the page's file name), empty when it is
// closed. For tests.
std::string HelpViewerPage();
// The text of the page shown, as the reader sees it (UTF-8).
std::string HelpViewerText();
// The keywords of the book's index, in the viewer's order.
std::vector<std::string> HelpViewerIndex();
// The viewer's full-text search for a word, as its Search pane runs it:
// true when a page of the book holds it (the first such page is shown).
bool HelpViewerSearch(std::string_view word);
// The viewer's navigation pane shown ("Contents", "Index", "Search").
std::string HelpViewerPane();
// Whether the viewer's window is on the screen (not closed by the user),
// and where: on the screen, as GetWindowRect gives a top-level window's.
bool HelpViewerShown();
TRect HelpViewerRect();

}  // namespace platform
