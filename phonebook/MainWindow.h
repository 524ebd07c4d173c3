// The program's main window: dialog 12001 on the file-window base, holding
// one open phone book. It shows the book in one of six views, chosen in its
// "Type of data" combo box, with the records of the chosen kind in its list
// and the selected one's details in "Selected Data"; its buttons and menu
// commands add, edit, delete and print. The handlers live in files named
// for what they do: MainWindow.cpp (construction, set-up, the hooks),
// MainControls.cpp (the controls' shortcut keys), HelpContexts.cpp (help,
// version, filter, association), DataViews.cpp (the views),
// RecordCommands.cpp (Add, Edit, Delete, New, Select all, Date Format),
// EnvelopeCommands.cpp (Print, Envelope options), BookPrintCommand.cpp
// (Print Book) and BitmapCommands.cpp (the envelope bitmap).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "MainControls.h"
#include "appframe/FileWindow.h"
#include "phonebook/ViewTexts.h"  // TViewKind
#include "platform/Static.h"
#include "records/PhoneFile.h"

// Dialog and control ids of the main window: do not renumber.
inline constexpr int kMainWindowDialog = 12001;
inline constexpr int idTypeCombo = 13006;
inline constexpr int idItemList = 13004;
inline constexpr int idSelectedData = 13005;
inline constexpr int idListLabel = 13007;
inline constexpr int idAddButton = 153;
inline constexpr int idEditButton = 168;
inline constexpr int idDeleteButton = 154;
inline constexpr int idPrintButton = 164;
inline constexpr int idHelpButton = 998;

// Menu commands of the main window itself.
inline constexpr int cmSelectAll = 8000;
inline constexpr int cmPrintBook = 8001;
inline constexpr int cmBitmapFileCommand = 8002;
inline constexpr int cmClearBitmapFileCommand = 8003;
inline constexpr int cmDateFormat = 8004;
inline constexpr int cmEditBitmapFile = 8005;
inline constexpr int cmEnvelopeOptions = 8006;

class TDialvexMain : public TFileWindow {
 public:
  // parent is nullptr for the main window; name is not used: the window is
  // always dialog 12001.
  TDialvexMain(platform::TWindowsObject* parent, const std::string& name);
  ~TDialvexMain() override;

  std::string GetClassName() override;
  // Kinds in the combo box, People selected, "Selected Data" one blank, the
  // bitmap file in the Options menu, the command-line file opened, the
  // data-file association written.
  void SetupWindow() override;

  // Hooks of the file window.
  void HelpOnCommand(std::uint32_t command, std::uint32_t& context) override;
  // The base's menu items and title, then Print Book and the four buttons:
  // enabled exactly while a book is open.
  void UpdateCaption() override;
  std::string GetVersion() override;
  std::unique_ptr<TDataFile> CreateDataFile() override;
  void NewFile() override;
  void LoadFile() override;
  std::uint16_t GetFilterId() override;
  // Only a phone book is taken as the root of a data file.
  std::unique_ptr<TDataFile> ReadDataFile(platform::TStream& s) override;

  // The open book, nullptr when none is open.
  TPhoneFile* PhoneFile() const;
  // The current view kind.
  TViewKind ViewKind() const;
  // Writes the association of the data-file extension into the system
  // profile when it is missing or already names this program.
  void RegisterFileType();

  // Handlers bound to messages, child ids and commands.
  void WMCommand(platform::TMessage& message) override;
  void IdHelp(platform::TMessage& message);
  void IdEdit(platform::TMessage& message);
  void IdAdd(platform::TMessage& message);
  void IdDelete(platform::TMessage& message);
  void IdPrint(platform::TMessage& message);
  void CMFileNew(platform::TMessage& message);
  void CMSelectAll(platform::TMessage& message);
  void CMDateFormat(platform::TMessage& message);
  void CMPrintBook(platform::TMessage& message);
  void CMBitmapFile(platform::TMessage& message);
  void CMClearBitmapFile(platform::TMessage& message);
  void CMEditBitmapFile(platform::TMessage& message);
  void CMEnvelopeOptions(platform::TMessage& message);

  // Operations behind the handlers.
  void AddZipCode();
  void AddAddress();
  void AddPerson();
  void AddMarriage();
  void FillList();
  void ShowSelectedData();
  // The remembered position of People to ZipCodes; nullptr for the others.
  std::int16_t* RememberedPosition(int kind);
  // The current view's list and its remembered position; the list is
  // nullptr without a book and for the calendars.
  TDataList* ViewedList(std::int16_t*& remembered);
  // Runs the "Add New" dialog of a new record of the kind; the list takes
  // it on OK.
  void AddRecord(int kind, std::unique_ptr<TDataObject> record);
  // After a record command that changed the data (confirmed, or inside a
  // cancelled dialog): the lists whose order follows other records are put
  // back in order and the book is marked modified.
  void DataChanged();
  void PrintPersonEnvelope();
  void PrintMarriageEnvelope();
  void PrintAddressEnvelope();
  void PrintBirthdays();
  void PrintAnniversaries();

  TMainComboBox* TypeCombo;
  TMainListBox* ItemList;
  TMainEdit* SelectedData;
  platform::TStatic* ListLabel;
  TMainButton* EditButton;
  TMainButton* PrintButton;
  TMainButton* AddButton;
  TMainButton* DeleteButton;
  // Remembered list positions per kind; -1 or beyond the list: none.
  std::int16_t SelPerson = 0;
  std::int16_t SelAddress = 0;
  std::int16_t SelZip = 0;
  std::int16_t SelMarriage = 0;
  std::uint16_t FilterId;
  // Ctrl and Shift as the last key in one of the window's controls found
  // them (MainControls.cpp).
  bool CtrlDown = false;
  bool ShiftDown = false;
};
