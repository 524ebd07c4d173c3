// Private: the queue behind PostMessage.
#pragma once

#include <functional>

#include "platform/Handles.h"
#include "platform/Messages.h"

namespace platform::internal {

void PostToQueue(HWND window, unsigned message, WPARAM wParam, LPARAM lParam);
// Delivers what is queued now; true when something was delivered.
bool DeliverPosted();
bool HasPosted();
// The oldest posted message, offered to filter first.
bool DeliverOnePosted(const std::function<bool(const TMessage&)>& filter);
void DiscardPosted();

}  // namespace platform::internal
