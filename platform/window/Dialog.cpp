/*
 * Runs dialogs made from templates, either modally through Execute or modelessly through Create.
 * Both build the window, tie it to the object and run SetupWindow before it is shown. A modal run
 * ends when EndDlg records a result; Execute then reads the result from the window's record and
 * destroys the window. Messages and setup can destroy the window along the way, so records are
 * looked up again by handle and not kept.
 */
#include "platform/Dialog.h"

#include <glib.h>
#include <wx/dialog.h>
#include <wx/frame.h>

#include "DialogBuilder.h"
#include "WindowRecord.h"
#include "platform/MessageBox.h"
#include "platform/WindowApi.h"
#include "platform/internal/ModalHooks.h"

namespace platform {

using internal::FindRecord;
using internal::WindowRecord;

namespace {

struct HookCall {
  internal::ModalDialogHook hook;
  HWND dialog;
};

// Runs the test hook inside the modal loop; if the hook leaves the dialog
// open, it is ended with IDCANCEL so that nothing waits for a person.
gboolean RunHook(gpointer data) {
  // Takes over the HookCall that Execute allocated, so each return frees it; G_SOURCE_REMOVE keeps
  // the callback from running again with the freed pointer.
  std::unique_ptr<HookCall> call(static_cast<HookCall*>(data));
  if (!FindRecord(call->dialog)) return G_SOURCE_REMOVE;
  call->hook(call->dialog);
  WindowRecord* r = FindRecord(call->dialog);
  if (r && !r->ended) {
    if (TWindowsObject* object = r->object) {
      if (auto* dialog = dynamic_cast<TDialog*>(object)) dialog->EndDlg(IDCANCEL);
    } else {
      internal::EndModalRun(*r, IDCANCEL);
    }
  }
  return G_SOURCE_REMOVE;
}

}  // namespace

TDialog::TDialog(TWindowsObject* parent, ResourceId name) : TWindowsObject(parent), name_(std::move(name)) {
  Bind(ChildId(IDOK), &TDialog::Ok);
  Bind(ChildId(IDCANCEL), &TDialog::Cancel);
  Bind(WindowMessage(WM_CLOSE), &TDialog::WMClose);
}

TDialog::~TDialog() = default;

bool TDialog::MakeFromTemplate(bool frame) {
  const TDialogTemplate* tmpl = FindDialogTemplate(name_);
  if (!tmpl) return false;
  TWindowClass cls;
  if (frame) {
    // The cast relies on frame being true only for a TDlgWindow, whose Create is what asks for it
    // here.
    auto* self = static_cast<TDlgWindow*>(this);
    cls.ClassName = self->GetClassName();
    self->GetWindowClass(cls);
  }
  HWND owner = nullptr;
  // The nearest ancestor that has a window becomes the owner; ancestors without one are passed
  // over.
  for (TWindowsObject* p = Parent(); p && !owner; p = p->Parent()) owner = p->HWindow();
  WindowRecord* record = internal::BuildFromTemplate(*tmpl, owner, frame, cls);
  if (!record) return false;
  record->object = this;
  AttachHandle(record->handle);
  return true;
}

void TDialog::SetupWindow() {
  // There is no return value to report a failure with, so the flag carries it to Execute and
  // MakeAndSetUp, which clear it beforehand.
  if (!SetupChildren()) setupFailed_ = true;
  TransferData(TransferFlag::Set);
}

int TDialog::Execute() {
  if (HWindow() || !MakeFromTemplate(false)) return IDCANCEL;
  const HWND self = HWindow();
  modal_ = true;
  setupFailed_ = false;
  SetupWindow();
  WindowRecord* r = FindRecord(self);
  if (setupFailed_ || !r) {
    Destroy();
    modal_ = false;
    return IDCANCEL;
  }
  // Setup may already have called EndDlg. The modal loop is then skipped, as nothing would be left
  // to end it, and the recorded result is returned.
  if (!r->ended) {
    // The hook must be queued before ShowModal, which does not return until the dialog ends; the
    // loop inside it runs the idle callback.
    if (const internal::ModalDialogHook& hook = internal::GetModalDialogHook())
      g_idle_add_full(G_PRIORITY_DEFAULT, RunHook, new HookCall{hook, self}, nullptr);
    static_cast<wxDialog*>(r->window)->ShowModal();
  }
  r = FindRecord(self);
  const int result = r ? r->result : IDCANCEL;
  Destroy();
  modal_ = false;
  return result;
}

bool TDialog::MakeAndSetUp(bool frame) {
  if (!MakeFromTemplate(frame)) return false;
  setupFailed_ = false;
  SetupWindow();
  if (setupFailed_) {
    Destroy();
    return false;
  }
  // Setup can succeed and still have closed the window, so the handle decides.
  return HWindow() != nullptr;
}

bool TDialog::Create() {
  if (HWindow()) return true;
  if (!MakeAndSetUp(false)) return false;
  ShowWindow(HWindow(), SW_SHOW);
  return true;
}

void TDialog::Ok(TMessage&) {
  // Data is transferred out only after both checks agree, so a refused OK leaves the caller's data
  // untouched.
  if (!CanClose()) return;
  if (okCheck_ && !okCheck_()) return;
  TransferData(TransferFlag::Get);
  EndDlg(IDOK);
}

void TDialog::Cancel(TMessage&) { EndDlg(IDCANCEL); }

void TDialog::WMClose(TMessage& message) {
  if (modal_) {
    // Closing from the window manager is Cancel, through the table, so a
    // descendant's Cancel binding runs.
    TMessage cancel = message;
    cancel.Message = WM_COMMAND;
    cancel.WParam = IDCANCEL;
    cancel.LParam = 0;
    if (!DispatchNumber(ChildId(IDCANCEL), cancel)) EndDlg(IDCANCEL);
    return;
  }
  TWindowsObject::WMClose(message);
}

void TDialog::EndDlg(int result) {
  WindowRecord* r = FindRecord(HWindow());
  if (!r) return;
  // The first result stands, and the window stays until Execute destroys it. A modeless dialog has
  // nobody waiting, so its result is dropped and the window is closed.
  if (modal_) {
    if (!r->ended) internal::EndModalRun(*r, result);
    return;
  }
  EndWindow();
}

TDlgWindow::TDlgWindow(TWindowsObject* parent, ResourceId name) : TDialog(parent, std::move(name)) {}

std::string TDlgWindow::GetClassName() {
  const TDialogTemplate* tmpl = FindDialogTemplate(Name());
  return tmpl ? tmpl->ClassName : std::string();
}

void TDlgWindow::GetWindowClass(TWindowClass&) {}

// Unlike TDialog::Create, this makes no ShowWindow call of its own.
bool TDlgWindow::Create() { return HWindow() || MakeAndSetUp(true); }

}  // namespace platform
