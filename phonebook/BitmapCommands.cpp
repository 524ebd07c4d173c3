// The envelope bitmap's commands of the Options menu: choose, clear, and
// hand the file to the bitmap editor.
#include <sstream>
#include <vector>

#include "MainWindow.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ResText.h"
#include "foundation/Settings.h"
#include "platform/Menu.h"
#include "platform/Program.h"
#include "printing/BitmapFileMenu.h"

using platform::TMessage;

namespace {

constexpr std::uint16_t sBitmapEditorKey = 840;     // BitmapEditor
constexpr std::uint16_t sEditorCannotStart = 841;   // The bitmap editor "%s" cannot be started.
constexpr const char* kDefaultEditor = "xdg-open";  // the desktop's program for the file's type

}  // namespace

void TDialvexMain::CMBitmapFile(TMessage&) {
  ChooseBitmapFile(HWindow(), platform::GetMenu(HWindow()), cmBitmapFileCommand, cmClearBitmapFileCommand);
}

void TDialvexMain::CMClearBitmapFile(TMessage&) {
  ClearBitmapFile(platform::GetMenu(HWindow()), cmBitmapFileCommand, cmClearBitmapFileCommand);
}

void TDialvexMain::CMEditBitmapFile(TMessage&) {
  const std::string editor = ReadIniText(sOptions, sBitmapEditorKey, kDefaultEditor);
  // The setting's words are the program and its own arguments; the bitmap
  // file follows as one argument, blanks and all, so no shell ever reads it.
  std::istringstream words(editor);
  std::string program;
  words >> program;
  std::vector<std::string> arguments;
  for (std::string word; words >> word;) arguments.push_back(word);
  const std::string file = BitmapFileSetting();
  if (!file.empty()) arguments.push_back(file);
  if (program.empty() || !platform::StartProgram(program, arguments)) {
    char message[1024];
    FormatRes(sEditorCannotStart, message, editor);
    ErrorBox(HWindow(), message);
  }
  WriteIniPChar(sOptions, sBitmapEditorKey, editor.c_str());
}
