#include "platform/internal/ModalHooks.h"

namespace platform::internal {
namespace {
ModalDialogHook& DialogHook() {
  static ModalDialogHook hook;
  return hook;
}
NativeDialogHook& NativeHook() {
  static NativeDialogHook hook;
  return hook;
}
}  // namespace

void SetModalDialogHook(ModalDialogHook hook) { DialogHook() = std::move(hook); }
const ModalDialogHook& GetModalDialogHook() { return DialogHook(); }

void SetNativeDialogHook(NativeDialogHook hook) { NativeHook() = std::move(hook); }

int RunNativeModal(NativeDialogRequest& request, const std::function<int(NativeDialogRequest&)>& showReal) {
  if (NativeHook()) return NativeHook()(request);
  return showReal ? showReal(request) : 0;
}

int NumberField(const std::map<std::string, std::string>& fields, const std::string& name,
                int otherwise) {
  auto it = fields.find(name);
  if (it == fields.end()) return otherwise;
  try {
    return std::stoi(it->second);
  } catch (...) {
    return otherwise;
  }
}

}  // namespace platform::internal
