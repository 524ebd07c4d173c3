// The main window's ties to its help book and to the desktop: the help
// topics of its own commands in help mode, the About box's version text,
// the file dialogs' filter and the data-file association.
#include <string>

#include "MainWindow.h"
#include "foundation/ResText.h"
#include "foundation/TextUtil.h"
#include "platform/Cp1252.h"
#include "platform/Profile.h"

namespace {

struct CommandHelp {
  int command;
  std::uint32_t context;
};

constexpr CommandHelp kCommandHelp[] = {
    {cmFileNew, 20008},         {cmFileOpen, 20009},        {cmFileSave, 20011},
    {cmFileSaveAs, 20012},      {cmEditCopy, 20006},        {cmSelectAll, 20007},
    {cmEnvelopeOptions, 20025}, {cmDateFormat, 20023},      {cmBitmapFileCommand, 20021},
    {cmClearBitmapFileCommand, 20022}, {cmEditBitmapFile, 20024}, {cmPrintBook, 20010},
};

constexpr std::uint16_t sExtensions = 259;      // Extensions
constexpr std::uint16_t sExtensionKey = 16387;  // VDB
constexpr std::uint16_t sAssociation = 16384;   // %s ^.VDB

}  // namespace

void TDialvexMain::HelpOnCommand(std::uint32_t command, std::uint32_t& context) {
  for (const CommandHelp& entry : kCommandHelp)
    if ((command & 0xFFFF) == static_cast<std::uint32_t>(entry.command)) context = entry.context;
  TFileWindow::HelpOnCommand(command, context);
}

std::string TDialvexMain::GetVersion() { return "Version 2.0"; }

std::uint16_t TDialvexMain::GetFilterId() { return FilterId; }

void TDialvexMain::RegisterFileType() {
  const std::string section(LoadResStr(sExtensions).view());
  const std::string key(LoadResStr(sExtensionKey).view());
  char value[256];
  platform::GetProfileString(section, key, "NOENTRY", value, sizeof value);
  std::string upper = value;
  MakeUpper(upper.data(), upper.size());
  if (upper != "NOENTRY" && upper.find("DIALVEX") == std::string::npos) return;
  const std::string program = platform::Utf8ToCp1252(platform::ProgramPath());
  char entry[1024];
  FormatRes(sAssociation, entry, program);
  platform::WriteProfileString(section, key, entry);
}
