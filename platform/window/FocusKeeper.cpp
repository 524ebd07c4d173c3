/*
 * Records the focused control and the focus widgets of the top-level windows on construction and
 * gives them back on destruction, as a scope guard. Held references keep the GTK objects valid in
 * between.
 */
#include "platform/internal/FocusKeeper.h"

#include <gtk/gtk.h>
#include <wx/toplevel.h>

#include "WindowRecord.h"
#include "platform/WindowApi.h"

namespace platform::internal {

FocusKeeper::FocusKeeper() : focus_(GetFocus()) {
  for (wxWindow* top : wxTopLevelWindows) {
    auto* window = GTK_WINDOW(top->GetHandle());
    if (GtkWidget* focus = window ? gtk_window_get_focus(window) : nullptr)
      windows_.emplace_back(GTK_WINDOW(g_object_ref(window)), GTK_WIDGET(g_object_ref(focus)));
  }
}

FocusKeeper::~FocusKeeper() {
  for (const auto& [window, focus] : windows_) {
    // A window that has a focus widget by now keeps it, and a widget moved out, hidden or disabled
    // is skipped.
    if (!gtk_window_get_focus(window) && gtk_widget_get_toplevel(focus) == GTK_WIDGET(window) &&
        gtk_widget_is_sensitive(focus) && gtk_widget_get_visible(focus))
      gtk_window_set_focus(window, focus);
    g_object_unref(focus);
    g_object_unref(window);
  }
  WindowRecord* r = FindRecord(focus_);
  if (r && r->window->IsShownOnScreen() && r->window->IsEnabled()) SetFocus(focus_);
}

}  // namespace platform::internal
