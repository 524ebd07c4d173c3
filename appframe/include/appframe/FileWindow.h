// The base of the program's main window: a dialog-style top-level window
// that holds at most one open data file and carries all that does not
// depend on the file's contents: New, Open, Save and Save As with the
// question whether to save changes, the window title and the File menu's
// states, help mode (F1, also held on a highlighted menu item), the Help
// menu, About and Print Setup. A descendant supplies the hooks: the data
// file's kind, what follows New and Open, help contexts of its commands,
// the version text and the file-dialog filter.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "appframe/DataFile.h"
#include "platform/Dialog.h"
#include "platform/Stream.h"

// Command ids of the File and Help menus.
inline constexpr int cmFileNew = 24329;
inline constexpr int cmFileOpen = 24330;
inline constexpr int cmFileSave = 24333;
inline constexpr int cmFileSaveAs = 24334;
inline constexpr int cmEditCut = 24320;
inline constexpr int cmEditCopy = 24321;
inline constexpr int cmEditPaste = 24322;
inline constexpr int cmEditDelete = 24323;
inline constexpr int cmEditClear = 24338;
inline constexpr int cmExit = 24340;
inline constexpr int cmPrintSetup = 10001;
inline constexpr int cmAbout = 9993;
inline constexpr int cmHelpContents = 9999;
inline constexpr int cmHelpOverview = 9998;
inline constexpr int cmHelpSearch = 9992;
inline constexpr int cmHelpWarranty = 9996;
inline constexpr int cmHelpLicense = 9997;
inline constexpr int cmHelpProductInfo = 9995;

// The icon of the program's main window class.
inline constexpr int kProgramIcon = 600;

// The file stream's buffer for reading and writing a data file.
inline constexpr std::size_t kDataFileBuffer = 4096;

class TFileWindow : public platform::TDlgWindow {
 public:
  // No file name, no data file, help mode off; the global Printer is made.
  TFileWindow(platform::TWindowsObject* parent, platform::ResourceId name);
  // The data file and Printer are disposed and the help viewer told that
  // this program needs it no more.
  ~TFileWindow() override;

  // Class icon 600; the window manager's Close is disabled (CS_NOCLOSE).
  void GetWindowClass(platform::TWindowClass& windowClass) override;
  // The controls bound, then UpdateCaption.
  void SetupWindow() override;
  // Every child agrees, then the save question; Cancel (or a save that did
  // not happen after Yes) keeps the window open.
  bool CanClose() override;

  // Opens the named data file as Open does, without the file dialog.
  void OpenFile(std::string_view name);

  // Hooks, in the order the descendant supplies them.
  // Shows the help topic of a command: Exit 16000, Print Setup 16002,
  // every other command the context it was given. Ends help mode.
  virtual void HelpOnCommand(std::uint32_t command, std::uint32_t& context);
  // Save, Save As and the edit items enabled only with a data file; the
  // title the application's name, " - " and the file name when it has one.
  virtual void UpdateCaption();
  virtual std::string GetVersion() = 0;
  virtual std::unique_ptr<TDataFile> CreateDataFile() = 0;
  // Disposes the data file and makes a new empty one.
  virtual void NewFile();
  // Disposes the data file and reads the one named FileName; on failure
  // there is none (and, when reading failed, no name either).
  virtual void LoadFile();
  // Writes the data file under FileName without ever damaging the file
  // there: the whole book goes to a new file beside it, which replaces the
  // old one only once it is on the disk. True when it was saved; otherwise
  // the error was shown, the old file is untouched and the book stays
  // modified.
  virtual bool SaveFile();
  virtual std::uint16_t GetFilterId() = 0;
  // The stored root object of a data file; a stream that held another
  // kind of object fails (stGetError) and gives nothing. The base takes
  // any data file; a descendant narrows it to its own kind.
  virtual std::unique_ptr<TDataFile> ReadDataFile(platform::TStream& s);

  // Handlers.
  void WMCommand(platform::TMessage& message) override;
  void WMKeyDown(platform::TMessage& message);
  void WMEnterIdle(platform::TMessage& message);
  void WMHelpRequest(platform::TMessage& message);
  void CMFileNew(platform::TMessage& message);
  void CMFileOpen(platform::TMessage& message);
  void CMFileSave(platform::TMessage& message);
  void CMFileSaveAs(platform::TMessage& message);
  void CMPrintSetup(platform::TMessage& message);
  void CMAbout(platform::TMessage& message);
  void CMHelpContents(platform::TMessage& message);
  void CMHelpOverview(platform::TMessage& message);
  void CMHelpSearch(platform::TMessage& message);
  void CMHelpWarranty(platform::TMessage& message);
  void CMHelpLicense(platform::TMessage& message);
  void CMHelpProductInfo(platform::TMessage& message);

  // The data file's name as the user chose or typed it; empty for none.
  std::string FileName;
  // The open data file, owned here; nullptr when none is open.
  std::unique_ptr<TDataFile> DataFile;
  // From F1 until the next command, which then shows its help instead.
  bool HelpMode = false;

 private:
  // The save question of New, Open, the command-line open and closing.
  // True when the caller may go on: No, or Yes and the book was saved.
  bool SaveQuestionAllows();
  void ShowHelp(unsigned command, std::uintptr_t data);
};
