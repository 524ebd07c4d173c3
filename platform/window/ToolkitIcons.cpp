/*
 * Hands the toolkit pointers into the icon template's own XPM strings, so the template has to stay
 * unchanged until the bitmap is built.
 */
#include <vector>

#include <wx/bitmap.h>
#include <wx/icon.h>

#include "ToolkitControls.h"

namespace platform::internal {

wxBitmap IconBitmap(const ResourceId& id) {
  const TIconTemplate* icon = FindIconTemplate(id);
  if (!icon) return wxBitmap();
  std::vector<const char*> lines;
  for (const std::string& line : icon->Xpm) lines.push_back(line.c_str());
  wxBitmap bitmap(lines.data());
  return bitmap.IsOk() ? bitmap : wxBitmap();
}

}  // namespace platform::internal
