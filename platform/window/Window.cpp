/*
 * Routes messages through a table of handlers in each window object and keeps the tree of objects
 * in step with the toolkit's windows. Dispatch tries the table and then the default procedure;
 * commands and control notifications are looked up again under numbers of their own and climb
 * towards the parent when nobody takes them. SetupWindow ties child objects to controls that
 * already exist, so their handles are usable only after it. Closing runs from CanClose through
 * EndWindow to Destroy.
 */
#include "platform/Window.h"

#include <algorithm>

#include "WindowRecord.h"
#include "platform/Application.h"
#include "platform/ControlMessages.h"
#include "platform/WindowApi.h"

namespace platform {

namespace {
constexpr int kExitCommand = 24340;
}

TWindowsObject::TWindowsObject(TWindowsObject* parent) : parent_(parent) {
  Bind(WindowMessage(WM_COMMAND), &TWindowsObject::WMCommand);
  Bind(WindowMessage(WM_HSCROLL), &TWindowsObject::WMScroll);
  Bind(WindowMessage(WM_VSCROLL), &TWindowsObject::WMScroll);
  Bind(WindowMessage(WM_CLOSE), &TWindowsObject::WMClose);
  Bind(CommandId(kExitCommand), &TWindowsObject::CMExit);
}

TWindowsObject::~TWindowsObject() {
  // Children first: each lets go of its control before the window goes.
  children_.clear();
  if (handle_) {
    internal::WindowRecord* record = internal::FindRecord(handle_);
    // The record may already belong to another object, whose link must stay.
    if (record && record->object == this) record->object = nullptr;
    // Only frames and dialogs are destroyed here; a control's toolkit window is left to the window
    // it sits in.
    const bool topLevel = record && (record->kind == internal::WindowKind::Frame ||
                                     record->kind == internal::WindowKind::Dialog);
    if (topLevel) {
      wxWindow* window = record->window;
      internal::ForgetWindow(window);
      window->Destroy();
    }
    handle_ = nullptr;
  }
}

void TWindowsObject::AdoptChild(std::unique_ptr<TWindowsObject> child) {
  children_.push_back(std::move(child));
}

TWindowsObject* TWindowsObject::ChildWithId(int id) const {
  for (const auto& child : children_)
    if (child->GetId() == id) return child.get();
  return nullptr;
}

// Only the low 16 bits form the key, so 0x10005 and 5 share one entry, and a later Bind replaces
// the earlier handler.
void TWindowsObject::Bind(unsigned number, Handler handler) { table_[number & 0xFFFF] = std::move(handler); }
void TWindowsObject::Unbind(unsigned number) { table_.erase(number & 0xFFFF); }
bool TWindowsObject::HasHandler(unsigned number) const { return table_.count(number & 0xFFFF) != 0; }

bool TWindowsObject::DispatchNumber(unsigned number, TMessage& message) {
  auto it = table_.find(number & 0xFFFF);
  if (it == table_.end()) return false;
  // Copy: the handler may rebind its own entry.
  Handler handler = it->second;
  handler(message);
  return true;
}

void TWindowsObject::Dispatch(TMessage& message) {
  if (!DispatchNumber(WindowMessage(message.Message), message)) DefWndProc(message);
}

void TWindowsObject::DefWndProc(TMessage& message) {
  internal::WindowRecord* record = internal::FindRecord(handle_);
  if (record) internal::DefaultProcedure(*record, message);
}

void TWindowsObject::WMCommand(TMessage& message) {
  const int id = static_cast<int>(message.WParam & 0xFFFF);
  // A nonzero low word in LParam marks a control's notification; zero means a menu command.
  const bool fromControl = message.LParamLo() != 0;
  if (fromControl) {
    TWindowsObject* child = ChildWithId(id);
    if (child) {
      // The child gets a copy because the receiver changes; only the result is carried back.
      TMessage forChild = message;
      forChild.Receiver = child->HWindow();
      // The code is read as signed, so a high word of 0xFFFE becomes -2.
      if (!child->DispatchNumber(Notification(static_cast<std::int16_t>(message.LParamHi())), forChild))
        child->DefNotificationProc(forChild);
      message.Result = forChild.Result;
      return;
    }
    if (!DispatchNumber(ChildId(id), message)) DefChildProc(message);
    return;
  }
  // A menu command: the focused window first (when it lies below this
  // one), then up to this one.
  TWindowsObject* focused = WindowObjectOf(GetFocus());
  bool below = false;
  // The search starts at the focused window's parent, so when this window has the focus itself,
  // below stays false and its table is asked just once, further down.
  for (TWindowsObject* up = focused ? focused->Parent() : nullptr; up && !below; up = up->Parent())
    below = up == this;
  // The first window on the way up with an entry takes the command; the walk stops short of this
  // one.
  if (below)
    for (TWindowsObject* w = focused; w != this; w = w->Parent())
      if (w->DispatchNumber(CommandId(id), message)) return;
  if (!DispatchNumber(CommandId(id), message)) DefCommandProc(message);
}

void TWindowsObject::WMScroll(TMessage& message) {
  // LParam's high word carries the bar's id (its handle cannot fit).
  const int id = message.LParamHi();
  TWindowsObject* bar = ChildWithId(id);
  if (bar) {
    TMessage forBar = message;
    forBar.Receiver = bar->HWindow();
    // The scroll code in WParam serves as the notification number for the bar's own table.
    if (!bar->DispatchNumber(Notification(static_cast<int>(message.WParam)), forBar)) bar->DefWndProc(forBar);
    message.Result = forBar.Result;
    return;
  }
  DefWndProc(message);
}

void TWindowsObject::DefCommandProc(TMessage& message) {
  // The parent gets the command through its full Dispatch, so its own WM_COMMAND handler runs, not
  // just a lookup of the command id.
  if (parent_) {
    parent_->Dispatch(message);
    return;
  }
  DefWndProc(message);
}

void TWindowsObject::DefChildProc(TMessage& message) { DefWndProc(message); }

void TWindowsObject::DefNotificationProc(TMessage& message) {
  // Unhandled by the control: its parent's child-id entry.
  if (!parent_) return;
  TMessage forParent = message;
  forParent.Receiver = parent_->HWindow();
  if (!parent_->DispatchNumber(ChildId(GetId()), forParent)) parent_->DefChildProc(forParent);
  message.Result = forParent.Result;
}

void TWindowsObject::WMClose(TMessage&) { CloseWindow(); }

void TWindowsObject::CMExit(TMessage&) {
  // Exit closes the top-level window this command reached.
  TWindowsObject* top = this;
  while (top->Parent()) top = top->Parent();
  top->CloseWindow();
}

bool TWindowsObject::Create() { return false; }

void TWindowsObject::SetupWindow() { SetupChildren(); }

// A child whose control is not found is skipped and turns the result false, but the remaining
// children are still set up.
bool TWindowsObject::SetupChildren() {
  bool ok = true;
  for (const auto& child : children_) {
    HWND control = GetDlgItem(handle_, child->GetId());
    internal::WindowRecord* record = internal::FindRecord(control);
    if (!record) {
      ok = false;
      continue;
    }
    // The record is linked before the handle is attached and SetupWindow runs, so messages sent to
    // the control during setup already reach the child's table.
    record->object = child.get();
    child->AttachHandle(control);
    child->SetupWindow();
  }
  return ok;
}

bool TWindowsObject::CanClose() {
  // Children without a window are not asked; the first refusal ends the search.
  for (const auto& child : children_)
    if (child->HWindow() && !child->CanClose()) return false;
  return true;
}

void TWindowsObject::CloseWindow() {
  if (CanClose()) EndWindow();
}

void TWindowsObject::EndWindow() {
  // The application gives up its main window itself, so Destroy is not called here.
  if (Application && Application->MainWindow() == this) {
    Application->ReleaseMainWindow();
    return;
  }
  Destroy();
}

void TWindowsObject::Destroy() {
  if (!handle_) return;
  internal::WindowRecord* record = internal::FindRecord(handle_);
  // Cleared before anything else happens, so a repeated call returns at once.
  handle_ = nullptr;
  if (!record) return;
  // Forgetting the window ends its record, so the pointer is taken out first.
  wxWindow* window = record->window;
  internal::ForgetWindow(window);
  window->Hide();
  window->Destroy();
}

std::uint16_t TWindowsObject::Transfer(void*, TransferFlag) { return 0; }

void TWindowsObject::TransferData(TransferFlag flag) {
  if (!TransferBuffer) return;
  auto* cursor = static_cast<unsigned char*>(TransferBuffer);
  for (const auto& child : children_) {
    if (!child->TransferEnabled()) continue;
    // Each child reports how many bytes it used, so the buffer must be laid out in the order of
    // the children. If the first two return 2 and 4, the third starts at offset 6. Children with
    // transfer disabled take up no room.
    cursor += child->Transfer(cursor, flag);
  }
}

void TWindowsObject::SetCaption(std::string_view title) {
  if (handle_ != nullptr) {
    SetWindowText(handle_, title);
    return;
  }
  // Before there is a window the title is only kept; AttachHandle sets it later.
  pendingCaption_ = std::string(title);
  captionPending_ = true;
}

std::string TWindowsObject::GetCaption() const {
  if (handle_ == nullptr && captionPending_) return pendingCaption_;
  return GetWindowText(handle_);
}

void TWindowsObject::AttachHandle(HWND handle) {
  handle_ = handle;
  if (handle_ != nullptr && captionPending_) {
    SetWindowText(handle_, pendingCaption_);
    // Cleared so that attaching again does not bring back an old title.
    captionPending_ = false;
  }
}

}  // namespace platform
