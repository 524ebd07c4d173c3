// The program's dialog templates, menus and accelerator tables. They are
// written in a plain text format (see platform/README.md) and compiled into
// the program at build time (CMake: dialvex_embed_resources); every layer
// finds them by id at run time, as it would in the program file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A resource is named by a number or by a name.
class ResourceId {
 public:
  ResourceId(int number) : key_(std::to_string(number)) {}
  ResourceId(const char* name) : key_(name) {}
  ResourceId(std::string name) : key_(std::move(name)) {}
  const std::string& Key() const { return key_; }

 private:
  std::string key_;
};

struct TControlTemplate {
  std::string ClassName;  // "button", "edit", "static", "listbox", "combobox", "scrollbar", or a custom one ("BorBtn" ...)
  // A static with SS_ICON shows the icon resource its text names.
  int Id = -1;
  std::string Text;  // Windows-1252
  int X = 0, Y = 0, Cx = 0, Cy = 0;  // dialog units
  std::uint32_t Style = 0;
};

struct TDialogTemplate {
  std::string Name;
  std::string Caption;  // Windows-1252
  std::string ClassName;  // empty: the platform's dialog class
  std::string MenuName;   // empty: no menu
  int IconId = 0;
  int X = 0, Y = 0, Cx = 0, Cy = 0;  // dialog units; X may be CW_USEDEFAULT
  std::uint32_t Style = 0;
  int FontPoints = 0;  // 0: the system font
  std::string FontFace;
  std::vector<TControlTemplate> Controls;  // in resource order, also the tab order
};

inline constexpr std::uint32_t MF_ENABLED = 0x0000;
inline constexpr std::uint32_t MF_GRAYED = 0x0001;
inline constexpr std::uint32_t MF_DISABLED = 0x0002;
inline constexpr std::uint32_t MF_CHECKED = 0x0008;
inline constexpr std::uint32_t MF_POPUP = 0x0010;
inline constexpr std::uint32_t MF_SEPARATOR = 0x0800;
inline constexpr std::uint32_t MF_BYCOMMAND = 0x0000;
inline constexpr std::uint32_t MF_BYPOSITION = 0x0400;

struct TMenuItemTemplate {
  std::string Text;  // Windows-1252; "\t" parts are shown only
  int Id = 0;
  std::uint32_t Flags = 0;  // MF_GRAYED, MF_CHECKED, MF_POPUP, MF_SEPARATOR
  std::vector<TMenuItemTemplate> Items;  // a popup's items
};

struct TMenuTemplate {
  std::string Name;
  std::vector<TMenuItemTemplate> Items;
};

struct TAcceleratorEntry {
  int Key = 0;  // virtual-key code
  bool Control = false, Shift = false, Alt = false;
  int Command = 0;
};

// An icon: its picture as the lines of an XPM image.
struct TIconTemplate {
  std::string Name;
  std::vector<std::string> Xpm;
};

struct TAcceleratorTemplate {
  std::string Name;
  std::vector<TAcceleratorEntry> Entries;
};

const TDialogTemplate* FindDialogTemplate(const ResourceId& id);
const TMenuTemplate* FindMenuTemplate(const ResourceId& id);
const TAcceleratorTemplate* FindAcceleratorTemplate(const ResourceId& id);
const TIconTemplate* FindIconTemplate(const ResourceId& id);
// Every dialog template known, in registration order (for the renderer).
std::vector<const TDialogTemplate*> AllDialogTemplates();

// What the build's generated code calls; origin names the file. Texts
// registered twice under one origin count once.
void RegisterResourceText(const char* origin, const char* text, std::size_t size);

// Parses one resource file. Returns an empty string on success, or the
// first error as "origin:line: message".
struct TResourceSet {
  std::vector<TDialogTemplate> Dialogs;
  std::vector<TMenuTemplate> Menus;
  std::vector<TAcceleratorTemplate> Accelerators;
  std::vector<TIconTemplate> Icons;
};
std::string ParseResources(std::string_view text, std::string_view origin, TResourceSet& out);

}  // namespace platform
