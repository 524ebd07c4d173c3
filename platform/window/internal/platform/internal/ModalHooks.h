// Hooks through which tests answer every modal dialog and box without a
// person: the test harness fills them in. Platform code that shows a
// toolkit-native modal dialog (file, font, print dialogs) asks
// RunNativeModal first, so tests can answer those too.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/Handles.h"

namespace platform::internal {

// Called inside the modal loop of every dialog that ExecDialog runs, once
// it is shown. The hook must end the dialog (e.g. by pressing one of its
// buttons); the layer ends it with IDCANCEL if it does not.
using ModalDialogHook = std::function<void(HWND dialog)>;
void SetModalDialogHook(ModalDialogHook hook);
const ModalDialogHook& GetModalDialogHook();

// A toolkit-native modal dialog described by its kind ("open-file",
// "save-file", "font", "print", "print-setup", ...), a title and named
// fields in and out (Windows-1252 texts).
struct NativeDialogRequest {
  std::string Kind;
  std::string Title;
  HWND Owner = nullptr;
  std::map<std::string, std::string> Fields;
};
// Returns the dialog's result (as the real dialog would: an IDOK/IDCANCEL
// style id) after filling Fields. When a hook is set it answers; otherwise
// showReal runs the toolkit dialog.
using NativeDialogHook = std::function<int(NativeDialogRequest& request)>;
void SetNativeDialogHook(NativeDialogHook hook);
int RunNativeModal(NativeDialogRequest& request, const std::function<int(NativeDialogRequest&)>& showReal);
// The number a field holds; Otherwise when the field is missing or holds
// no number.
int NumberField(const std::map<std::string, std::string>& fields, const std::string& name,
                int otherwise);

}  // namespace platform::internal
