// The Print button in each view and the Envelope options command: the
// envelope text the job gets from the selected record or the selected part
// of "Selected Data", and the day lists printed as the edit holds them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "appframe/FileApp.h"
#include "platform/ControlMessages.h"
#include "platform/Gdi.h"
#include "platform/Messages.h"
#include "platform/GuiHarness.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "platform/WindowApi.h"
#include "records/Address.h"
#include "records/ZipCode.h"
#include "support/MainWindowFixture.h"

namespace {

using platform::testing::ChooseMenuItem;
using platform::testing::Click;
using platform::testing::ModalScript;
using platform::testing::PumpMessages;

// Each test sets up a view with View and SelectedData, then has EnvelopeText or a click on Print
// run the command. The rows in the list are dummies, so what reaches the envelope comes from the
// open book and from the text of the edit.
class EnvelopeCommands : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    StartOnSmallBook();
    // Page images get the prefix in `pages` plus a number, so the tests look for the first page at
    // "-1.png".
    Printer->SetDestination(platform::PrintDestination::PngPages, pages, platform::PageGeometry::Letter(50));
  }

  // Shows the view with the kind's list as the views list it, one line per
  // record, and selects the record at Index (-1: none).
  void View(TViewKind kind, int count, int index) {
    // The combo box is set by message and the list filled by hand, so a test controls both the row
    // count and the selected index without depending on how the window fills its views.
    platform::SendMessage(Control(idTypeCombo), platform::CB_SETCURSEL, kind, 0);
    platform::SendMessage(Control(idItemList), platform::LB_RESETCONTENT, 0, 0);
    for (int i = 0; i < count; ++i) Main().ItemList->AddString("record");
    Main().ItemList->SetSelIndex(index);
  }
  // The offsets are in characters, with end exclusive, and equal ones select nothing. The text
  // goes in first because the selection refers to it.
  void SelectedData(const std::string& text, int start, int end) {
    Main().SelectedData->SetText(text);
    Main().SelectedData->SetSelection(start, end);
  }
  // The delivery address the envelope dialog opens with; it is cancelled.
  std::string EnvelopeText() {
    // The dialog's handler fills this by reference while the click and the message pump run, so it
    // must outlive both.
    std::string text;
    ModalScript script;
    script.OnDialog("Print Envelope", [&](platform::HWND d) {
      text = platform::GetDlgItemText(d, 6183);
      Click(platform::GetDlgItem(d, platform::IDCANCEL));
    });
    Click(Control(idPrintButton));
    PumpMessages();
    return text;
  }
  // Looks the person up in the book's own order, so no test assumes whether Jack or Jill comes
  // first. No match gives -1, which View takes as no selection.
  int IndexOf(const char* commonName) const {
    TPersonList& persons = Main().PhoneFile()->GetPersons();
    for (int i = 0; i < persons.Count(); ++i)
      if (static_cast<TPerson*>(persons.ItemAt(i))->CommonName.view() == commonName) return i;
    return -1;
  }
  std::string CityLine() const {
    return std::string(static_cast<TZipCode*>(Main().PhoneFile()->GetZipCodes().ItemAt(0))->CityStateZip(0).view());
  }

  // Built before SetUp runs; that works because the base class, with its settings directory, is
  // constructed first.
  std::string pages = (std::filesystem::path(settings.Dir()) / "list").string();
};

TEST_F(EnvelopeCommands, EachRecordViewHandsItsNameLineAndAddressToTheEnvelope) {
  const std::string street = "12 Main St\r\n" + CityLine();
  View(vkPeople, 2, IndexOf("Jill"));
  EXPECT_EQ(EnvelopeText(), "Jill Smith\r\n" + street);
  // Printing also leaves the window's current person on the row selected in the list.
  EXPECT_EQ(Main().SelPerson, IndexOf("Jill"));
  View(vkMarriages, 1, 0);
  const std::string names(static_cast<TMarriage*>(Main().PhoneFile()->GetMarriages().ItemAt(0))->GetNames().view());
  EXPECT_EQ(EnvelopeText(), names + "\r\n" + street);
  View(vkAddresses, 1, 0);
  EXPECT_EQ(EnvelopeText(), street);
  // Nothing selected in the list: the selected part of "Selected Data", or
  // an empty text.
  View(vkPeople, 2, -1);
  SelectedData("", 0, 0);
  EXPECT_EQ(EnvelopeText(), "");
  // ZIP codes print nothing: any dialog or box would fail the script.
  View(vkZipCodes, 1, 0);
  {
    ModalScript nothing;
    Click(Control(idPrintButton));
    PumpMessages();
  }
}

