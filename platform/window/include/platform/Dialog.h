// Dialogs made from dialog templates: modal dialogs (run by the
// application's ExecDialog) and the dialog-style top-level window.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/Resources.h"
#include "platform/Window.h"

namespace platform {

class TDialog : public TWindowsObject {
 public:
  TDialog(TWindowsObject* parent, ResourceId name);
  ~TDialog() override;

  const ResourceId& Name() const { return name_; }

  // Modal run (the application's ExecDialog calls it): made, set up, shown
  // until a button ends it, then its toolkit window is destroyed. Returns
  // the ending id, IDCANCEL when it cannot be made.
  int Execute();
  // Modeless: made and shown; false when it cannot be made.
  bool Create() override;
  bool IsModal() const { return modal_; }

  // Binds the controls and fills them from the transfer buffer.
  void SetupWindow() override;
  // OK: CanClose (every control valid), then the OK check, collect into
  // the transfer buffer, end with IDOK. Cancel: end with IDCANCEL.
  virtual void Ok(TMessage& message);
  // A check of the dialog's owner that OK runs once every control agrees,
  // before anything is collected: false keeps the dialog open as it is
  // (the check tells the user why). Empty: none.
  void SetOkCheck(std::function<bool()> check) { okCheck_ = std::move(check); }
  virtual void Cancel(TMessage& message);
  void WMClose(TMessage& message) override;
  // Ends a modal run with result; destroys a modeless dialog.
  void EndDlg(int result);

 protected:
  // Builds the toolkit window from the template; false when there is no
  // such template. frame: a top-level window of its own class.
  bool MakeFromTemplate(bool frame);
  // MakeFromTemplate, then SetupWindow; a window whose set-up failed is
  // destroyed. False when there is no window afterwards.
  bool MakeAndSetUp(bool frame);

 private:
  ResourceId name_;
  std::function<bool()> okCheck_;
  bool setupFailed_ = false;
  bool modal_ = false;
};

// A dialog template used as a top-level window (the main window): a
// window class of its own, with the template's menu and icon, placed where
// the window manager puts new windows when the template says CW_USEDEFAULT.
class TDlgWindow : public TDialog {
 public:
  TDlgWindow(TWindowsObject* parent, ResourceId name);

  bool Create() override;
  // The class the window registers as; the template's class by default.
  virtual std::string GetClassName();
  // Fills the class's style and icon; descendants add to it.
  virtual void GetWindowClass(TWindowClass& windowClass);
};

}  // namespace platform
