/*
 * Main window of a program that edits one data file at a time. Menu commands arrive in WMCommand,
 * which either runs them through the bound handlers or, in help mode, shows their help instead.
 * DataFile and FileName hold the current book and its name; each path that replaces the book from
 * a command first goes through SaveQuestionAllows, and UpdateCaption then brings the title and
 * menu into line. Loading and saving report stream errors to the user through CheckStream.
 */
#include "appframe/FileWindow.h"

#include "appframe/AboutDialog.h"
#include "appframe/FileApp.h"
#include "appframe/FileNameDialogs.h"
#include "appframe/HelpDialog.h"
#include "appframe/WaitCursor.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ResText.h"
#include "foundation/Settings.h"
#include "foundation/StreamCheck.h"
#include "platform/ApplicationName.h"
#include "platform/BufStream.h"
#include "platform/Help.h"
#include "platform/Keyboard.h"
#include "platform/MemoryStream.h"
#include "platform/Menu.h"
#include "platform/Styles.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowApi.h"

using platform::TMessage;

namespace {

constexpr std::uint16_t sNoName = 16;       // noname.dat
constexpr std::uint16_t sSaveChanges = 19;  // File "%s" has changed.  Save file?
constexpr std::uint16_t sOpenTitle = 256;   // Open %s File
constexpr std::uint16_t sSaveTitle = 257;   // Save %s File

constexpr std::uint32_t kExitHelp = 16000;
constexpr std::uint32_t kPrintSetupHelp = 16002;
constexpr std::uint32_t kUnmappedHelp = 9999;

std::string TitleWithAppName(std::uint16_t format) {
  char title[256];
  FormatRes(format, title, platform::ApplicationName());
  return title;
}

}  // namespace

TFileWindow::TFileWindow(platform::TWindowsObject* parent, platform::ResourceId name)
    : TDlgWindow(parent, std::move(name)) {
  // The shared printer object is made with the window and released in its destructor; CMPrintSetup
  // checks for null because ClearAppGlobals can release it too.
  Printer = std::make_unique<platform::TPrinter>();
  Bind(platform::WindowMessage(platform::WM_KEYDOWN), &TFileWindow::WMKeyDown);
  Bind(platform::WindowMessage(platform::WM_ENTERIDLE), &TFileWindow::WMEnterIdle);
  Bind(platform::WindowMessage(wm_HelpRequest), &TFileWindow::WMHelpRequest);
  Bind(platform::CommandId(cmFileNew), &TFileWindow::CMFileNew);
  Bind(platform::CommandId(cmFileOpen), &TFileWindow::CMFileOpen);
  Bind(platform::CommandId(cmFileSave), &TFileWindow::CMFileSave);
  Bind(platform::CommandId(cmFileSaveAs), &TFileWindow::CMFileSaveAs);
  Bind(platform::CommandId(cmPrintSetup), &TFileWindow::CMPrintSetup);
  Bind(platform::CommandId(cmAbout), &TFileWindow::CMAbout);
  Bind(platform::CommandId(cmHelpContents), &TFileWindow::CMHelpContents);
  Bind(platform::CommandId(cmHelpOverview), &TFileWindow::CMHelpOverview);
  Bind(platform::CommandId(cmHelpSearch), &TFileWindow::CMHelpSearch);
  Bind(platform::CommandId(cmHelpWarranty), &TFileWindow::CMHelpWarranty);
  Bind(platform::CommandId(cmHelpLicense), &TFileWindow::CMHelpLicense);
  Bind(platform::CommandId(cmHelpProductInfo), &TFileWindow::CMHelpProductInfo);
}

TFileWindow::~TFileWindow() {
  DataFile.reset();
  Printer.reset();
  // Tells the help program that this window needs it no longer.
  ShowHelp(platform::HELP_QUIT, 0);
}

void TFileWindow::GetWindowClass(platform::TWindowClass& windowClass) {
  TDlgWindow::GetWindowClass(windowClass);
  windowClass.IconId = kProgramIcon;
  // Takes the Close command away from the window's system menu and frame.
  windowClass.Style |= platform::CS_NOCLOSE;
}