TEST_F(EnvelopeCommands, ASelectionInSelectedDataReplacesTheRecordsAddress) {
  const std::string data = "Jill Smith\r\nWork: 1 Office Park\r\nBoston, MA 02101\r\nPhone";
  // 12 skips "Jill Smith" and its line break; 19 and 16 are the lengths of the work lines, with 2
  // for the break between them. The range 12 to 49 stops before the last break.
  const int from = 12, to = 12 + 19 + 2 + 16;  // the two work lines
  View(vkPeople, 2, IndexOf("Jill"));
  SelectedData(data, from, to);
  // The name line still comes from the selected person; the selection replaces the address below
  // it.
  EXPECT_EQ(EnvelopeText(), "Jill Smith\r\nWork: 1 Office Park\r\nBoston, MA 02101");
  View(vkAddresses, 1, 0);
  SelectedData(data, from, to);
  EXPECT_EQ(EnvelopeText(), "Work: 1 Office Park\r\nBoston, MA 02101");  // the selection alone
}

TEST_F(EnvelopeCommands, ALongStreetKeepsTheCityLineBeyond255Characters) {
  auto* address = static_cast<TAddress*>(Main().PhoneFile()->GetAddresses().ItemAt(0));
  std::string street;
  // Four lines of 48 letters plus a two-character break make 200, and the 50 below bring it to
  // 250. The street alone stays under 255; the city line is what takes the envelope text past it.
  for (int i = 0; i < 4; ++i) street += std::string(48, static_cast<char>('a' + i)) + "\r\n";
  street += std::string(50, 'z');  // 250 characters
  address->Street = street;
  ASSERT_EQ(address->Street.size(), 250u);
  View(vkAddresses, 1, 0);
  EXPECT_EQ(EnvelopeText(), street + "\r\n" + CityLine());
}

TEST_F(EnvelopeCommands, ALongSelectionIsKeptBeyond255CharactersUpToTheEnvelopesLimit) {
  std::string lines;
  // Counting from 100 keeps the number at three digits, so each line is 31 characters with its
  // break and the twenty make 620: over 255, under 1024.
  for (int i = 0; i < 20; ++i) lines += "Line " + std::to_string(100 + i) + " of the selected text\r\n";
  ASSERT_GT(lines.size(), 255u);
  View(vkAddresses, 1, 0);
  SelectedData(lines, 0, static_cast<int>(lines.size()));
  EXPECT_EQ(EnvelopeText(), lines);

  // Beyond 1024 characters the text ends with the last whole line that fits.
  std::string many;
  // Sixty lines are 1860 characters. After the 12 of the name line, 32 lines fit, which without
  // the last break is 1002; a 33rd would make 1033.
  for (int i = 0; i < 60; ++i) many += "Line " + std::to_string(100 + i) + " of the selected text\r\n";
  View(vkPeople, 2, IndexOf("Jack"));
  SelectedData(many, 0, static_cast<int>(many.size()));
  const std::string text = EnvelopeText();
  EXPECT_LE(text.size(), 1024u);
  EXPECT_EQ(text.rfind("Jack Smith\r\nLine 100", 0), 0u);
  const std::string whole = "Jack Smith\r\n" + many;
  EXPECT_EQ(text, whole.substr(0, text.size()));
  EXPECT_EQ(whole.substr(text.size(), 2), "\r\n");  // cut at a line's end
  // Guards against cutting too much: one line fewer would leave 971, below this bound of 994.
  EXPECT_GT(text.size(), 1024u - 30);
}

