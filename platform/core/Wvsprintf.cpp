/*
 * Formats text with printf-like conversions into a buffer of known size. Each '%' is parsed from
 * left to right into flags, width, precision and size letter, then the type letter decides how the
 * next argument is read. Sign and digits stay apart until the end, so that padding zeros can go
 * between them. Output drops what does not fit, and a missing argument or one of the wrong type
 * counts as 0 or as empty text.
 */
#include "platform/Wvsprintf.h"

#include <algorithm>
#include <string>

namespace platform {
namespace {

class Output {
 public:
  // One byte is held back for the ending zero; a size of 0 is caught because 0 - 1 would wrap to a
  // huge room.
  Output(char* dest, std::size_t size) : dest_(dest), room_(size == 0 ? 0 : size - 1) {}
  void Put(char c) {
    if (n_ < room_) dest_[n_++] = c;
  }
  void Put(std::string_view s) {
    for (char c : s) Put(c);
  }
  // Only called with a destination of at least one byte.
  int Finish() {
    dest_[n_] = '\0';
    return static_cast<int>(n_);
  }

 private:
  char* dest_;
  std::size_t room_;
  std::size_t n_ = 0;
};

std::string Digits(std::uint32_t v, unsigned base, bool upper) {
  const char* set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string s;
  // Runs at least once, so that 0 gives "0" and not an empty string.
  do {
    s.insert(s.begin(), set[v % base]);
    v /= base;
  } while (v != 0);
  return s;
}

}  // namespace

int wvsprintf(char* dest, std::size_t destSize, std::string_view format, const WvsArg* args,
              std::size_t argCount) {
  if (destSize == 0) return 0;
  Output out(dest, destSize);
  std::size_t next = 0;
  auto number = [&]() -> std::int32_t {
    if (next >= argCount) return 0;
    // An argument of the wrong type is still used up, so those after it keep their places.
    const WvsArg& a = args[next++];
    return std::holds_alternative<std::int32_t>(a) ? std::get<std::int32_t>(a) : 0;
  };
  auto text = [&]() -> std::string_view {
    if (next >= argCount) return {};
    const WvsArg& a = args[next++];
    return std::holds_alternative<std::string_view>(a) ? std::get<std::string_view>(a)
                                                        : std::string_view();
  };

  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c != '%') {
      out.Put(c);
      continue;
    }
    std::size_t start = i;
    bool left = false, zero = false, prefix = false;
    // A 0 met here is a flag, not part of the width: "%05d" sets zero and leaves 5 to be read
    // below.
    for (++i; i < format.size(); ++i) {
      if (format[i] == '-') left = true;
      else if (format[i] == '0') zero = true;
      else if (format[i] == '#') prefix = true;
      else break;
    }
    std::size_t width = 0;
    // Capped at 4096 after each digit, so a long run of digits cannot overflow.
    for (; i < format.size() && format[i] >= '0' && format[i] <= '9'; ++i)
      width = std::min<std::size_t>(width * 10 + static_cast<std::size_t>(format[i] - '0'), 4096);
    bool hasPrecision = false;
    std::size_t precision = 0;
    if (i < format.size() && format[i] == '.') {
      hasPrecision = true;
      for (++i; i < format.size() && format[i] >= '0' && format[i] <= '9'; ++i)
        precision = std::min<std::size_t>(precision * 10 + static_cast<std::size_t>(format[i] - '0'), 4096);
    }
    bool isLong = false;
    // An h is skipped and means the same as no letter: a 16-bit number.
    if (i < format.size() && (format[i] == 'l' || format[i] == 'h')) isLong = format[i++] == 'l';
    if (i >= format.size()) {  // an unfinished conversion is shown as it stands
      out.Put(format.substr(start));
      break;
    }

    std::string body;
    std::string sign;
    char type = format[i];
    switch (type) {
      // This continue belongs to the outer loop, so the padding below is passed over and no
      // argument is used.
      case '%': out.Put('%'); continue;
      case 'c': case 'C': body = std::string(1, static_cast<char>(number())); break;
      case 's': case 'S': {
        std::string_view s = text();
        if (hasPrecision && s.size() > precision) s = s.substr(0, precision);
        body = std::string(s);
        break;
      }
      case 'd': case 'i': {
        std::int32_t v = number();
        // Without an l only the low 16 bits count, as a signed number: 70000 prints as 4464 and
        // 40000 as -25536.
        if (!isLong) v = static_cast<std::int16_t>(v);
        // Negated as unsigned because the lowest value has no positive counterpart in 32 signed
        // bits: -2147483648 gives 2147483648.
        std::uint32_t magnitude = v < 0 ? 0u - static_cast<std::uint32_t>(v) : static_cast<std::uint32_t>(v);
        if (v < 0) sign = "-";
        body = Digits(magnitude, 10, false);
        break;
      }
      case 'u': case 'x': case 'X': {
        std::uint32_t v = static_cast<std::uint32_t>(number());
        if (!isLong) v &= 0xFFFF;
        body = Digits(v, type == 'u' ? 10 : 16, type == 'X');
        // The prefix travels as a sign, so padding zeros follow it: "%#06x" of 255 gives 0x00ff.
        if (prefix && type != 'u' && v != 0) sign = type == 'X' ? "0X" : "0x";
        break;
      }
      default:  // not a conversion: the character stands for itself
        out.Put(type);
        continue;
    }
    // For numbers the precision is a least count of digits, so "%.3d" of 7 gives 007; for text it
    // was a maximum, applied above.
    if (type != 's' && type != 'S' && type != 'c' && type != 'C' && hasPrecision && body.size() < precision)
      body.insert(0, precision - body.size(), '0');
    std::size_t length = sign.size() + body.size();
    std::size_t pad = width > length ? width - length : 0;
    // Tested first, so '-' wins when both '-' and '0' are given.
    if (left) {
      out.Put(sign);
      out.Put(body);
      for (std::size_t k = 0; k < pad; ++k) out.Put(' ');
    } else if (zero) {
      // With "%05d" and -42 the length is 3 and pad is 2, which gives -0042.
      out.Put(sign);
      for (std::size_t k = 0; k < pad; ++k) out.Put('0');
      out.Put(body);
    } else {
      for (std::size_t k = 0; k < pad; ++k) out.Put(' ');
      out.Put(sign);
      out.Put(body);
    }
  }
  return out.Finish();
}

int wvsprintf(char* dest, std::size_t destSize, std::string_view format,
              std::initializer_list<WvsArg> args) {
  return wvsprintf(dest, destSize, format, args.begin(), args.size());
}

}  // namespace platform