void TFileWindow::SetupWindow() {
  TDlgWindow::SetupWindow();
  // Needs the window and its menu to exist, so it follows the base setup.
  UpdateCaption();
}

// The base is asked first, so the save question comes up only if nothing else prevents closing.
bool TFileWindow::CanClose() { return TDlgWindow::CanClose() && SaveQuestionAllows(); }

// Returns true when the current book may be dropped: there is none, it is unchanged, the user
// answered No, or a save succeeded. Any answer other than Yes or No stops the action that asked.
bool TFileWindow::SaveQuestionAllows() {
  if (!DataFile || !DataFile->Modified()) return true;
  platform::MessageBeep(platform::MB_ICONQUESTION);
  char question[1024];
  FormatRes(sSaveChanges, question, FileName);
  const int answer = AppMessageBox(HWindow(), question, platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION);
  if (answer == platform::IDNO) return true;
  if (answer != platform::IDYES) return false;
  // Through the table, so that a descendant's own Save runs.
  TMessage save{HWindow(), platform::WM_COMMAND, static_cast<platform::WPARAM>(cmFileSave), 0, 0};
  DispatchNumber(platform::CommandId(cmFileSave), save);
  // A save that failed, or a Save As that was cancelled, leaves the book
  // modified: the action must not go on and lose the changes.
  return DataFile && !DataFile->Modified();
}

void TFileWindow::OpenFile(std::string_view name) {
  BeginWait();
  bool goOn = true;
  if (DataFile && DataFile->Modified()) {
    // The wait cursor is taken off while the question is on screen and put back afterwards, which
    // keeps the calls paired with the EndWait at the end.
    EndWait();
    goOn = SaveQuestionAllows();
    BeginWait();
  }
  if (goOn) {
    FileName = std::string(name);
    // LoadFile reads from FileName, so the name is set first, and the caption follows last because
    // a failed read can clear the name.
    LoadFile();
    UpdateCaption();
  }
  EndWait();
}

// context comes in holding the number to use for a command not known here. From WMCommand that is
// kUnmappedHelp, so Exit shows 16000, Print Setup 16002 and others 9999.
void TFileWindow::HelpOnCommand(std::uint32_t command, std::uint32_t& context) {
  HelpMode = false;
  if (command == cmExit) context = kExitHelp;
  else if (command == cmPrintSetup) context = kPrintSetupHelp;
  ShowHelp(platform::HELP_CONTEXT, context);
}

void TFileWindow::UpdateCaption() {
  const platform::HMENU menu = platform::GetMenu(HWindow());
  // Without a book the save and edit items are grayed. A shortcut can still send Save, which is
  // why CMFileSave tests DataFile itself.
  const std::uint32_t state = DataFile ? platform::MF_ENABLED : platform::MF_GRAYED;
  for (int id : {cmFileSave, cmFileSaveAs, cmEditCut, cmEditCopy, cmEditPaste, cmEditDelete, cmEditClear})
    platform::EnableMenuItem(menu, static_cast<unsigned>(id), platform::MF_BYCOMMAND | state);
  const std::string& app = platform::ApplicationName();
  SetCaption(FileName.empty() ? app : app + " - " + FileName);
}

void TFileWindow::NewFile() {
  // The old book is destroyed before the new one is created, so the two never exist side by side.
  DataFile.reset();
  DataFile = CreateDataFile();
}

std::unique_ptr<TDataFile> TFileWindow::ReadDataFile(platform::TStream& s) { return s.GetAs<TDataFile>(); }

void TFileWindow::LoadFile() {
  BeginWait();
  // The old book goes before the file is opened: a load that fails leaves the window with no book,
  // not with the former one under a new name.
  DataFile.reset();
  {
    platform::TBufStream s(FileName, platform::stOpenRead, kDataFileBuffer);
    if (CheckStream(HWindow(), s, FileName)) {
      std::unique_ptr<TDataFile> book = ReadDataFile(s);
      // A file whose root is nil holds no book either.
      if (!book && s.Status() == platform::stOk) s.Error(platform::stGetError, 0);
      // The second check covers errors met while reading as well as the missing root set above.
      // The book is taken over only if it passes; otherwise it is destroyed with the local
      // pointer.
      if (CheckStream(HWindow(), s, FileName)) DataFile = std::move(book);
      else FileName.clear();
    }
  }
  EndWait();
}

