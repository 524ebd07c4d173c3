// The real message box and beep, installed when the application starts
// unless something (a test) has installed its own.
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "WindowRecord.h"
#include "platform/internal/ToolkitWindow.h"
#include "platform/MessageBox.h"
#include "platform/internal/ModalHooks.h"

namespace platform::internal {
namespace {

int ShowToolkitBox(HWND owner, std::string_view text, std::string_view caption, unsigned flags) {
  long style = 0;
  const unsigned type = flags & MB_TYPEMASK;
  switch (type) {
    case MB_OKCANCEL: style = wxOK | wxCANCEL; break;
    case MB_YESNO: style = wxYES_NO; break;
    case MB_YESNOCANCEL: style = wxYES_NO | wxCANCEL; break;
    case MB_RETRYCANCEL: style = wxOK | wxCANCEL; break;
    case MB_ABORTRETRYIGNORE: style = wxYES_NO | wxCANCEL; break;
    default: style = wxOK; break;
  }
  switch (flags & MB_ICONMASK) {
    case MB_ICONHAND: style |= wxICON_ERROR; break;
    case MB_ICONQUESTION: style |= wxICON_QUESTION; break;
    case MB_ICONEXCLAMATION: style |= wxICON_WARNING; break;
    case MB_ICONASTERISK: style |= wxICON_INFORMATION; break;
    default: break;
  }
  if (flags & MB_DEFBUTTON2) style |= (type == MB_YESNO || type == MB_YESNOCANCEL || type == MB_ABORTRETRYIGNORE)
                                          ? wxNO_DEFAULT
                                          : wxCANCEL_DEFAULT;
  if ((flags & MB_DEFBUTTON3) && (style & wxCANCEL)) style |= wxCANCEL_DEFAULT;
  wxMessageDialog box(wxGetTopLevelParent(ToolkitWindowOf(owner)), ToToolkit(text), ToToolkit(caption), style);
  if (type == MB_RETRYCANCEL) box.SetOKCancelLabels("&Retry", "Cancel");
  if (type == MB_ABORTRETRYIGNORE) box.SetYesNoCancelLabels("&Abort", "&Retry", "&Ignore");
  const int answer = box.ShowModal();
  switch (type) {
    case MB_RETRYCANCEL: return answer == wxID_OK ? IDRETRY : IDCANCEL;
    case MB_ABORTRETRYIGNORE: return answer == wxID_YES ? IDABORT : answer == wxID_NO ? IDRETRY : IDIGNORE;
    default: break;
  }
  switch (answer) {
    case wxID_YES: return IDYES;
    case wxID_NO: return IDNO;
    case wxID_CANCEL: return IDCANCEL;
    default: return IDOK;
  }
}

// Through the native-dialog hook like every toolkit dialog, so that a test
// is told of a box it did not expect instead of waiting for a person.
int ToolkitMessageBox(HWND owner, std::string_view text, std::string_view caption, unsigned flags) {
  NativeDialogRequest request{"message-box", std::string(caption), owner, {}};
  request.Fields["text"] = std::string(text);
  request.Fields["flags"] = std::to_string(flags);
  return RunNativeModal(request, [&](NativeDialogRequest&) { return ShowToolkitBox(owner, text, caption, flags); });
}

}  // namespace

void InstallToolkitMessageBox() {
  if (!MessageBoxProc) MessageBoxProc = ToolkitMessageBox;
  if (!MessageBeepProc) MessageBeepProc = [](unsigned) { wxBell(); };
}

}  // namespace platform::internal
