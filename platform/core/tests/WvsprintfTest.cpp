/*
 * Runs platform::wvsprintf on a table of formats with their expected text, then on destinations
 * too small for the result. Both tests go through Format, which checks the terminator and returns
 * the text written; a destination of size 0 is tried by a direct call.
 */
#include "platform/Wvsprintf.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::WvsArg;
using std::string_view;

// The '#' filling makes a missing terminator show up at index n. A size of 0 would prove nothing
// here, because the string's own terminator already sits at index 0.
std::string Format(string_view format, std::initializer_list<WvsArg> args, std::size_t size = 256) {
  std::string buf(size, '#');
  int n = platform::wvsprintf(buf.data(), size, format, args);
  EXPECT_EQ(buf[static_cast<std::size_t>(n)], '\0');
  return buf.substr(0, static_cast<std::size_t>(n));
}

TEST(Wvsprintf, Conversions) {
  struct Case { string_view format; std::initializer_list<WvsArg> args; string_view result; };
  const Case cases[] = {
      {"of DOS error %i", {0}, "of DOS error 0"},
      {"of DOS error %i", {-3}, "of DOS error -3"},
      {"G%x", {6699}, "G1a2b"},
      {"G%x", {-1}, "Gffff"},                 // the 16-bit value
      {"%X", {0x1a2b}, "1A2B"},
      {"%i", {70000}, "4464"},                // 16-bit without "l"
      {"%li", {70000}, "70000"},
      {"%lx", {-1}, "ffffffff"},
      {"%u", {-1}, "65535"},
      {"%d|%5d|%-5d|%05d", {7, 7, 7, -7}, "7|    7|7    |-0007"},
      {"%.3i %#x", {5, 255}, "005 0xff"},
      {"\"%s\" because %s.", {string_view("A.VDB"), string_view("the file was not found")},
       "\"A.VDB\" because the file was not found."},
      {"%.2s|%5s|%-5s|", {string_view("abc"), string_view("ab"), string_view("ab")}, "ab|   ab|ab   |"},
      {"%c%c", {'o', 'k'}, "ok"},
      {"100%%", {}, "100%"},
      {"%s and %i", {}, " and 0"},            // missing arguments
      {"%s", {5}, ""},                        // the other kind
      {"%q", {}, "q"},
      {"cut %", {}, "cut %"},
      {"%-08i|", {-1}, "-1      |"},
  };
  for (const Case& c : cases) EXPECT_EQ(Format(c.format, c.args), c.result) << c.format;
}

TEST(Wvsprintf, NeverWritesPastTheDestination) {
  EXPECT_EQ(Format("%s", {string_view("Springfield")}, 7), "Spring");
  // 123456 - 2 * 65536 = -7616, already five characters, so the width adds no padding. Four bytes
  // hold "-76" and the terminator.
  EXPECT_EQ(Format("%5i", {123456}, 4), "-76");  // -7616, cut
  EXPECT_EQ(Format("abc", {}, 1), "");
  char none = 'x';
  EXPECT_EQ(platform::wvsprintf(&none, 0, "abc", {}), 0);
  EXPECT_EQ(none, 'x');
  std::string wide(40, 'w');
  // The padding alone would overrun the 64 bytes; 63 characters and the terminator remain.
  EXPECT_EQ(Format("%9999s", {string_view(wide)}, 64).size(), 63u);
}

}  // namespace