TEST_F(EnvelopeCommands, TheDayListsPrintTheSelectedDataTextUnderTheViewsName) {
  for (TViewKind kind : {vkBirthdays, vkAnniversaries}) {
    // Removes the page of the previous pass, so that finding the file below proves this kind
    // printed.
    std::filesystem::remove(pages + "-1.png");
    View(kind, 0, -1);
    SelectedData("February\r\n29  Jack Smith\r\n", 0, 0);
    std::string title;
    ModalScript script;
    script.OnNative("print", [&](platform::internal::NativeDialogRequest& r) {
      title = r.Title;
      return platform::IDOK;
    });
    Click(Control(idPrintButton));
    PumpMessages();
    EXPECT_TRUE(script.AllMet());
    EXPECT_EQ(title, kind == vkBirthdays ? "Birthdays" : "Anniversaries");
    EXPECT_TRUE(std::filesystem::exists(pages + "-1.png"));
    EXPECT_EQ(Printer->LastOutcome(), platform::PrintOutcome::Printed);
  }
}

TEST_F(EnvelopeCommands, OkPrintsTheEnvelopeAndTheOptionsCommandOpensItsDialog) {
  View(vkAddresses, 1, 0);
  std::filesystem::remove(pages + "-1.png");
  ModalScript script;
  // No "print" dialog is scripted, so OK has to print the envelope without asking for a printer.
  script.OnDialog("Print Envelope", [](platform::HWND d) { Click(platform::GetDlgItem(d, platform::IDOK)); });
  script.OnDialog("Envelope Options", [](platform::HWND o) { Click(platform::GetDlgItem(o, platform::IDCANCEL)); });
  Click(Control(idPrintButton));
  PumpMessages();
  EXPECT_TRUE(std::filesystem::exists(pages + "-1.png"));
  ChooseMenuItem(Window(), cmEnvelopeOptions);
  PumpMessages();
  EXPECT_TRUE(script.AllMet());
}

TEST_F(EnvelopeCommands, TheDayListPrintsInTheFontOfSelectedData) {
  std::string days;
  for (int i = 1; i <= 30; ++i) days += "March " + std::to_string(i) + "  Jack Smith\r\n";
  View(vkBirthdays, 0, -1);
  SelectedData(days, 0, 0);
  // Reads the page count offered by the print dialog and cancels, so nothing is printed. The local
  // `pages` hides the fixture's file prefix.
  auto pagesCounted = [&] {
    std::string pages;
    ModalScript script;
    script.OnNative("print", [&](platform::internal::NativeDialogRequest& r) {
      pages = r.Fields["pages"];
      return platform::IDCANCEL;
    });
    Click(Control(idPrintButton));
    PumpMessages();
    return pages;
  };
  EXPECT_EQ(pagesCounted(), "1");
  // A font an inch high leaves room for few lines a page.
  platform::HDC screen = platform::GetDC(nullptr);
  platform::LOGFONT big;
  // A negative height asks for the character height in pixels, and LOGPIXELSY is the pixels per
  // inch: at 96 it gives -96. Thirty such lines cannot fit on one Letter page, 11 inches high.
  big.lfHeight = -platform::GetDeviceCaps(screen, platform::LOGPIXELSY);
  platform::ReleaseDC(nullptr, screen);
  platform::SetFaceName(big, "Liberation Sans");
  platform::HFONT font = platform::CreateFontIndirect(big);
  platform::SendMessage(Control(idSelectedData), platform::WM_SETFONT, reinterpret_cast<platform::WPARAM>(font), 0);
  EXPECT_GT(std::stoi(pagesCounted()), 1);
  // The edit uses the font without owning it, so it is deleted here, after the second count has
  // printed with it.
  platform::DeleteObject(font);
}

// Separate from EnvelopeCommands, whose SetUp opens a book.
class EnvelopeCommandsWithoutBook : public MainWindowFixture {};

TEST_F(EnvelopeCommandsWithoutBook, PrintArrivingWithoutABookDoesNothing) {
  Start();
  ModalScript nothing;  // any dialog or box would fail it
  // Print is disabled while no book is open, so the command goes straight to the window: control
  // id in the low word, notification code in the high word, the button's handle in the last
  // parameter.
  platform::SendMessage(Window(), platform::WM_COMMAND, idPrintButton | (platform::BN_CLICKED << 16),
                        reinterpret_cast<platform::LPARAM>(Control(idPrintButton)));
  PumpMessages();
}

}  // namespace
