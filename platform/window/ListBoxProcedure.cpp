// The list box's messages.
#include <cstring>

#include "ListBoxWidget.h"
#include "ToolkitControls.h"
#include "platform/ControlMessages.h"

namespace platform::internal {
namespace {
// A null LPARAM becomes an empty string, since a std::string must not be built from a null
// pointer.
std::string TextParam(LPARAM p) { return p ? std::string(reinterpret_cast<const char*>(p)) : std::string(); }
}  // namespace

// Returns true when the message was handled here; messages with no answer of their own, such as
// LB_RESETCONTENT, leave m.Result as it came in.
bool ListBoxProcedure(WindowRecord& r, TMessage& m) {
  ListBoxWidget* list = ListBoxOf(r);
  if (!list) return false;
  // The same parameter read two ways: index takes it as a full int, index16 sign-extends its low
  // word. A WParam of 0xFFFF is 65535 in index but -1 in index16, which Insert takes as the end
  // and Select as no selection.
  const int index = static_cast<int>(static_cast<std::intptr_t>(m.WParam));
  const int index16 = static_cast<std::int16_t>(m.WParam & 0xFFFF);
  switch (m.Message) {
    case LB_ADDSTRING: m.Result = list->Add(TextParam(m.LParam)); return true;
    case LB_INSERTSTRING: m.Result = list->Insert(index16, TextParam(m.LParam)); return true;
    case LB_DELETESTRING: m.Result = list->Delete(index); return true;
    case LB_RESETCONTENT: list->Clear(); return true;
    case WM_SETREDRAW: list->SetRedraw(m.WParam != 0); return true;
    case LB_SETCURSEL: {
      const bool ok = list->Select(index16);
      // Select also succeeds for -1, so clearing the selection on purpose still answers LB_ERR.
      m.Result = (ok && index16 >= 0) ? index16 : LB_ERR;
      return true;
    }
    case LB_GETCURSEL: m.Result = list->Selection(); return true;
    // Without the test for index >= 0, an index of -1 would match the -1 that Selection() gives
    // when nothing is selected.
    case LB_GETSEL: m.Result = (index >= 0 && index == list->Selection()) ? 1 : 0; return true;
    case LB_GETSELCOUNT: m.Result = list->Selection() >= 0 ? 1 : 0; return true;
    case LB_GETCOUNT: m.Result = list->Count(); return true;
    case LB_GETTEXT: {
      const ListBoxWidget::Item* item = list->At(index);
      if (!item || !m.LParam) {
        m.Result = LB_ERR;
        return true;
      }
      // The terminator is copied but not counted: "abc" writes 4 bytes and answers 3. The caller's
      // buffer must have room for the length plus one.
      std::memcpy(reinterpret_cast<char*>(m.LParam), item->text.c_str(), item->text.size() + 1);
      m.Result = static_cast<LRESULT>(item->text.size());
      return true;
    }
    case LB_GETTEXTLEN: {
      const ListBoxWidget::Item* item = list->At(index);
      m.Result = item ? static_cast<LRESULT>(item->text.size()) : LB_ERR;
      return true;
    }
    case LB_FINDSTRING: m.Result = list->FindPrefix(index16, TextParam(m.LParam)); return true;
    case LB_FINDSTRINGEXACT: m.Result = list->FindExact(index16, TextParam(m.LParam)); return true;
    case LB_SELECTSTRING: {
      const int found = list->FindPrefix(index16, TextParam(m.LParam));
      // A failed search leaves the present selection alone, whereas passing its -1 to Select would
      // clear it.
      if (found >= 0) list->Select(found);
      m.Result = found;
      return true;
    }
    case LB_SETCOLUMNWIDTH: list->SetColumnWidth(index); return true;
    case LB_GETTOPINDEX: m.Result = list->TopIndex(); return true;
    case LB_SETTOPINDEX: list->SetTopIndex(index); return true;
    case LB_SETITEMDATA: m.Result = list->SetData(index, m.LParam) ? 0 : LB_ERR; return true;
    case LB_GETITEMDATA: {
      const ListBoxWidget::Item* item = list->At(index);
      m.Result = item ? item->data : LB_ERR;
      return true;
    }
    case WM_KEYDOWN:
      // False for an empty list or a key without a meaning here, so the message then counts as
      // unhandled.
      return list->UserKey(static_cast<int>(m.WParam));
    case WM_CHAR:
      list->UserChar(static_cast<char>(m.WParam & 0xFF));
      return true;
    default:
      return false;
  }
}

}  // namespace platform::internal
