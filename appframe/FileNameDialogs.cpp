/*
 * Asks the user for a file name to open or to save under. Both entry points build the same kind of
 * request, with filters taken from a string resource, and write the caller's fileName only when a
 * choice is final, so a cancelled dialog leaves it as it was. Saving adds a missing extension and
 * asks before an existing file is chosen.
 */
#include "appframe/FileNameDialogs.h"

#include <vector>

#include "foundation/MessageBoxes.h"
#include "foundation/ResText.h"
#include "foundation/StreamCheck.h"
#include "foundation/TextUtil.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"

namespace {

constexpr std::uint16_t sOverwrite = 20;  // File "%s" already exists.  Overwrite?

platform::TOpenFileName Request(platform::HWND window, const std::string& fileName, std::uint16_t filterId,
                                std::string_view title, std::uint32_t flags) {
  char filter[256];
  LoadResText(filterId, filter);
  CommasToNulls(filter);
  // The list ends at its first empty text: two NULs in a row.
  std::size_t length = 0;
  while (length + 1 < sizeof filter && (filter[length] != '\0' || filter[length + 1] != '\0')) ++length;
  platform::TOpenFileName request;
  request.Owner = window;
  // length stops on the first of the two NULs, and the one added keeps the last text's own
  // terminator in the view. For "A", NUL, "*.B", NUL, NUL it stops at 5, and 6 characters are
  // passed.
  request.Filters = platform::FilterPairs(std::string_view(filter, length + 1));
  request.FilterIndex = 1;
  request.File = fileName;
  request.MaxFile = 0;  // no limit: a path is never cut
  request.Title = std::string(title);
  request.Flags = flags;
  return request;
}

// The extension of the chosen filter's pattern: "*.VDB" gives ".VDB".
std::string ExtensionOf(const platform::TOpenFileName& request) {
  // FilterIndex counts from 1, so 1 becomes element 0; an index outside the list gives an empty
  // extension.
  const int index = request.FilterIndex - 1;
  if (index < 0 || index >= static_cast<int>(request.Filters.size())) return {};
  std::string pattern = request.Filters[static_cast<std::size_t>(index)].Pattern;
  // Only the first of several patterns counts: "*.VDB;*.BAK" is cut to "*.VDB", and dropping the
  // star leaves ".VDB".
  pattern = pattern.substr(0, pattern.find(';'));
  return pattern.size() > 1 ? pattern.substr(1) : std::string();
}

bool FileNameHasDot(const std::string& path) {
  // Only the part after the last slash is searched: "/home/j.smith/book" gives "book", which has
  // no dot. A path without a slash is searched whole.
  const std::size_t slash = path.find_last_of('/');
  const std::string_view name = slash == std::string::npos ? std::string_view(path)
                                                           : std::string_view(path).substr(slash + 1);
  return name.find('.') != std::string_view::npos;
}

}  // namespace

bool ChooseFileToOpen(platform::HWND window, std::string& fileName, std::uint16_t filterId,
                      std::string_view title) {
  platform::TOpenFileName request =
      Request(window, fileName, filterId, title,
              platform::OFN_FILEMUSTEXIST | platform::OFN_PATHMUSTEXIST | platform::OFN_ENABLETEMPLATE |
                  platform::OFN_HIDEREADONLY);
  if (!platform::GetOpenFileName(request)) return false;
  fileName = request.File;
  return true;
}

bool ChooseFileToSave(platform::HWND window, std::string& fileName, std::uint16_t filterId,
                      std::string_view title) {
  platform::TOpenFileName request =
      Request(window, fileName, filterId, title, platform::OFN_ENABLETEMPLATE | platform::OFN_HIDEREADONLY);
  // Each round shows the dialog again with the same request, so after a No the user starts from
  // the name just refused, with any extension already added.
  for (;;) {
    if (!platform::GetSaveFileName(request)) return false;
    // A dot in a folder's name (/home/j.smith) says nothing of the file's.
    if (!FileNameHasDot(request.File)) request.File += ExtensionOf(request);
    // Tested after the extension is added, so that the question is about the name the caller will
    // really get.
    if (!FileExists(request.File)) break;
    platform::MessageBeep(platform::MB_ICONQUESTION);
    char question[1024];
    FormatRes(sOverwrite, question, request.File);
    const int answer = AppMessageBox(window, question, platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION);
    if (answer == platform::IDYES) break;
    // Yes has left the loop above and Cancel gives up the whole save; a No falls through to the
    // next round.
    if (answer == platform::IDCANCEL) return false;
  }
  fileName = request.File;
  return true;
}