// Writes the book to a separate replacement file and puts that over the target only when the
// stream shows no error, so a write that fails midway leaves the old file in place. Returns true
// only if the replacing succeeded too.
bool TFileWindow::SaveFile() {
  if (!DataFile) return false;
  BeginWait();
  // Storing the book clears its modified mark while the outcome is still open. The earlier state
  // is kept to be restored on failure; otherwise SaveQuestionAllows would later let the unsaved
  // changes go.
  const bool wasModified = DataFile->Modified();
  // Through a symbolic link the book is saved where the link points.
  const std::string target = platform::FinalFileName(FileName);
  const std::string saveName = platform::ReplacementFileName(target);
  bool saved = false;
  if (const int refused = platform::ReplacementRefusal(target)) {
    // Refused before anything is made beside it, as the open of the file
    // itself would have been.
    platform::TMemoryStream unopened;
    // The refusal is put into a stream that serves only to carry the error, so that CheckStream
    // reports it the same way as a failed write.
    unopened.Error(platform::stInitError, static_cast<std::int16_t>(refused));
    CheckStream(HWindow(), unopened, FileName);
  } else {
    // What saves cut off in earlier runs left beside the book goes first.
    platform::RemoveStaleReplacements(target);
    platform::TBufStream s(saveName, platform::stCreate, kDataFileBuffer);
    if (CheckStream(HWindow(), s, FileName)) {
      s.Put(DataFile.get());
      // Buffered bytes must be written out before the status is read, or a late write error, such
      // as a full disk, would go unseen until after the replacement.
      s.Sync();
      if (s.Status() == platform::stOk) {
        const int failure = platform::ReplaceFile(saveName, target);
        // A failed replacement is turned into a stream error, so the check below both tells the
        // user and makes saved false.
        if (failure != 0) s.Error(platform::stError, static_cast<std::int16_t>(failure));
      }
      saved = CheckStream(HWindow(), s, FileName);
    }
  }
  if (!saved) {
    // The stream's block has ended by now, so a partly written replacement is already closed when
    // it is removed.
    platform::RemoveFile(saveName);
    DataFile->SetModified(wasModified);
  }
  EndWait();
  return saved;
}

void TFileWindow::WMCommand(TMessage& message) {
  // Enter and Escape in a control reach a dialog-style window as OK and
  // Cancel, which would end it, and the program, as they end a dialog:
  // Cancel without the save question. Here Escape does what it does on the
  // window itself, and Enter nothing.
  const auto id = static_cast<std::uint16_t>(message.WParam);
  if (id == platform::IDOK || id == platform::IDCANCEL) {
    if (id == platform::IDCANCEL) {
      HelpMode = false;
      EndWait();
    }
    return;
  }
  // In help mode the chosen command is explained, not run. The mode lasts for one command: it is
  // cleared below whichever branch was taken.
  if (HelpMode) {
    std::uint32_t context = kUnmappedHelp;
    HelpOnCommand(static_cast<std::uint16_t>(message.WParam), context);
  } else {
    TDlgWindow::WMCommand(message);
  }
  HelpMode = false;
}

void TFileWindow::WMKeyDown(TMessage& message) {
  switch (static_cast<int>(message.WParam)) {
    case platform::VK_F1:
      // The mode is set before default handling, so a command that follows from this key already
      // finds it on.
      HelpMode = true;
      DefWndProc(message);
      break;
    case platform::VK_ESCAPE:
      HelpMode = false;
      EndWait();
      break;
    case platform::VK_RETURN:
      // The Return that WMEnterIdle posts: an open menu chooses its item.
      DefWndProc(message);
      break;
    default:
      break;
  }
}

