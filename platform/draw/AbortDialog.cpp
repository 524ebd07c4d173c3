/*
 * Builds a small modeless dialog with a Cancel button and keeps the print job's cancelled flag up
 * to date. The handlers only set the flag; they run while the constructor or Cancelled yields, so
 * the printing code has to keep calling Cancelled for a click to count.
 */
#include "AbortDialog.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "platform/internal/ToolkitWindow.h"
#include "platform/Printer.h"
#include "platform/StringTable.h"

namespace platform {
namespace {

std::string Res(unsigned short id) {
  char buf[256];
  LoadString(id, buf, sizeof buf);
  return buf;
}

}  // namespace

struct AbortDialog::Window {
  wxDialog* dialog = nullptr;
  std::unique_ptr<wxWindowDisabler> disabler;
  bool* cancelled = nullptr;
};

AbortDialog::AbortDialog(HWND owner, const std::string& title, const std::string& deviceName)
    : window_(std::make_unique<Window>()) {
  if (wxTheApp == nullptr || !wxTheApp->IsGUI()) return;
  auto* dialog = new wxDialog(internal::ToolkitWindowOf(owner), wxID_ANY, internal::ToToolkit(Res(sPrinting)),
                              wxDefaultPosition, wxDefaultSize, wxCAPTION, "PrintAbortDialog");
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(new wxStaticText(dialog, wxID_ANY, internal::ToToolkit(title)), 0, wxALL | wxALIGN_CENTER, 10);
  column->Add(new wxStaticText(dialog, wxID_ANY, internal::ToToolkit(Res(sPrintingOn) + " " + deviceName)), 0,
              wxLEFT | wxRIGHT | wxALIGN_CENTER, 10);
  auto* cancel = new wxButton(dialog, wxID_CANCEL);
  column->Add(cancel, 0, wxALL | wxALIGN_CENTER, 10);
  dialog->SetSizerAndFit(column);
  window_->cancelled = &cancelled_;
  // The handlers write straight into this object, which can't be copied, so the address stays the
  // same for its lifetime.
  bool* flag = &cancelled_;
  dialog->Bind(wxEVT_BUTTON, [flag](wxCommandEvent&) { *flag = true; }, wxID_CANCEL);
  // The event isn't passed on, so closing the window counts as Cancel and the dialog stays up
  // until the destructor.
  dialog->Bind(wxEVT_CLOSE_WINDOW, [flag](wxCloseEvent&) { *flag = true; });
  dialog->CentreOnParent();
  window_->disabler = std::make_unique<wxWindowDisabler>(dialog);
  dialog->Show();
  window_->dialog = dialog;
  wxSafeYield(dialog, true);
}

AbortDialog::~AbortDialog() {
  if (window_->dialog != nullptr) {
    // The other windows are enabled again before the dialog goes, so that the focus can return to
    // one of them.
    window_->disabler.reset();
    window_->dialog->Destroy();
  }
}

bool AbortDialog::Cancelled() {
  // After a cancel nothing more is yielded, and the answer stays true.
  if (window_->dialog != nullptr && !cancelled_) wxSafeYield(window_->dialog, true);
  return cancelled_;
}

}  // namespace platform
