// The toolkit's own open and save file dialogs in place of the old common
// dialogs. Filters match the extension in any case ("*.VDB" also shows
// "book.vdb"). Texts are Windows-1252.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Handles.h"

namespace platform {

inline constexpr std::uint32_t OFN_READONLY = 0x0001;
inline constexpr std::uint32_t OFN_OVERWRITEPROMPT = 0x0002;
inline constexpr std::uint32_t OFN_HIDEREADONLY = 0x0004;
inline constexpr std::uint32_t OFN_ENABLETEMPLATE = 0x0040;
inline constexpr std::uint32_t OFN_PATHMUSTEXIST = 0x0800;
inline constexpr std::uint32_t OFN_FILEMUSTEXIST = 0x1000;

struct TFileDialogFilter {
  std::string Description;
  std::string Pattern;  // "*.VDB", or several: "*.BMP;*.DIB"
};

struct TOpenFileName {
  HWND Owner = nullptr;
  std::vector<TFileDialogFilter> Filters;
  int FilterIndex = 1;  // 1-based; in: offered, out: chosen
  std::string File;     // in: the name offered (may hold a directory); out: the full path chosen
  std::size_t MaxFile = 80;  // the chosen path must fit in MaxFile - 1 characters
  std::string Title;
  std::uint32_t Flags = 0;  // OFN_FILEMUSTEXIST, OFN_OVERWRITEPROMPT; others are ignored
};

// False when cancelled, or when the chosen path does not fit MaxFile.
bool GetOpenFileName(TOpenFileName& request);
bool GetSaveFileName(TOpenFileName& request);

// The old filter list: description, pattern, description, pattern ... as
// NUL-separated texts ending with an empty one.
std::vector<TFileDialogFilter> FilterPairs(std::string_view nulSeparated);

}  // namespace platform
