// A print job as a user works it: the print system's own dialog sent to its
// file printer, a page range typed into it with real keys, and Cancel
// clicked in the printer's abort dialog through the X server.
#include <glib.h>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <wx/toplevel.h>

#include <string>

#include "platform/GuiHarness.h"
#include "platform/internal/Injection.h"
#include "ToolkitDialogs.h"

namespace platform::testing {
namespace {

// The dialog's list of printers.
void FindPrinterList(GtkWidget* widget, gpointer data) {
  auto** list = static_cast<GtkTreeView**>(data);
  if (*list != nullptr) return;
  if (GTK_IS_TREE_VIEW(widget)) *list = GTK_TREE_VIEW(widget);
  else if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), FindPrinterList, data);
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
  GtkWidget* dialog = GTK_WIDGET(ShownToolkitDialog("GtkPrintUnixDialog"));
  if (dialog == nullptr) {
    if (g_get_monotonic_time() < answer->deadline) return G_SOURCE_CONTINUE;
    delete answer;
    return G_SOURCE_REMOVE;
  }
  auto* print = GTK_PRINT_UNIX_DIALOG(dialog);
  if (!answer->filePrinterAsked) {
    // As the user picks "Print to File" and names the file. A printer
    // takes its choices from the settings when it is chosen: one the
    // dialog chose already (the last job's) is let go first.
    GtkTreeView* printers = nullptr;
    FindPrinterList(dialog, &printers);
    if (printers != nullptr) gtk_tree_selection_unselect_all(gtk_tree_view_get_selection(printers));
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
  const bool focused = answer->pages.empty() || gtk_window_is_active(GTK_WINDOW(dialog));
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

struct CancelWhenShown {
  gint64 deadline = g_get_monotonic_time() + kPatience;
  bool seen = false;

  static gboolean Poll(gpointer data) {
    auto* self = static_cast<CancelWhenShown*>(data);
    // A dialog just shown may not be on the screen yet: it is clicked the
    // round after it was first seen.
    const bool shown = ShownAbortCancel() != nullptr;
    const bool clicked = shown && self->seen && ClickAbortDialogCancelNatively();
    self->seen = shown;
    if (!clicked && g_get_monotonic_time() < self->deadline) return G_SOURCE_CONTINUE;
    delete self;
    return G_SOURCE_REMOVE;
  }
};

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
  // Only sent: the job goes on drawing its pages while the program runs,
  // and its abort dialog takes the click between two pages, as a user's.
  const wxRect place = cancel->GetScreenRect();
  SendClickNatively(place.GetX() + place.GetWidth() / 2, place.GetY() + place.GetHeight() / 2);
  return true;
}

void CancelNextAbortDialogNatively() {
  // Above the print job's own work, which would otherwise keep it waiting
  // until the last page.
  g_timeout_add_full(G_PRIORITY_HIGH, 50, &CancelWhenShown::Poll, new CancelWhenShown, nullptr);
}

}  // namespace platform::testing
