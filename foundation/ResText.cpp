/*
 * Turns string-table ids into text, either handed over as it stands or used as the format for
 * wvsprintf. Formats and string arguments are cut to 255 characters before formatting, and
 * destSize is passed on as the limit for the result.
 */
#include "foundation/ResText.h"

#include "platform/StringTable.h"
#include "platform/Wvsprintf.h"

namespace {

constexpr std::size_t kTextBuffer = 256;

// The format as a 256-byte buffer would hold it.
std::string_view Format(std::uint16_t id) {
  // An id without a string counts as an empty text, so callers need no separate failure path.
  std::string_view text = platform::FindString(id).value_or(std::string_view());
  return text.substr(0, kTextBuffer - 1);
}

std::string_view Argument(std::string_view arg) { return arg.substr(0, kTextBuffer - 1); }

}  // namespace

platform::ShortString LoadResStr(std::uint16_t id) { return platform::ShortString(Format(id)); }

void LoadResText(std::uint16_t id, char* buf, std::size_t bufSize) {
  if (bufSize == 0) return;
  // The smaller size wins: a 1024-byte buffer is offered as 256 bytes, a 40-byte one as 40.
  std::size_t size = bufSize < kTextBuffer ? bufSize : kTextBuffer;
  platform::LoadString(id, buf, static_cast<int>(size));
}

void FormatRes(std::uint16_t id, char* dest, std::size_t destSize, std::string_view arg) {
  platform::wvsprintf(dest, destSize, Format(id), {Argument(arg)});
}

void FormatRes2(std::uint16_t id, char* dest, std::size_t destSize, std::string_view arg1,
                std::string_view arg2) {
  platform::wvsprintf(dest, destSize, Format(id), {Argument(arg1), Argument(arg2)});
}

void FormatResInt(std::uint16_t id, char* dest, std::size_t destSize, std::int16_t n) {
  platform::wvsprintf(dest, destSize, Format(id), {static_cast<std::int32_t>(n)});
}

void FormatResStrInt(std::uint16_t id, char* dest, std::size_t destSize, std::string_view arg,
                     std::int16_t n) {
  platform::wvsprintf(dest, destSize, Format(id), {Argument(arg), static_cast<std::int32_t>(n)});
}
