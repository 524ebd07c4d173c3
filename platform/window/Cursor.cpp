#include "platform/Cursor.h"

#include <map>
#include <memory>

#include <wx/app.h>
#include <wx/cursor.h>
#include <wx/eventfilter.h>
#include <wx/utils.h>

namespace platform {

struct CursorTag {
  int id;
};

namespace {

CursorTag* SystemCursor(int id) {
  static CursorTag arrow{IDC_ARROW}, ibeam{IDC_IBEAM}, wait{IDC_WAIT}, cross{IDC_CROSS};
  switch (id) {
    case IDC_ARROW: return &arrow;
    case IDC_IBEAM: return &ibeam;
    case IDC_WAIT: return &wait;
    case IDC_CROSS: return &cross;
    default: return nullptr;
  }
}

HCURSOR current = nullptr;

void ShowToolkitCursor(int id) {
  if (!wxTheApp) return;
  switch (id) {
    case IDC_WAIT: wxSetCursor(wxCursor(wxCURSOR_WAIT)); break;
    case IDC_IBEAM: wxSetCursor(wxCursor(wxCURSOR_IBEAM)); break;
    case IDC_CROSS: wxSetCursor(wxCursor(wxCURSOR_CROSS)); break;
    default: wxSetCursor(wxNullCursor); break;
  }
}

// As on the old platform, the next mouse move over a window of the program
// shows the window's own cursor (the arrow) again.
class MouseMoveResets : public wxEventFilter {
 public:
  int FilterEvent(wxEvent& event) override {
    if (event.GetEventType() == wxEVT_MOTION && current && current->id != IDC_ARROW) {
      current = SystemCursor(IDC_ARROW);
      ShowToolkitCursor(IDC_ARROW);
    }
    return Event_Skip;
  }
};

void WatchMouseMoves() {
  static bool installed = false;
  if (installed || !wxTheApp) return;
  static MouseMoveResets filter;
  wxEvtHandler::AddFilter(&filter);
  installed = true;
}

}  // namespace

HCURSOR LoadCursor(void*, int id) { return SystemCursor(id); }

HCURSOR GetCursor() { return current ? current : SystemCursor(IDC_ARROW); }

HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR before = GetCursor();
  current = cursor ? cursor : SystemCursor(IDC_ARROW);
  if (current->id != IDC_ARROW) WatchMouseMoves();
  ShowToolkitCursor(current->id);
  return before;
}

}  // namespace platform
