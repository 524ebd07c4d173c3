#include "appframe/DateFormatDialog.h"

#include <cstring>
#include <memory>

#include "foundation/Date.h"
#include "foundation/Settings.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"

constexpr int kFormats = 40;

std::int16_t StoredDateFormat() {
  std::int32_t format = ReadIniLong(sOptions, sDateFormatKey, DefaultDateFormat);
  if (format < 0 || format >= kFormats) return DefaultDateFormat;
  return static_cast<std::int16_t>(format);
}

void LoadDateFormat() { DateFormat = StoredDateFormat(); }

TDateFormatDialog::TDateFormatDialog(platform::TWindowsObject* parent, std::uint16_t* buffer)
    : THelpDialog(parent, kDateFormatDialogId, kDateFormatHelp) {
  List = MakeChild<THelpListBox>(kDateFormatList, kDateFormatListHelp);
  TransferBuffer = buffer;
}

void TDateFormatDialog::SetupWindow() {
  // The list is still empty when the base fills the controls: its selection
  // is made below.
  THelpDialog::SetupWindow();
  Today.SetToday();
  for (int format = 0; format < kFormats; ++format) List->AddString(Today.FormatDate(format).view());
  std::int16_t selected = 0;
  std::memcpy(&selected, TransferBuffer, sizeof selected);
  List->SetSelIndex(selected);
}

bool ChooseDateFormat(platform::TWindowsObject* parent) {
  std::uint16_t format = static_cast<std::uint16_t>(StoredDateFormat());
  auto dialog = std::make_unique<TDateFormatDialog>(parent, &format);
  const int result =
      platform::Application ? platform::Application->ExecDialog(std::move(dialog)) : dialog->Execute();
  // The list always holds a selection, as it opens with one; a word that is
  // no format (no selection) changes nothing.
  if (result != platform::IDOK || format >= kFormats) return false;
  WriteIniLong(sOptions, sDateFormatKey, format);
  DateFormat = static_cast<std::int16_t>(format);
  return true;
}
