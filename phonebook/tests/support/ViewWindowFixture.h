// The main window on the fixture book, for the tests of its views and
// record commands: what the window shows against what the view texts
// say it should, and the user's switching and selecting.
#pragma once

#include <string>
#include <vector>

#include "FixtureBook.h"
#include "MainWindowFixture.h"
#include "foundation/Date.h"
#include "platform/ControlMessages.h"
#include "platform/GuiHarness.h"
#include "platform/WindowApi.h"

class ViewWindowFixture : public MainWindowFixture {
 protected:
  // Starts the program on the book.
  void StartOn(const FixtureBook& fixture) {
    const std::string path = dir.File("fixture.vdb");
    fixture.Save(path);
    Start({path});
  }
  void ShowKind(int kind) {
    platform::testing::SelectComboItem(Control(idTypeCombo), kind);
    platform::testing::PumpMessages();
  }
  void Select(int index) {
    platform::testing::ClickListItem(Control(idItemList), index);
    platform::testing::PumpMessages();
  }
  // Shows the kind with the record of this id selected.
  void ShowRecord(int kind, TObjectId id) {
    ShowKind(kind);
    Select(ViewList(Book(), kind)->IndexOfId(id));
  }
  TPhoneFile& Book() const { return *Main().PhoneFile(); }
  std::string Shown() const { return platform::GetWindowText(Control(idSelectedData)); }
  std::string Expected(int kind, int position) const {
    return SelectedDataText(Book(), kind, position, DateFormat);
  }
  std::vector<std::string> Listed() const { return platform::testing::ListBoxItems(Control(idItemList)); }
  std::vector<std::string> ExpectedList(int kind) const {
    std::vector<std::string> texts;
    for (const auto& text : ListTexts(Book(), kind)) texts.push_back(text.str());
    return texts;
  }
  int Selected() const {
    return static_cast<int>(platform::SendMessage(Control(idItemList), platform::LB_GETCURSEL, 0, 0));
  }
  // Add, Edit, Print, Delete.
  std::vector<bool> Buttons() const {
    std::vector<bool> states;
    for (int id : {idAddButton, idEditButton, idPrintButton, idDeleteButton})
      states.push_back(platform::IsWindowEnabled(Control(id)));
    return states;
  }
  bool Modified() const { return Main().DataFile->Modified(); }

  ScratchDir dir{"view-window"};
};