void TFileWindow::WMEnterIdle(TMessage& message) {
  // A negative key state means F1 is held down. Only idling inside a menu counts, not idling in a
  // dialog.
  if (message.WParam != platform::MSGF_MENU || platform::GetKeyState(platform::VK_F1) >= 0) return;
  HelpMode = true;
  // The posted Return makes the open menu choose its highlighted item; the resulting command
  // reaches WMCommand with HelpMode on and shows that item's help.
  platform::PostMessage(HWindow(), platform::WM_KEYDOWN, platform::VK_RETURN, 0);
}

void TFileWindow::WMHelpRequest(TMessage& message) {
  // LParam carries the help context that PostHelpRequestOnF1 posted from the control.
  ShowHelp(platform::HELP_CONTEXT, static_cast<std::uint32_t>(message.LParam));
}

void TFileWindow::CMFileNew(TMessage&) {
  if (!SaveQuestionAllows()) return;
  NewFile();
  // The placeholder name marks a book that has never been saved: CMFileSave compares against it
  // and goes to Save As.
  FileName = std::string(LoadResStr(sNoName).view());
  UpdateCaption();
}

void TFileWindow::CMFileOpen(TMessage&) {
  if (!SaveQuestionAllows()) return;
  // The choice goes into a local name, so cancelling leaves the open book and its name alone.
  std::string name;
  if (!ChooseFileToOpen(HWindow(), name, GetFilterId(), TitleWithAppName(sOpenTitle))) return;
  FileName = name;
  LoadFile();
  UpdateCaption();
}

void TFileWindow::CMFileSave(TMessage& message) {
  // A shortcut posts Save even while no book is open: there is nothing to
  // write, and writing nothing over a file would destroy it.
  if (!DataFile) return;
  if (FileName.empty() || FileName == LoadResStr(sNoName).view()) {
    // Sent through the table, so that a descendant's own Save As runs.
    DispatchNumber(platform::CommandId(cmFileSaveAs), message);
    return;
  }
  SaveFile();
}

void TFileWindow::CMFileSaveAs(TMessage&) {
  if (!DataFile) return;
  std::string name = FileName;
  if (!ChooseFileToSave(HWindow(), name, GetFilterId(), TitleWithAppName(sSaveTitle))) return;
  // SaveFile writes to FileName, so the new name must be in place before the call.
  FileName = name;
  SaveFile();
  UpdateCaption();
}

void TFileWindow::CMPrintSetup(TMessage&) {
  if (Printer) Printer->Setup(HWindow());
}

void TFileWindow::CMAbout(TMessage&) { ShowAbout(this, GetVersion()); }

void TFileWindow::CMHelpContents(TMessage&) { ShowHelp(platform::HELP_INDEX, 0); }

// The command's id serves as its help context number too, as in the other help commands below.
void TFileWindow::CMHelpOverview(TMessage&) { ShowHelp(platform::HELP_CONTEXT, cmHelpOverview); }

void TFileWindow::CMHelpSearch(TMessage&) {
  ShowHelp(platform::HELP_INDEX, 0);
  // The macro text is passed on as a plain integer holding its address; being static, it stays
  // valid after this handler returns.
  static const char kSearch[] = "search()";
  ShowHelp(platform::HELP_COMMAND, reinterpret_cast<std::uintptr_t>(kSearch));
}

void TFileWindow::CMHelpWarranty(TMessage&) { ShowHelp(platform::HELP_CONTEXT, cmHelpWarranty); }

void TFileWindow::CMHelpLicense(TMessage&) { ShowHelp(platform::HELP_CONTEXT, cmHelpLicense); }

void TFileWindow::CMHelpProductInfo(TMessage&) { ShowHelp(platform::HELP_CONTEXT, cmHelpProductInfo); }

// What data means depends on command: a context number, the address of a macro text, or 0 where
// nothing is needed.
void TFileWindow::ShowHelp(unsigned command, std::uintptr_t data) {
  platform::WinHelp(HWindow(), HelpFileName(), command, data);
}
