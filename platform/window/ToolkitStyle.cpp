#include "ToolkitStyle.h"

#include <gtk/gtk.h>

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
  if (!screen) return;
  GtkCssProvider* provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider, kCss, -1, nullptr);
  gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(provider);
}

}  // namespace platform::internal
