// Private: the queue behind PostMessage.
#pragma once

#include "platform/Handles.h"
#include "platform/Messages.h"

namespace platform::internal {

void PostToQueue(HWND window, unsigned message, WPARAM wParam, LPARAM lParam);
// Delivers what is queued now; true when something was delivered.
bool DeliverPosted();
bool HasPosted();
void DiscardPosted();

}  // namespace platform::internal
