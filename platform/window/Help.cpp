#include "platform/Help.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/frame.h>
#include <wx/fs_arc.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/modalhook.h>
#include <wx/splitter.h>
#include <wx/textctrl.h>

#include "WindowRecord.h"
#include "platform/ApplicationName.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/internal/FocusKeeper.h"
#include "platform/internal/Injection.h"
#include "platform/internal/ToolkitWindow.h"

namespace platform {

WinHelpFunction WinHelpProc;

namespace {

namespace fs = std::filesystem;
using internal::FindRecord;
using internal::RecordOf;
using internal::TopLevelOf;
using internal::WindowKind;
using internal::WindowRecord;

std::string& HelpDirectory() {
  static std::string dir;
  return dir;
}

wxFrame* ViewerFrame();

// A modal dialog that names no owner takes the active window for one and
// joins that window's group: with the viewer active, the dialog's grab
// would hold the viewer and leave the program's own windows free. So the
// viewer is no owner for a dialog that is not its own while that dialog
// picks one; the viewer's own dialogs and its search's progress window,
// which finds its owner later, still take it.
class NoOwnerForOtherDialogs : public wxModalDialogHook {
 protected:
  int Enter(wxDialog* dialog) override {
    wxFrame* frame = ViewerFrame();
    if (!frame) return wxID_NONE;
    const bool own = wxGetTopLevelParent(dialog->GetParent()) == frame;
    Exclude(frame, !own);
    if (!own) wxTheApp->CallAfter([] { Exclude(ViewerFrame(), false); });
    return wxID_NONE;
  }

 private:
  static void Exclude(wxFrame* frame, bool exclude) {
    if (!frame) return;
    const long style = frame->GetExtraStyle();
    frame->SetExtraStyle(exclude ? style | wxWS_EX_TRANSIENT : style & ~wxWS_EX_TRANSIENT);
  }
};

// The toolkit's help window embedded in a frame of our own: the toolkit's
// own help frame takes a grab (and a loop of its own) whenever it shows, as
// a modal window would.
struct Viewer {
  std::unique_ptr<wxHtmlHelpController> controller;
  wxFrame* frame = nullptr;
  std::string book;
  HWND opener = nullptr;  // the top-level window of the last call
  NoOwnerForOtherDialogs ownerGuard;  // registered while the frame lives

