#include "printing/BitmapFileMenu.h"

#include "appframe/FileNameDialogs.h"
#include "foundation/ResText.h"
#include "foundation/Settings.h"
#include "foundation/TextUtil.h"
#include "platform/Resources.h"
#include "printing/EnvelopeLayout.h"

namespace {

constexpr std::uint16_t sBitmapFilter = 18;     // Bitmap (*.BMP),*.BMP,,,
constexpr std::uint16_t sBitmapItem = 837;      // &Bitmap file...\t%s
constexpr std::uint16_t sSelectBitmap = 838;    // Select Bitmap

// The most of a name the item shows: a long path would make the menu
// wider than the screen.
constexpr std::size_t kShownName = 48;

// A name too long for the item keeps its start and, longer, its end with
// the file's own name; "..." stands for what is left out between them.
std::string ShortenedInTheMiddle(const std::string& name) {
  if (name.size() <= kShownName) return name;
  const std::size_t kept = kShownName - 3;
  const std::size_t head = kept / 3;
  return name.substr(0, head) + "..." + name.substr(name.size() - (kept - head));
}

void RewriteItem(platform::HMENU menu, int itemId, int beforeId, std::string name) {
  name = ShortenedInTheMiddle(name);
  MakeLower(name.data(), name.size());
  char text[256];
  FormatRes(sBitmapItem, text, name);
  platform::RemoveMenu(menu, static_cast<unsigned>(itemId), platform::MF_BYCOMMAND);
  platform::InsertMenu(menu, static_cast<unsigned>(beforeId), platform::MF_BYCOMMAND, itemId, text);
}

}  // namespace

std::string BitmapFileSetting() { return ReadIniText(sOptions, sBitmapFileKey, ""); }

void ChooseBitmapFile(platform::HWND window, platform::HMENU menu, int itemId, int beforeId) {
  std::string name = BitmapFileSetting();
  if (!ChooseFileToOpen(window, name, sBitmapFilter, LoadResStr(sSelectBitmap).view())) return;
  WriteIniPChar(sOptions, sBitmapFileKey, name.c_str());
  RewriteItem(menu, itemId, beforeId, name);
}

void ClearBitmapFile(platform::HMENU menu, int itemId, int beforeId) {
  WriteIniPChar(sOptions, sBitmapFileKey, "");
  RewriteItem(menu, itemId, beforeId, "");
}

void ShowBitmapFileInMenu(platform::HMENU menu, int itemId, int beforeId) {
  RewriteItem(menu, itemId, beforeId, BitmapFileSetting());
}
