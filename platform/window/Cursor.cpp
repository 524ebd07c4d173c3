/*
 * Remembers the current cursor and hands changes to the toolkit. A handle is the address of one of
 * four static tags, so it stays valid, compares by pointer and is not freed by callers.
 */
#include "platform/Cursor.h"

#include <map>
#include <memory>

#include <wx/app.h>
#include <wx/cursor.h>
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

}  // namespace

HCURSOR LoadCursor(void*, int id) { return SystemCursor(id); }

HCURSOR GetCursor() { return current ? current : SystemCursor(IDC_ARROW); }

HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR before = GetCursor();
  current = cursor ? cursor : SystemCursor(IDC_ARROW);
  // Without an application object the choice is only remembered.
  if (wxTheApp) {
    switch (current->id) {
      case IDC_WAIT: wxSetCursor(wxCursor(wxCURSOR_WAIT)); break;
      case IDC_IBEAM: wxSetCursor(wxCursor(wxCURSOR_IBEAM)); break;
      case IDC_CROSS: wxSetCursor(wxCursor(wxCURSOR_CROSS)); break;
      // The arrow is shown by dropping the toolkit's global cursor, so windows show their own
      // again.
      default: wxSetCursor(wxNullCursor); break;
    }
  }
  return before;
}

}  // namespace platform
