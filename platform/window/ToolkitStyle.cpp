/*
 * Loosens the GTK theme's sizes for the whole screen and measures the height a control would ask
 * for by itself.
 */
#include "ToolkitStyle.h"

#include <gtk/gtk.h>
#include <wx/window.h>

#include "platform/internal/ToolkitWindow.h"

namespace platform::internal {

void InstallToolkitStyle() {
  static const char kCss[] =
      "button { padding: 0px 4px; min-height: 0px; min-width: 0px; }\n"
      "entry { padding: 0px 3px; min-height: 0px; }\n"
      "combobox button, combobox entry { padding-top: 0px; padding-bottom: 0px; min-height: 0px; }\n"
      "checkbutton, radiobutton { padding: 0px; min-height: 0px; }\n"
      "textview { padding: 0px; }\n"
      "scrollbar slider { min-width: 6px; min-height: 6px; }\n";
  GdkScreen* screen = gdk_screen_get_default();
  // Without a default screen there is nothing to attach the rules to, and the theme stays as it
  // is.
  if (!screen) return;
  GtkCssProvider* provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider, kCss, -1, nullptr);
  gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  // The screen keeps its own reference to the provider, so ours is dropped here.
  g_object_unref(provider);
}

int ToolkitNaturalHeight(wxWindow* control) {
  GtkWidget* widget = control ? control->GetHandle() : nullptr;
  if (!widget) return 0;
  // A size set on the widget would be the answer, whatever its font asks.
  int width = -1, height = -1;
  gtk_widget_get_size_request(widget, &width, &height);
  // -1 lifts any fixed size for the measurement only; the saved request goes back before
  // returning.
  gtk_widget_set_size_request(widget, -1, -1);
  int minimum = 0, natural = 0;
  gtk_widget_get_preferred_height(widget, &minimum, &natural);
  gtk_widget_set_size_request(widget, width, height);
  return natural;
}

}  // namespace platform::internal
