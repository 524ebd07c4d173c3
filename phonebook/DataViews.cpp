// The main window's views: the list of the chosen kind with its remembered
// position and the buttons that apply to it, and the "Selected Data" text.
// What they show is built by the view texts (ViewTexts.h); here it only
// moves into the controls.
#include "MainWindow.h"

#include "appframe/WaitCursor.h"
#include "foundation/Date.h"
#include "foundation/ResText.h"
#include "platform/ControlMessages.h"
#include "platform/WindowApi.h"

namespace {

constexpr std::uint16_t sListOf = 16428;  // "List of"

struct ButtonStates {
  bool add, edit, print, remove;
};

ButtonStates ButtonsFor(int kind, int entries) {
  if (IsCalendarView(kind)) return {false, false, true, false};
  const bool any = entries > 0;
  // A ZIP code is no address to print an envelope for.
  return {true, any, any && kind != vkZipCodes, any};
}

}  // namespace

std::int16_t* TDialvexMain::RememberedPosition(int kind) {
  switch (kind) {
    case vkPeople: return &SelPerson;
    case vkMarriages: return &SelMarriage;
    case vkAddresses: return &SelAddress;
    case vkZipCodes: return &SelZip;
    default: return nullptr;
  }
}

void TDialvexMain::FillList() {
  // The label names the kind after the string's own words.
  char label[256];
  LoadResText(sListOf, label);
  ListLabel->SetText(std::string(label) + " " + TypeCombo->GetText());
  ItemList->ClearList();
  TPhoneFile* book = PhoneFile();
  if (book == nullptr) {
    ShowSelectedData();
    return;
  }
  const int kind = ViewKind();
  // One scroll bar update for the whole list, not one for each entry.
  platform::SendMessage(ItemList->HWindow(), platform::WM_SETREDRAW, 0, 0);
  for (const platform::ShortString& text : ListTexts(*book, kind)) ItemList->AddString(text);
  if (const std::int16_t* remembered = RememberedPosition(kind)) ItemList->SetSelIndex(*remembered);
  platform::SendMessage(ItemList->HWindow(), platform::WM_SETREDRAW, 1, 0);
  const ButtonStates buttons = ButtonsFor(kind, ItemList->GetCount());
  platform::EnableWindow(AddButton->HWindow(), buttons.add);
  platform::EnableWindow(EditButton->HWindow(), buttons.edit);
  platform::EnableWindow(PrintButton->HWindow(), buttons.print);
  platform::EnableWindow(DeleteButton->HWindow(), buttons.remove);
  ShowSelectedData();
}

void TDialvexMain::ShowSelectedData() {
  if (TPhoneFile* book = PhoneFile()) {
    const int kind = ViewKind();
    int position = -1;
    if (std::int16_t* remembered = RememberedPosition(kind)) {
      *remembered = static_cast<std::int16_t>(ItemList->GetSelIndex());
      position = *remembered;
    }
    const bool calendar = IsCalendarView(kind);
    if (calendar) BeginWait();
    // Whatever its length: a large book's calendar lists every day.
    platform::SendMessage(SelectedData->HWindow(), platform::EM_LIMITTEXT, 0, 0);
    // Set as a whole, with the caret at its start, so that a text of any
    // length shows from its first line (inserted, a long calendar would
    // show its last days, which scrolling back 100 lines does not undo).
    SelectedData->SetText(SelectedDataText(*book, kind, position, DateFormat));
    if (calendar) EndWait();
  }
  SelectedData->Scroll(-100, -100);
}
