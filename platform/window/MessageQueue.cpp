// Posted messages: queued in the order posted and delivered from the
// toolkit's event loop once the current handler has returned.
#include <deque>
#include <functional>

#include <glib.h>

#include "MessageQueue.h"
#include "WindowRecord.h"

namespace platform::internal {
namespace {

struct Posted {
  HWND window;
  unsigned message;
  WPARAM wParam;
  LPARAM lParam;
};

std::deque<Posted>& Queue() {
  static std::deque<Posted> queue;
  return queue;
}

bool wakeScheduled = false;
int draining = 0;

// A main-loop source rather than the toolkit's pending events: it runs in
// nested (modal) loops as well, whatever handler is running.
gboolean Wake(gpointer) {
  wakeScheduled = false;
  DeliverPosted();
  return G_SOURCE_REMOVE;
}

void ScheduleWake() {
  if (wakeScheduled) return;
  wakeScheduled = true;
  g_idle_add_full(G_PRIORITY_DEFAULT, Wake, nullptr, nullptr);
}

}  // namespace

void PostToQueue(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) {
  Queue().push_back({window, message, wParam, lParam});
  ScheduleWake();
}

bool DeliverPosted() {
  bool any = false;
  ++draining;
  // Only what was queued before this call: a message posted by one of these
  // handlers waits for the next round, so every handler finishes first.
  std::size_t n = Queue().size();
  while (n-- > 0 && !Queue().empty()) {
    Posted p = Queue().front();
    Queue().pop_front();
    any = true;
    Deliver(p.window, p.message, p.wParam, p.lParam);
  }
  --draining;
  if (!Queue().empty()) ScheduleWake();
  return any;
}

bool HasPosted() { return !Queue().empty(); }

bool DeliverOnePosted(const std::function<bool(const TMessage&)>& filter) {
  if (Queue().empty()) return false;
  Posted p = Queue().front();
  Queue().pop_front();
  TMessage m{p.window, p.message, p.wParam, p.lParam, 0};
  if (!(filter && filter(m))) Deliver(p.window, p.message, p.wParam, p.lParam);
  return true;
}

void DiscardPosted() { Queue().clear(); }

}  // namespace platform::internal
