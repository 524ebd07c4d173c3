// The main window's Print button and Envelope options command: an envelope
// for the selected person, couple or address, or the day list of the
// Birthdays and Anniversaries views through the edit printout.
#include <string>
#include <string_view>

#include "MainWindow.h"
#include "appframe/FileApp.h"
#include "platform/EditPrintout.h"
#include "platform/Gdi.h"
#include "platform/Messages.h"
#include "platform/WindowApi.h"
#include "printing/Envelope.h"
#include "printing/EnvelopeOptions.h"
#include "records/Address.h"
#include "records/Marriage.h"
#include "records/Person.h"
#include "records/ZipCode.h"

using platform::TMessage;

namespace {

constexpr std::string_view kLineBreak = "\r\n";
// The envelope text's limit, without its NUL.
constexpr std::size_t kEnvelopeTextLimit = kEnvelopeTextSize - 1;
// The list title kept from the "Type of data" combo box.
constexpr std::size_t kListTitleLimit = 50;

// Street, line break, and the city line when the ZIP code is found.
std::string AddressPiece(const TAddress* address) {
  std::string piece;
  if (address == nullptr) return piece;
  piece = std::string(address->Street.view()) + std::string(kLineBreak);
  if (const TZipCode* zip = address->ZipCode.GetZipCode())
    piece += zip->CityStateZip(address->Plus4).view();
  return piece;
}

// Appends Piece to Text as far as the envelope text holds it: whole lines
// while any fits, never half of a line break.
void AppendWithinLimit(std::string& text, std::string_view piece) {
  const std::size_t room = kEnvelopeTextLimit > text.size() ? kEnvelopeTextLimit - text.size() : 0;
  if (piece.size() > room) {
    std::string_view fits = piece.substr(0, room);
    const std::size_t lastBreak = fits.rfind(kLineBreak);
    if (lastBreak != std::string_view::npos) fits = fits.substr(0, lastBreak);
    else if (!fits.empty() && fits.back() == '\r') fits.remove_suffix(1);
    piece = fits;
  }
  text += piece;
}

// What the three envelope operations share: the record at the list's
// selection (remembered for the kind), the head line and the record's own
// address, or the part of "Selected Data" the user selected.
struct EnvelopeSource {
  std::string head;
  const TAddress* address = nullptr;
  bool selectionAlone = false;  // Addresses: a selection is the whole text
};

// Builds the envelope text from Source and the selection, runs the job.
void RunEnvelope(TDialvexMain& window, bool haveRecord, const EnvelopeSource& source) {
  int start = 0, end = 0;
  window.SelectedData->GetSelection(start, end);
  std::string text;
  if (end <= start && haveRecord) {
    AppendWithinLimit(text, source.head);
    AppendWithinLimit(text, AddressPiece(source.address));
  } else {
    const std::string all = window.SelectedData->GetText();
    const std::string selected =
        end > start && static_cast<std::size_t>(start) < all.size()
            ? all.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start))
            : std::string();
    if (!source.selectionAlone) AppendWithinLimit(text, source.head);
    if (!source.selectionAlone || !selected.empty()) AppendWithinLimit(text, selected);
  }
  TEnvelope job(&window, text.c_str());
  job.Run();
}

// The record at the list's selection, remembered in Position; nullptr
// when nothing is selected.
template <class T>
T* SelectedRecord(const TDialvexMain& window, const TDataList& list, std::int16_t& position) {
  const int index = window.ItemList->GetSelIndex();
  position = static_cast<std::int16_t>(index);
  return static_cast<T*>(list.ItemAt(index));
}

// The day list as "Selected Data" holds it, in that control's font, under
// the view's name.
void PrintSelectedData(TDialvexMain& window) {
  const std::string title = window.TypeCombo->GetText().substr(0, kListTitleLimit);
  const auto font = reinterpret_cast<platform::HFONT>(
      platform::SendMessage(window.SelectedData->HWindow(), platform::WM_GETFONT, 0, 0));
  platform::LOGFONT logFont;
  platform::GetObject(font, logFont);
  platform::HDC screen = platform::GetDC(nullptr);
  const int screenDpi = platform::GetDeviceCaps(screen, platform::LOGPIXELSY);
  platform::ReleaseDC(nullptr, screen);
  platform::TEditPrintout printout(title, window.SelectedData->GetText(), logFont, screenDpi);
  if (Printer) Printer->Print(window.HWindow(), printout);
}

}  // namespace

void TDialvexMain::IdPrint(TMessage&) {
  if (PhoneFile() == nullptr) return;
  switch (ViewKind()) {
    case vkPeople: PrintPersonEnvelope(); break;
    case vkMarriages: PrintMarriageEnvelope(); break;
    case vkAddresses: PrintAddressEnvelope(); break;
    case vkBirthdays: PrintBirthdays(); break;
    case vkAnniversaries: PrintAnniversaries(); break;
    case vkZipCodes: break;
  }
}

void TDialvexMain::PrintPersonEnvelope() {
  EnvelopeSource source;
  TPerson* person = SelectedRecord<TPerson>(*this, PhoneFile()->GetPersons(), SelPerson);
  if (person != nullptr) {
    source.head = std::string(person->CommonName.view()) + " " + std::string(person->Last.view()) +
                  std::string(kLineBreak);
    source.address = person->Current.GetAddress();
  }
  RunEnvelope(*this, person != nullptr, source);
}

void TDialvexMain::PrintMarriageEnvelope() {
  EnvelopeSource source;
  TMarriage* couple = SelectedRecord<TMarriage>(*this, PhoneFile()->GetMarriages(), SelMarriage);
  if (couple != nullptr) {
    source.head = std::string(couple->GetNames().view()) + std::string(kLineBreak);
    source.address = couple->Home.GetAddress();
  }
  RunEnvelope(*this, couple != nullptr, source);
}

void TDialvexMain::PrintAddressEnvelope() {
  EnvelopeSource source;
  source.selectionAlone = true;
  TAddress* address = SelectedRecord<TAddress>(*this, PhoneFile()->GetAddresses(), SelAddress);
  source.address = address;
  RunEnvelope(*this, address != nullptr, source);
}

void TDialvexMain::PrintBirthdays() { PrintSelectedData(*this); }

void TDialvexMain::PrintAnniversaries() { PrintSelectedData(*this); }

void TDialvexMain::CMEnvelopeOptions(TMessage&) { EnvelopeOptions(this); }
