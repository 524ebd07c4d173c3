/*
 * Builds the main window and keeps its controls in step with the open book. SetupWindow fills the
 * kind combo box before it opens a file named on the command line, because filling the list
 * depends on the chosen kind. NewFile and LoadFile let the base change the book and then call
 * FillList; UpdateCaption switches commands with the book's presence, and WMCommand answers
 * selection changes in the combo box and the list.
 */
#include "MainWindow.h"

#include "foundation/ResText.h"
#include "platform/CommandLine.h"
#include "platform/ControlMessages.h"
#include "platform/Menu.h"
#include "platform/WindowApi.h"
#include "printing/BitmapFileMenu.h"
#include "records/Person.h"

using platform::TMessage;

namespace {

// The list names, then Birthdays and Anniversaries: six in a row.
constexpr std::uint16_t sKindNames = kPeopleNameId;
constexpr int kKindCount = 6;
constexpr std::uint16_t sFileFilter = 16386;  // Dialvex (*.VDB),*.VDB,,,

constexpr int kTypeComboText = 15;
constexpr int kSelectedDataText = 16384;
constexpr int kListLabelText = 30;

constexpr std::uint32_t kTypeComboHelp = 20042;
constexpr std::uint32_t kItemListHelp = 20038;
constexpr std::uint32_t kSelectedDataHelp = 20040;

}  // namespace

TDialvexMain::TDialvexMain(platform::TWindowsObject* parent, const std::string&)
    : TFileWindow(parent, kMainWindowDialog),
      TypeCombo(MakeChild<TMainComboBox>(idTypeCombo, kTypeComboText, kTypeComboHelp)),
      ItemList(MakeChild<TMainListBox>(idItemList, kItemListHelp)),
      SelectedData(MakeChild<TMainEdit>(idSelectedData, kSelectedDataText, kSelectedDataHelp)),
      ListLabel(MakeChild<platform::TStatic>(idListLabel, kListLabelText)),
      EditButton(MakeChild<TMainButton>(idEditButton)),
      PrintButton(MakeChild<TMainButton>(idPrintButton)),
      AddButton(MakeChild<TMainButton>(idAddButton)),
      DeleteButton(MakeChild<TMainButton>(idDeleteButton)),
      FilterId(sFileFilter) {
  // A shortcut posted by a control arrives through the same bindings as the menu: Ctrl+P posts
  // 8001 and ends in CMPrintBook. Selection changes are not bound here; WMCommand picks them out
  // by their notification code.
  Bind(platform::ChildId(idHelpButton), &TDialvexMain::IdHelp);
  Bind(platform::ChildId(idEditButton), &TDialvexMain::IdEdit);
  Bind(platform::ChildId(idPrintButton), &TDialvexMain::IdPrint);
  Bind(platform::ChildId(idAddButton), &TDialvexMain::IdAdd);
  Bind(platform::ChildId(idDeleteButton), &TDialvexMain::IdDelete);
  Bind(platform::CommandId(cmFileNew), &TDialvexMain::CMFileNew);
  Bind(platform::CommandId(cmSelectAll), &TDialvexMain::CMSelectAll);
  Bind(platform::CommandId(cmPrintBook), &TDialvexMain::CMPrintBook);
  Bind(platform::CommandId(cmBitmapFileCommand), &TDialvexMain::CMBitmapFile);
  Bind(platform::CommandId(cmClearBitmapFileCommand), &TDialvexMain::CMClearBitmapFile);
  Bind(platform::CommandId(cmDateFormat), &TDialvexMain::CMDateFormat);
  Bind(platform::CommandId(cmEditBitmapFile), &TDialvexMain::CMEditBitmapFile);
  Bind(platform::CommandId(cmEnvelopeOptions), &TDialvexMain::CMEnvelopeOptions);
}

TDialvexMain::~TDialvexMain() = default;

std::string TDialvexMain::GetClassName() { return "TDialvexMain"; }

void TDialvexMain::SetupWindow() {
  TFileWindow::SetupWindow();
  // A name's place in the combo box is its view kind, since ViewKind casts the selection index
  // straight to TViewKind. The six consecutive string ids must therefore stay in the order of that
  // enum.
  for (int i = 0; i < kKindCount; ++i) {
    char name[256];
    LoadResText(static_cast<std::uint16_t>(sKindNames + i), name);
    TypeCombo->AddString(name);
  }
  // Chosen by the program, so no selection change is told: the list stays
  // empty until it is first filled.
  TypeCombo->SetSelIndex(vkPeople);
  SelectedData->Insert(" ");
  ShowBitmapFileInMenu(platform::GetMenu(HWindow()), cmBitmapFileCommand, cmClearBitmapFileCommand);
  if (platform::ParamCount() >= 1) {
    const std::string name = platform::ParamStr(1);
    if (!name.empty()) OpenFile(name);
  }
  RegisterFileType();
}

void TDialvexMain::UpdateCaption() {
  TFileWindow::UpdateCaption();
  const bool open = DataFile != nullptr;
  platform::EnableMenuItem(platform::GetMenu(HWindow()), cmPrintBook,
                           platform::MF_BYCOMMAND | (open ? platform::MF_ENABLED : platform::MF_GRAYED));
  // All four buttons follow the book alone here. FillList has to run afterwards to narrow them to
  // the view, for instance to Print alone in a calendar view.
  for (TMainButton* button : {EditButton, PrintButton, AddButton, DeleteButton})
    platform::EnableWindow(button->HWindow(), open);
}

std::unique_ptr<TDataFile> TDialvexMain::CreateDataFile() { return std::make_unique<TPhoneFile>(); }

// The base goes first, so that FillList reads the new book from DataFile.
void TDialvexMain::NewFile() {
  TFileWindow::NewFile();
  FillList();
}

void TDialvexMain::LoadFile() {
  TFileWindow::LoadFile();
  FillList();
}

std::unique_ptr<TDataFile> TDialvexMain::ReadDataFile(platform::TStream& s) { return LoadPhoneFile(s); }

// The cast is unchecked and relies on CreateDataFile and ReadDataFile yielding nothing but phone
// books. An empty DataFile gives nullptr, which callers test for.
TPhoneFile* TDialvexMain::PhoneFile() const { return static_cast<TPhoneFile*>(DataFile.get()); }

TViewKind TDialvexMain::ViewKind() const { return static_cast<TViewKind>(TypeCombo->GetSelIndex()); }

void TDialvexMain::WMCommand(TMessage& message) {
  TFileWindow::WMCommand(message);
  // The low word of LParam identifies the sending control and the high word holds its notification
  // code.
  if (message.LParamLo() == 0) return;  // a menu command, not a control's
  const int id = static_cast<int>(message.WParam & 0xFFFF);
  const int code = message.LParamHi();
  if (id == idTypeCombo && code == platform::CBN_SELCHANGE) {
    // FillList also restores the new kind's remembered position and ends by showing its details,
    // so no second call is needed.
    FillList();
    message.Result = 0;
  } else if (id == idItemList && code == platform::LBN_SELCHANGE) {
    // The list itself is unchanged; this call stores the new position for the kind and rebuilds
    // the details.
    ShowSelectedData();
    message.Result = 0;
  }
}
