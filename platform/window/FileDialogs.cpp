/*
 * Shows the toolkit's open and save dialogs for a TOpenFileName. The request is copied into the
 * string fields of a NativeDialogRequest, RunNativeModal gets it along with a callback to
 * ShowReal, and the fields then carry the answer back. The caller's request changes only when the
 * result is true, so a cancelled or rejected choice leaves it as it was. FilterPairs separately
 * turns a NUL-separated list into the filters such a request holds.
 */
#include "platform/FileDialogs.h"

#include <filesystem>

#include <gtk/gtk.h>
#include <wx/filedlg.h>

#include "WindowRecord.h"
#include "platform/MessageBox.h"
#include "platform/internal/ModalHooks.h"
#include "platform/internal/ToolkitWindow.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// "*.VDB" -> "*.[vV][dD][bB]": the toolkit's patterns mind case.
std::string AnyCase(const std::string& pattern) {
  std::string out;
  for (char c : pattern) {
    // isalpha, tolower and toupper are undefined for negative values other than EOF, which a plain
    // char can hold.
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isalpha(u)) {
      out += '[';
      out += static_cast<char>(std::tolower(u));
      out += static_cast<char>(std::toupper(u));
      out += ']';
    } else {
      out += c;
    }
  }
  return out;
}

std::string Wildcard(const std::vector<TFileDialogFilter>& filters) {
  std::string out;
  for (const TFileDialogFilter& f : filters) {
    if (!out.empty()) out += '|';
    // Filters "Data" with "*.dat" and "All" with "*" give "Data|*.[dD][aA][tT]|All|*".
    out += f.Description + '|' + AnyCase(f.Pattern);
  }
  return out.empty() ? std::string("*|*") : out;
}

int ShowReal(internal::NativeDialogRequest& r, bool save) {
  wxWindow* parent = wxGetTopLevelParent(internal::ToolkitWindowOf(r.Owner));
  const fs::path offered(r.Fields["file"]);
  // A name with no folder starts in the current directory; "/data/a.vdb" starts in /data with
  // "a.vdb" offered.
  std::string dir = offered.has_parent_path() ? offered.parent_path().string() : fs::current_path().string();
  long style = save ? wxFD_SAVE : wxFD_OPEN;
  if (!save && r.Fields["must-exist"] == "1") style |= wxFD_FILE_MUST_EXIST;
  if (save && r.Fields["overwrite-prompt"] == "1") style |= wxFD_OVERWRITE_PROMPT;
  wxFileDialog dialog(parent, internal::ToToolkit(r.Title), internal::ToToolkit(dir),
                      internal::ToToolkit(offered.filename().string()),
                      internal::ToToolkit(r.Fields["wildcard"]), style);
  // The request counts filters from 1, the toolkit from 0; an index of 0 picks the first filter
  // too.
  dialog.SetFilterIndex(std::max(0, std::atoi(r.Fields["filter-index"].c_str()) - 1));
  if (save) {
    // The toolkit selects the offered name only up to its extension, so a
    // name typed over "noname.dat" would keep ".dat" and the dialog's type
    // would never be added. The old dialog selected the whole name.
    g_idle_add_full(
        G_PRIORITY_LOW,
        [](gpointer widget) -> gboolean {
          // The reference taken when this call was queued keeps the widget alive until the idle
          // source is removed.
          GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(widget));
          if (focus && GTK_IS_EDITABLE(focus)) gtk_editable_select_region(GTK_EDITABLE(focus), 0, -1);
          return G_SOURCE_REMOVE;
        },
        g_object_ref(dialog.GetHandle()), g_object_unref);
  }
  if (dialog.ShowModal() != wxID_OK) return IDCANCEL;
  r.Fields["file"] = internal::FromToolkit(dialog.GetPath());
  r.Fields["filter-index"] = std::to_string(dialog.GetFilterIndex() + 1);
  return IDOK;
}

bool Run(TOpenFileName& request, bool save) {
  internal::NativeDialogRequest r;
  r.Kind = save ? "save-file" : "open-file";
  r.Title = request.Title;
  r.Owner = request.Owner;
  r.Fields["file"] = request.File;
  r.Fields["filter-index"] = std::to_string(request.FilterIndex);
  std::string filters;
  for (const TFileDialogFilter& f : request.Filters) filters += f.Description + "|" + f.Pattern + "|";
  r.Fields["filters"] = filters;
  r.Fields["wildcard"] = Wildcard(request.Filters);
  r.Fields["must-exist"] = (request.Flags & OFN_FILEMUSTEXIST) ? "1" : "0";
  r.Fields["overwrite-prompt"] = (request.Flags & OFN_OVERWRITEPROMPT) ? "1" : "0";
  const int result = internal::RunNativeModal(r, [save](internal::NativeDialogRequest& q) { return ShowReal(q, save); });
  if (result != IDOK) return false;
  const std::string chosen = r.Fields["file"];
  // MaxFile leaves one place spare: with 80, a path of 79 bytes passes and one of 80 is rejected.
  // Zero sets no limit.
  if (chosen.empty() || (request.MaxFile > 0 && chosen.size() > request.MaxFile - 1)) return false;
  // Whatever is there goes back to the caller, whose open then says what
  // is wrong with a FIFO, a device or a folder; only nothing at all is no
  // answer.
  std::error_code ec;
  // With an error code passed in, exists reports failure as false instead of throwing: a path that
  // cannot be looked up counts as missing.
  if (!save && (request.Flags & OFN_FILEMUSTEXIST) && !fs::exists(chosen, ec)) return false;
  request.File = chosen;
  request.FilterIndex = std::max(1, std::atoi(r.Fields["filter-index"].c_str()));
  return true;
}

}  // namespace

bool GetOpenFileName(TOpenFileName& request) { return Run(request, false); }
bool GetSaveFileName(TOpenFileName& request) { return Run(request, true); }

std::vector<TFileDialogFilter> FilterPairs(std::string_view list) {
  std::vector<TFileDialogFilter> out;
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start < list.size()) {
    const std::size_t end = list.find('\0', start);
    const std::string part(list.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    // An empty part ends the list, so "Data\0*.dat\0\0" gives one pair. The view must carry its
    // full length: one made from a plain C string would stop at the first NUL.
    if (part.empty()) break;
    parts.push_back(part);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  // A description left without a pattern is dropped.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) out.push_back({parts[i], parts[i + 1]});
  return out;
}

}  // namespace platform
