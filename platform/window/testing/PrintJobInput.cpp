// A print job as a user works it: the print system's own dialog sent to its
// file printer, a page range typed into it with real keys, and Cancel
// clicked in the printer's abort dialog through the X server.
#include <glib.h>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <string>

#include "platform/GuiHarness.h"
#include "platform/VirtualKeys.h"
#include "platform/internal/Injection.h"

namespace platform::testing {
namespace {

GtkWidget* ShownPrintDialog() {
  GList* windows = gtk_window_list_toplevels();
  GtkWidget* found = nullptr;
  for (GList* w = windows; w != nullptr && found == nullptr; w = w->next) {
    if (GTK_IS_PRINT_UNIX_DIALOG(w->data) && gtk_widget_get_mapped(GTK_WIDGET(w->data))) found = GTK_WIDGET(w->data);
  }
  g_list_free(windows);
  return found;
}

// How long an answer waits for its dialog to come and settle.
constexpr gint64 kPatience = 20 * G_USEC_PER_SEC;

struct ToFile {
  std::string uri;
  std::string pages;
  gint64 deadline = g_get_monotonic_time() + kPatience;
  bool filePrinterAsked = false;
  int rounds = 0;
};

gboolean AnswerToFile(gpointer data) {
  auto* answer = static_cast<ToFile*>(data);
  GtkWidget* dialog = ShownPrintDialog();
  if (dialog == nullptr) {
    if (g_get_monotonic_time() < answer->deadline) return G_SOURCE_CONTINUE;
    delete answer;
    return G_SOURCE_REMOVE;
  }
  auto* print = GTK_PRINT_UNIX_DIALOG(dialog);
  if (!answer->filePrinterAsked) {
    // As the user picks "Print to File" and names the file.
    GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(print);
    gtk_print_settings_set_printer(settings, "Print to File");
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, answer->uri.c_str());
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
    gtk_print_unix_dialog_set_settings(print, settings);
    g_object_unref(settings);
    answer->filePrinterAsked = true;
    return G_SOURCE_CONTINUE;
  }
  GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(print);
  const bool ready = printer != nullptr && gtk_printer_is_virtual(printer);
  // Keys reach the dialog only once the server gave it the focus.
  const bool focused = gtk_window_is_active(GTK_WINDOW(dialog));
  if ((!ready || !focused) && g_get_monotonic_time() < answer->deadline) {
    if (!focused && ++answer->rounds % 10 == 1) gtk_window_present(GTK_WINDOW(dialog));
    return G_SOURCE_CONTINUE;
  }
  if (ready && !answer->pages.empty()) {
    // Alt+E: the "Pages" choice, into its field.
    internal::PressKeyNatively('E', kAlt);
    internal::TypeTextNatively(answer->pages);
  }
  gtk_dialog_response(GTK_DIALOG(dialog), ready ? GTK_RESPONSE_OK : GTK_RESPONSE_CANCEL);
  delete answer;
  return G_SOURCE_REMOVE;
}

// The printer's abort dialog while it is up, and its Cancel button.
wxWindow* ShownAbortCancel() {
  for (wxWindow* top : wxTopLevelWindows) {
    if (top->GetName() != "PrintAbortDialog" || !top->IsShown()) continue;
    for (wxWindow* child : top->GetChildren())
      if (child->GetId() == wxID_CANCEL) return child;
  }
  return nullptr;
}

gboolean CancelWhenShown(gpointer data) {
  auto* deadline = static_cast<gint64*>(data);
  if (!ClickAbortDialogCancelNatively() && g_get_monotonic_time() < *deadline) return G_SOURCE_CONTINUE;
  delete deadline;
  return G_SOURCE_REMOVE;
}

}  // namespace

void AnswerNextPrintDialogToFile(const std::string& pdf, const std::string& pages) {
  auto* answer = new ToFile;
  gchar* uri = g_filename_to_uri(pdf.c_str(), nullptr, nullptr);
  answer->uri = uri != nullptr ? uri : "";
  g_free(uri);
  answer->pages = pages;
  g_timeout_add(50, AnswerToFile, answer);
}

bool ClickAbortDialogCancelNatively() {
  wxWindow* cancel = ShownAbortCancel();
  if (cancel == nullptr) return false;
  const wxRect place = cancel->GetScreenRect();
  wxUIActionSimulator pointer;
  pointer.MouseMove(place.GetX() + place.GetWidth() / 2, place.GetY() + place.GetHeight() / 2);
  internal::Settle();
  pointer.MouseClick();
  internal::Settle();
  return true;
}

void CancelNextAbortDialogNatively() {
  g_timeout_add(50, CancelWhenShown, new gint64(g_get_monotonic_time() + kPatience));
}

}  // namespace platform::testing
