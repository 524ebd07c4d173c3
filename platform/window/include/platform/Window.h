// Window objects: the system's windows, dialogs and controls as objects
// bound to toolkit windows. Each object holds a handler table keyed by
// number (see Messages.h); a descendant's constructor binds after its
// base's, so it extends and overrides the base's table. A handler that
// wants the base behaviour calls the base's method (or DefWndProc) itself.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Handles.h"
#include "platform/Messages.h"

namespace platform {

enum class TransferFlag { Get, Set, Size };

// What a top-level window registers itself as: class name, class style
// (CS_NOCLOSE disables closing from the window manager's menu), icon
// resource.
struct TWindowClass {
  std::string ClassName;
  std::uint32_t Style = 0;
  int IconId = 0;
};

class TWindowsObject {
 public:
  using Handler = std::function<void(TMessage&)>;

  explicit TWindowsObject(TWindowsObject* parent);
  virtual ~TWindowsObject();
  TWindowsObject(const TWindowsObject&) = delete;
  TWindowsObject& operator=(const TWindowsObject&) = delete;

  // The toolkit window, nullptr before it is made and after it is gone.
  HWND HWindow() const { return handle_; }
  TWindowsObject* Parent() const { return parent_; }

  // Children are owned by their parent; they are made, bound and filled in
  // the order they were added (which is also the transfer order).
  template <class T, class... Args>
  T* MakeChild(Args&&... args) {
    auto child = std::make_unique<T>(this, std::forward<Args>(args)...);
    T* raw = child.get();
    AdoptChild(std::move(child));
    return raw;
  }
  const std::vector<std::unique_ptr<TWindowsObject>>& Children() const { return children_; }
  TWindowsObject* ChildWithId(int id) const;

  // A control's id within its dialog; -1 for windows that are not children.
  virtual int GetId() const { return -1; }

  // Handler tables.
  void Bind(unsigned number, Handler handler);
  template <class T>
  void Bind(unsigned number, void (T::*method)(TMessage&)) {
    T* self = static_cast<T*>(this);
    Bind(number, [self, method](TMessage& m) { (self->*method)(m); });
  }
  void Unbind(unsigned number);
  bool HasHandler(unsigned number) const;
  // Looks the message up in the table; unbound messages go to DefWndProc.
  void Dispatch(TMessage& message);
  // Runs the table entry for number, if there is one.
  bool DispatchNumber(unsigned number, TMessage& message);

  // Default processing of a message the table does not take.
  virtual void DefWndProc(TMessage& message);
  // The platform's WM_COMMAND dispatch: a control's notification goes to
  // the control object's table (0x9000 + code), else to this window's child-
  // id entry (0x8000 + id); a menu command to the focused child's command
  // entry (0xA000 + id), then up through its parents to this window.
  virtual void WMCommand(TMessage& message);
  // WM_HSCROLL / WM_VSCROLL from a scroll bar: the bar object's
  // notification entry (0x9000 + SB_ code).
  virtual void WMScroll(TMessage& message);
  virtual void DefCommandProc(TMessage& message);
  virtual void DefChildProc(TMessage& message);
  virtual void DefNotificationProc(TMessage& message);
  virtual void WMClose(TMessage& message);
  // Command 24340 (Exit): closes the window as WM_CLOSE does.
  virtual void CMExit(TMessage& message);

  // Makes the toolkit window (and its children's) and runs SetupWindow.
  // False when it cannot be made. Windows that are not made on their own
  // (controls, bound by their parent) return false.
  virtual bool Create();

  // Set-up once the toolkit window exists; descendants call it first. For
  // windows with children it binds the children and fills them from the
  // transfer buffer.
  virtual void SetupWindow();
  // Whether the window may close: every child agrees.
  virtual bool CanClose();
  // Closing as the user asks for it: CanClose, then EndWindow.
  virtual void CloseWindow();
  // Destroys the window; the application's main window is released
  // instead, which also ends the message loop.
  void EndWindow();
  // Destroys the toolkit window (and its children's); the object stays.
  virtual void Destroy();

  // Transfer of this object's field (controls) and of all children's.
  virtual std::uint16_t Transfer(void* data, TransferFlag flag);
  void TransferData(TransferFlag flag);
  void EnableTransfer() { transfer_ = true; }
  void DisableTransfer() { transfer_ = false; }
  bool TransferEnabled() const { return transfer_; }
  void* TransferBuffer = nullptr;

  // Text (Windows-1252). Set before the toolkit window exists, it is kept
  // and given to the window when it is made, in place of its template's.
  void SetCaption(std::string_view title);
  std::string GetCaption() const;

  // Called by the layer when the toolkit window is made or gone.
  virtual void AttachHandle(HWND handle);
  void DetachHandle() { handle_ = nullptr; }

 protected:
  // Binds the child objects to their toolkit windows by id and runs their
  // set-up. False when a child's control is missing.
  bool SetupChildren();

 private:
  void AdoptChild(std::unique_ptr<TWindowsObject> child);

  TWindowsObject* parent_;
  HWND handle_ = nullptr;
  bool transfer_ = false;
  std::string pendingCaption_;
  bool captionPending_ = false;
  std::unordered_map<unsigned, Handler> table_;
  std::vector<std::unique_ptr<TWindowsObject>> children_;
};

// The window object bound to a handle, nullptr for none.
TWindowsObject* WindowObjectOf(HWND window);

}  // namespace platform
