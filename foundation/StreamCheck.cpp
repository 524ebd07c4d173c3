/*
 * Turns the status of a failed stream into a message box and tells the caller whether the stream
 * was good. CheckStream picks a string by status, gathers the arguments for it and formats both
 * into one message; with stOk it returns at once and shows nothing. Separately, OpenModeFor uses
 * FileExists to choose between opening a file and creating it.
 */
#include "foundation/StreamCheck.h"

#include <sys/stat.h>

#include <string>
#include <vector>

#include "foundation/MessageBoxes.h"
#include "foundation/ResText.h"
#include "platform/ApplicationName.h"
#include "platform/BufStream.h"
#include "platform/Cp1252.h"
#include "platform/StringTable.h"
#include "platform/Wvsprintf.h"

namespace {

constexpr std::uint16_t sDosErrorN = 144;  // "of DOS error %i"; 145..232 name codes 1..88
constexpr int kDosCodesNamed = 88;

// Code 2 loads string 144 + 2 = 146. Codes outside 1..88, with 0 and negative ones among them, are
// put as a number into string 144.
std::string Reason(std::int16_t info) {
  char reason[256];
  if (info >= 1 && info <= kDosCodesNamed)
    LoadResText(static_cast<std::uint16_t>(sDosErrorN + info), reason);
  else
    FormatResInt(sDosErrorN, reason, info);
  return reason;
}

// Each string has its own argument list, so a change here must be matched in the switch of
// CheckStream.
std::uint16_t MessageId(std::int16_t status) {
  switch (status) {
    case platform::stError: return 128;
    case platform::stInitError: return 129;
    case platform::stReadError: return 130;
    case platform::stWriteError: return 131;
    case platform::stGetError: return 132;
    case platform::stPutError: return 133;
    default: return 134;
  }
}

}  // namespace

bool CheckStream(platform::HWND window, const platform::TStream& s, std::string_view fileName) {
  std::int16_t status = s.Status();
  if (status == platform::stOk) return true;

  // A file name may be longer than a string argument's 255 characters, so
  // the arguments go to the formatter whole, into a buffer that fits them.
  std::string_view format = platform::FindString(MessageId(status)).value_or("").substr(0, 255);
  const std::string& appName = platform::ApplicationName();
  std::string reason;
  std::vector<platform::WvsArg> args;
  switch (status) {
    case platform::stError:
    case platform::stInitError:
    case platform::stReadError:
    case platform::stWriteError:
      // args receives a view of this text, so reason is filled first and must stay unchanged until
      // wvsprintf has run.
      reason = Reason(s.ErrorInfo());
      args = {fileName, std::string_view(reason)};
      break;
    case platform::stGetError: args = {fileName, std::string_view(appName)}; break;
    case platform::stPutError:
      // The application name comes first here and the error info goes in as a number; the file
      // name is not used.
      args = {std::string_view(appName), static_cast<std::int32_t>(s.ErrorInfo())};
      break;
    default: args = {static_cast<std::int32_t>(status)}; break;
  }
  // Room for the file name at full length plus 1024 for the rest; resize then cuts the text to the
  // length that wvsprintf returns.
  std::string message(1024 + fileName.size(), '\0');
  message.resize(static_cast<std::size_t>(
      platform::wvsprintf(message.data(), message.size(), format, args.data(), args.size())));

  platform::MessageBeep(platform::MB_ICONHAND);
  AppMessageBox(window, message, platform::MB_OK | platform::MB_ICONSTOP);
  return false;
}

std::uint16_t OpenModeFor(std::string_view fileName) {
  return FileExists(fileName) ? platform::stOpenWrite : platform::stCreate;
}

bool FileExists(std::string_view name) {
  std::string path = platform::Cp1252ToUtf8(name);
  struct stat st;
  // An empty name, a directory and a path on which stat fails all count as no file.
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}
