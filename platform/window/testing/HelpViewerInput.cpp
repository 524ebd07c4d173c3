// The harness's real input to the help viewer: the pointer and the window
// manager's requests through the X server, as a user's reach the viewer;
// and the height its text fields are drawn at.
#include <gtk/gtk.h>
#include <wx/bookctrl.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlcell.h>
#include <wx/html/htmlwin.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "platform/GuiHarness.h"
#include "platform/internal/Injection.h"
#include "platform/internal/ToolkitWindow.h"

namespace platform::testing {

namespace {

using internal::FromToolkit;

template <typename T>
T* FindInside(wxWindow* window) {
  if (!window) return nullptr;
  if (auto* found = dynamic_cast<T*>(window)) return found;
  for (wxWindow* child : window->GetChildren())
    if (T* found = FindInside<T>(child)) return found;
  return nullptr;
}

wxWindow* ShownFrame() {
  wxWindow* frame = internal::HelpViewerFrame();
  return frame && frame->IsShown() ? frame : nullptr;
}

// The middle of a notebook tab, on the screen.
bool TabPoint(wxBookCtrlBase* book, std::string_view label, wxPoint& point) {
  for (std::size_t i = 0; i < book->GetPageCount(); ++i) {
    if (FromToolkit(book->GetPageText(i)) != label) continue;
    auto* notebook = GTK_NOTEBOOK(book->GetHandle());
    GtkWidget* tab = gtk_notebook_get_tab_label(notebook, gtk_notebook_get_nth_page(notebook, static_cast<int>(i)));
    return internal::WidgetPointOnScreen(tab, gtk_widget_get_allocated_width(tab) / 2,
                                         gtk_widget_get_allocated_height(tab) / 2, point.x, point.y);
  }
  return false;
}

// The words of the page in their order, each with the link it is part of.
void Words(const wxHtmlCell* cell, std::vector<const wxHtmlCell*>& words) {
  for (; cell; cell = cell->GetNext()) {
    if (cell->IsTerminalCell()) words.push_back(cell);
    else Words(cell->GetFirstChild(), words);
  }
}

std::string Trimmed(const wxString& text) {
  wxString t = text;
  return FromToolkit(t.Trim(true).Trim(false));
}

// The middle of the first word of the link whose words read label.
bool LinkPoint(wxHtmlWindow* html, std::string_view label, wxPoint& point) {
  std::vector<const wxHtmlCell*> words;
  Words(html->GetInternalRepresentation(), words);
  for (std::size_t i = 0; i < words.size(); ++i) {
    const wxHtmlLinkInfo* link = words[i]->GetLink();
    if (!link || (i > 0 && words[i - 1]->GetLink() && words[i - 1]->GetLink()->GetHref() == link->GetHref()))
      continue;
    std::string text;
    for (std::size_t j = i; j < words.size() && words[j]->GetLink() &&
                            words[j]->GetLink()->GetHref() == link->GetHref(); ++j)
      text += words[j]->ConvertToText(nullptr).ToStdString();
    if (Trimmed(wxString::FromUTF8(text)) != label) continue;
    const wxPoint at = words[i]->GetAbsPos() + wxPoint(words[i]->GetWidth() / 2, words[i]->GetHeight() / 2);
    point = html->ClientToScreen(html->CalcScrolledPosition(at));
    return true;
  }
  return false;
}

// The text field of the navigation pane with this label.
wxTextCtrl* PaneField(std::string_view pane) {
  auto* book = FindInside<wxBookCtrlBase>(ShownFrame());
  if (!book) return nullptr;
  for (std::size_t i = 0; i < book->GetPageCount(); ++i)
    if (FromToolkit(book->GetPageText(i)) == pane) return FindInside<wxTextCtrl>(book->GetPage(i));
  return nullptr;
}

}  // namespace

bool ClickHelpViewerNatively(std::string_view label) {
  wxWindow* frame = ShownFrame();
  if (!frame) return false;
  wxPoint point;
  auto* book = FindInside<wxBookCtrlBase>(frame);
  auto* html = FindInside<wxHtmlWindow>(frame);
  if (!(book && TabPoint(book, label, point)) && !(html && LinkPoint(html, label, point))) return false;
  ClickScreenNatively(point.x, point.y);
  return true;
}

bool ClickHelpViewerFieldNatively(std::string_view pane) {
  wxTextCtrl* field = PaneField(pane);
  if (!field || !field->IsShownOnScreen()) return false;
  const wxPoint at = field->GetScreenRect().GetLeftTop() + wxPoint(8, field->GetSize().y / 2);
  ClickScreenNatively(at.x, at.y);
  return true;
}

HelpViewerFieldHeight HelpViewerField(std::string_view pane) {
  wxTextCtrl* field = PaneField(pane);
  if (!field) return {};
  return {field->GetSize().y, internal::ToolkitNaturalHeight(field)};
}

bool CloseHelpViewerNatively() {
  wxWindow* frame = ShownFrame();
  if (!frame) return false;
  // What the toolkit makes of the window manager's close request.
  GdkEvent* request = gdk_event_new(GDK_DELETE);
  request->any.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(GTK_WIDGET(frame->GetHandle()))));
  request->any.send_event = TRUE;
  gdk_event_put(request);
  gdk_event_free(request);
  Settle();
  return true;
}

}  // namespace platform::testing
