#include "platform/Help.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <wx/bookctrl.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/frame.h>
#include <wx/fs_arc.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/splitter.h>

#include "WindowRecord.h"
#include "platform/ApplicationName.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"

namespace platform {

WinHelpFunction WinHelpProc;

namespace {

namespace fs = std::filesystem;

std::string& HelpDirectory() {
  static std::string dir;
  return dir;
}

// The toolkit's help window embedded in a frame of our own: the toolkit's
// own help frame takes a grab (and a loop of its own) whenever it shows, as
// a modal window would.
struct Viewer {
  std::unique_ptr<wxHtmlHelpController> controller;
  wxFrame* frame = nullptr;
  std::string book;

  void Close() {
    controller.reset();
    if (frame) {
      frame->Destroy();
      frame = nullptr;
    }
    book.clear();
  }
};

Viewer& TheViewer() {
  static Viewer viewer;
  return viewer;
}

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
                               wxSize(900, 600));
    auto* window = new wxHtmlHelpWindow(viewer.frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                        wxTAB_TRAVERSAL | wxBORDER_NONE, wxHF_DEFAULT_STYLE,
                                        viewer.controller->GetHelpData());
    viewer.controller->SetHelpWindow(window);
    // Wide enough for the Contents, Index and Search tabs side by side.
    if (wxSplitterWindow* splitter = window->GetSplitterWindow()) splitter->SetSashPosition(320);
    viewer.frame->Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& event) {
      Viewer& v = TheViewer();
      if (event.CanVeto() && v.frame) {
        // Closed by the user: kept for the next call, as the help program was.
        event.Veto();
        v.frame->Hide();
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
  viewer.frame->Show();
  viewer.frame->Raise();
  // The viewer is a window of its own, as the old help program was: given
  // a modal dialog as its parent, the toolkit would make it modal too.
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
  return window && window->KeywordSearch(wxString::FromUTF8(word.data(), word.size()));
}

namespace internal {
void ShutdownHelp() { TheViewer().Close(); }
wxWindow* HelpViewerFrame() { return TheViewer().frame; }
}  // namespace internal

}  // namespace platform
