// Private: toolkit key codes and the old platform's virtual keys.
#pragma once

namespace platform::internal {

// 0 when the toolkit key has no virtual key.
int VirtualKeyOf(int toolkitKey);
// 0 when the virtual key has no toolkit key.
int ToolkitKeyOf(int virtualKey);

}  // namespace platform::internal