  void Close() {
    controller.reset();
    if (frame) {
      ownerGuard.Unregister();
      frame->Destroy();
      frame = nullptr;
    }
    book.clear();
    opener = nullptr;
  }
};

Viewer& TheViewer() {
  static Viewer viewer;
  return viewer;
}

wxFrame* ViewerFrame() { return TheViewer().frame; }

fs::path ProgramDirectory() {
  const std::string exe = ProgramPath();
  return exe.empty() ? fs::current_path() : fs::path(exe).parent_path();
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The viewer has no call for its search pane alone: its page is chosen in
// the navigation book.
bool ShowSearchPane(wxWindow* window) {
  if (!window) return false;
  if (auto* book = dynamic_cast<wxBookCtrlBase*>(window)) {
    for (std::size_t i = 0; i < book->GetPageCount(); ++i) {
      if (book->GetPageText(i).Lower().Contains("search")) {
        book->SetSelection(i);
        return true;
      }
    }
  }
  for (wxWindow* child : window->GetChildren())
    if (ShowSearchPane(child)) return true;
  return false;
}

// The viewer works beside the program's modal dialogs as the help program
// did. A modal dialog's grab holds every window of its group: in a group
// of its own, the viewer takes its clicks and keys. And the toolkit closes
// no frame from its close box while a modal dialog runs, but it does close
// a dialog-like window.
void WorkBesideModalDialogs(wxFrame* frame) {
  GtkWindowGroup* group = gtk_window_group_new();
  gtk_window_group_add_window(group, GTK_WINDOW(frame->GetHandle()));
  g_object_unref(group);  // the window holds it
  frame->SetExtraStyle(frame->GetExtraStyle() | wxTOPLEVEL_EX_DIALOG);
}

// The viewer's own search, from its button or Enter in its field: it shows
// its progress in a window that disables every other while it runs, and
// the program's dialog came back with no control focused.
void KeepFocusAcrossSearches(wxHtmlHelpWindow* window) {
  auto search = [window](wxCommandEvent& event) {
    static bool inside = false;
    if (inside) {
      event.Skip();  // on to the viewer's own handler
      return;
    }
    inside = true;
    {
      const internal::FocusKeeper focus;
      window->ProcessWindowEvent(event);
    }
    inside = false;
  };
  window->Bind(wxEVT_BUTTON, search, wxID_HTML_SEARCHBUTTON);
  window->Bind(wxEVT_TEXT_ENTER, search, wxID_HTML_SEARCHTEXT);
}

// The viewer's own layout gives its Index and Search fields less height
// than the toolkit asks for their font: typed text would be half hidden.
void FitFieldsToTheirFont(wxWindow* window) {
  if (auto* field = dynamic_cast<wxTextCtrl*>(window)) {
    field->SetMinSize(wxSize(-1, internal::ToolkitNaturalHeight(field)));
    field->GetParent()->Layout();
  }
  for (wxWindow* child : window->GetChildren()) FitFieldsToTheirFont(child);
}

// A top-level window on the screen as the user sees it: with the window
// manager's frame round it, its caption too.
wxRect SeenOnScreen(wxWindow* top) {
  GtkWidget* widget = top->GetHandle();
  GdkWindow* window = widget ? gtk_widget_get_window(widget) : nullptr;
  if (!window || !gtk_widget_get_mapped(widget)) return top->GetScreenRect();
  GdkRectangle frame;
  gdk_window_get_frame_extents(window, &frame);
  return wxRect(frame.x, frame.y, frame.width, frame.height);
}

// The viewer's size where the screen has room, and the least it is
// narrowed or lowered to beside a dialog.
const wxSize kViewerSize(900, 600);
const wxSize kSmallestBeside(480, 340);
// Wide enough for the Contents, Index and Search tabs side by side.
constexpr int kContentsWidth = 320;

// Help asked for from a dialog, by its Help button or F1 alike, shows the
// viewer beside it, on its right, left, below or above: where it covers the
// least of the dialog, and of those where it is largest, narrowed or
// lowered to the room there is. A viewer already open, from the main window
// or another dialog, moves there unless it leaves this dialog clear.
void PlaceBeside(wxFrame* frame, wxHtmlHelpWindow* window, HWND opener) {
  WindowRecord* r = FindRecord(opener);
  if (!r || r->kind != WindowKind::Dialog || !r->window->IsShown()) return;
  const wxRect d = SeenOnScreen(r->window);
  if (frame->IsShown() && !SeenOnScreen(frame).Intersects(d)) return;
  const int display = wxDisplay::GetFromWindow(r->window);
  const wxRect screen = wxDisplay(display == wxNOT_FOUND ? 0 : display).GetClientArea();
  wxRect best;
  long bestCovered = 0, bestArea = 0;
  const auto consider = [&](int roomX, int roomY, auto place) {
    wxSize size(std::clamp(roomX, kSmallestBeside.x, kViewerSize.x), std::clamp(roomY, kSmallestBeside.y, kViewerSize.y));
    size.DecTo(screen.GetSize());
    wxRect rect(place(size), size);
    rect.x = std::clamp(rect.x, screen.x, screen.GetRight() + 1 - size.x);
    rect.y = std::clamp(rect.y, screen.y, screen.GetBottom() + 1 - size.y);
    wxRect over = rect;
    over.Intersect(d);
    const long covered = over.IsEmpty() ? 0 : long{over.width} * over.height, area = long{size.x} * size.y;
    if (best.IsEmpty() || covered < bestCovered || (covered == bestCovered && area > bestArea)) {
      best = rect;
      bestCovered = covered;
      bestArea = area;
    }
  };
  consider(screen.GetRight() - d.GetRight(), screen.height, [&](wxSize) { return wxPoint(d.GetRight() + 1, d.y); });
  consider(d.x - screen.x, screen.height, [&](wxSize s) { return wxPoint(d.x - s.x, d.y); });
  consider(screen.width, screen.GetBottom() - d.GetBottom(), [&](wxSize) { return wxPoint(d.x, d.GetBottom() + 1); });
  consider(screen.width, d.y - screen.y, [&](wxSize s) { return wxPoint(d.x, d.y - s.y); });
  frame->SetSize(best);
  if (wxSplitterWindow* splitter = window->GetSplitterWindow())
    splitter->SetSashPosition(std::min(kContentsWidth, best.width * 2 / 5));
}

// Closed by the user, the viewer hands the keyboard back: to the modal
// dialog that runs, if one does, else to the window that opened it.
void ReturnToTheProgram(HWND opener) {
  // The last made is the innermost of nested ones.
  for (auto* node = wxTopLevelWindows.GetLast(); node; node = node->GetPrevious()) {
    if (auto* dialog = dynamic_cast<wxDialog*>(node->GetData()); dialog && dialog->IsModal() && RecordOf(dialog)) {
      dialog->Raise();
      return;
    }
  }
  if (WindowRecord* r = FindRecord(opener); r && r->window->IsShown()) r->window->Raise();
}

void EnsureFileSystems() {
  static bool done = false;
  if (done) return;
  done = true;
  wxFileSystem::AddHandler(new wxArchiveFSHandler);
}

}  // namespace

void SetHelpDirectory(std::string directory) { HelpDirectory() = std::move(directory); }

std::string FindHelpBook(std::string_view helpFile) {
  const fs::path given(std::string{helpFile});
  const std::string base = given.stem().string();
  if (base.empty()) return std::string();
  std::vector<fs::path> dirs;
  if (!HelpDirectory().empty()) dirs.emplace_back(HelpDirectory());
  if (const char* env = std::getenv("DIALVEX_HELP_DIR")) dirs.emplace_back(env);
  if (given.has_parent_path()) dirs.push_back(given.parent_path());
  const fs::path program = ProgramDirectory();
  dirs.push_back(program);
  dirs.push_back(program / "help");
  // An installed program: bin/dialvex with its book in share/dialvex.
  dirs.push_back(program.parent_path() / "share" / "dialvex");
  for (const fs::path& dir : dirs) {
    for (const std::string& name : {base, Lower(base), Upper(base)}) {
      for (const fs::path& candidate : {dir / (name + ".htb"), dir / (name + ".zip"), dir / name / (name + ".hhp"),
                                        dir / (name + ".hhp")}) {
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
      }
    }
  }
  return std::string();
}

bool WinHelp(HWND window, std::string_view helpFile, unsigned command, std::uintptr_t data) {
  if (WinHelpProc) return WinHelpProc(window, helpFile, command, data);
  Viewer& viewer = TheViewer();
  if (command == HELP_QUIT) {
    viewer.Close();
    return true;
  }
  const std::string book = FindHelpBook(helpFile);
  if (book.empty()) {
    MessageBox(window, "Cannot find the help file " + std::string(helpFile) + ".", ApplicationName(),
               MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  if (!viewer.controller || viewer.book != book) {
    EnsureFileSystems();
    viewer.Close();
    viewer.controller = std::make_unique<wxHtmlHelpController>(wxHF_EMBEDDED | wxHF_DEFAULT_STYLE);
    viewer.frame = new wxFrame(nullptr, wxID_ANY, internal::ToToolkit(ApplicationName() + " Help"), wxDefaultPosition,
                               kViewerSize);
    auto* window = new wxHtmlHelpWindow(viewer.frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                        wxTAB_TRAVERSAL | wxBORDER_NONE, wxHF_DEFAULT_STYLE,
                                        viewer.controller->GetHelpData());
    viewer.controller->SetHelpWindow(window);
    FitFieldsToTheirFont(window);
    KeepFocusAcrossSearches(window);
    if (wxSplitterWindow* splitter = window->GetSplitterWindow()) splitter->SetSashPosition(kContentsWidth);
    WorkBesideModalDialogs(viewer.frame);
    viewer.ownerGuard.Register();
    viewer.frame->Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& event) {
      Viewer& v = TheViewer();
      if (event.CanVeto() && v.frame) {
        // Closed by the user: kept for the next call, as the help program was.
        event.Veto();
        v.frame->Hide();
        ReturnToTheProgram(v.opener);
        return;
      }
      event.Skip();
    });
    if (!viewer.controller->AddBook(wxFileName(wxString::FromUTF8(book)), false)) {
      viewer.Close();
      return false;
    }
    viewer.book = book;
  }
  // The viewer is a window of its own, as the old help program was: given
  // a modal dialog as its parent, the toolkit would make it modal too.
  viewer.opener = TopLevelOf(window);
  PlaceBeside(viewer.frame, viewer.controller->GetHelpWindow(), viewer.opener);
  viewer.frame->Show();
  viewer.frame->Raise();
  switch (command) {
    case HELP_CONTEXT:
      if (viewer.controller->Display(static_cast<int>(data))) return true;
      viewer.controller->DisplayContents();
      return false;
    case HELP_INDEX:
    case HELP_HELPONHELP:
      return viewer.controller->DisplayContents();
    case HELP_COMMAND: {
      const std::string macro = data ? reinterpret_cast<const char*>(data) : "";
      if (Lower(macro).rfind("search(", 0) == 0) {
        viewer.controller->DisplayContents();
        return ShowSearchPane(viewer.controller->GetHelpWindow());
      }
      return false;
    }
    default:
      return false;
  }
}

namespace {

// The viewer's window while it is open, else nullptr.
wxHtmlHelpWindow* OpenHelpWindow() {
  Viewer& viewer = TheViewer();
  return viewer.controller ? viewer.controller->GetHelpWindow() : nullptr;
}

wxHtmlWindow* ShownPage() {
  wxHtmlHelpWindow* window = OpenHelpWindow();
  return window ? window->GetHtmlWindow() : nullptr;
}

}  // namespace

std::string HelpViewerPane() {
  wxHtmlHelpWindow* window = OpenHelpWindow();
  if (!window) return std::string();
  std::vector<wxWindow*> pending{window};
  while (!pending.empty()) {
    wxWindow* w = pending.back();
    pending.pop_back();
    if (auto* book = dynamic_cast<wxBookCtrlBase*>(w)) {
      const int page = book->GetSelection();
      return page < 0 ? std::string() : book->GetPageText(static_cast<std::size_t>(page)).ToStdString();
    }
    for (wxWindow* child : w->GetChildren()) pending.push_back(child);
  }
  return std::string();
}

std::string HelpViewerPage() {
  wxHtmlWindow* html = ShownPage();
  if (!html) return std::string();
  // A page of a packed book is "book.htb#zip:page.html".
  const wxString page = html->GetOpenedPage().AfterLast('/').AfterLast(':');
  return wxFileName(page).GetFullName().ToStdString();
}

std::string HelpViewerText() {
  wxHtmlWindow* html = ShownPage();
  return html ? std::string(html->ToText().ToUTF8().data()) : std::string();
}

std::vector<std::string> HelpViewerIndex() {
  std::vector<std::string> keywords;
  Viewer& viewer = TheViewer();
  if (!viewer.controller) return keywords;
  const wxHtmlHelpDataItems& items = viewer.controller->GetHelpData()->GetIndexArray();
  for (std::size_t i = 0; i < items.size(); ++i) keywords.emplace_back(items[i].name.ToUTF8().data());
  return keywords;
}

bool HelpViewerSearch(std::string_view word) {
  wxHtmlHelpWindow* window = OpenHelpWindow();
  const internal::FocusKeeper focus;
  return window && window->KeywordSearch(wxString::FromUTF8(word.data(), word.size()));
}

bool HelpViewerShown() {
  Viewer& viewer = TheViewer();
  return viewer.frame && viewer.frame->IsShown();
}

TRect HelpViewerRect() {
  if (!HelpViewerShown()) return {};
  const wxRect rect = TheViewer().frame->GetRect();
  return {rect.GetLeft(), rect.GetTop(), rect.GetRight() + 1, rect.GetBottom() + 1};
}

namespace internal {
void ShutdownHelp() { TheViewer().Close(); }
wxWindow* HelpViewerFrame() { return TheViewer().frame; }
}  // namespace internal

}  // namespace platform
