// The system's length-prefixed strings of a declared capacity (string[N]).
// Assigning a longer text cuts it to the capacity. Text is single-byte
// Windows-1252. In a stream the string is its length byte followed by its
// full capacity (see TStream::WriteString), so a record's size does not
// depend on what it holds.
//
// Indexing with operator[] counts from 0, as in C++; the text routines that
// return positions in a string keep the old 1-based positions (0 = none).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/TextBuffer.h"

namespace platform {

template <std::size_t N>
class FixedString {
  static_assert(N >= 1 && N <= 255, "a length byte holds at most 255");

 public:
  static constexpr std::size_t kCapacity = N;

  constexpr FixedString() = default;
  constexpr FixedString(std::string_view text) { assign(text); }
  constexpr FixedString(const char* text) { assign(std::string_view(text)); }
  FixedString(const std::string& text) { assign(text); }
  template <std::size_t M>
  constexpr FixedString(const FixedString<M>& other) { assign(other.view()); }

  constexpr FixedString& operator=(std::string_view text) { return assign(text); }
  constexpr FixedString& operator=(const char* text) { return assign(std::string_view(text)); }
  FixedString& operator=(const std::string& text) { return assign(text); }
  template <std::size_t M>
  constexpr FixedString& operator=(const FixedString<M>& other) { return assign(other.view()); }

  constexpr FixedString& assign(std::string_view text) {
    length_ = static_cast<unsigned char>(std::min(text.size(), N));
    std::copy_n(text.data(), length_, chars_.data());
    std::fill(chars_.begin() + length_, chars_.end(), '\0');
    return *this;
  }

  // Appends what still fits; the rest is cut.
  constexpr FixedString& append(std::string_view text) {
    std::size_t room = N - length_;
    std::size_t n = std::min(text.size(), room);
    std::copy_n(text.data(), n, chars_.data() + length_);
    length_ = static_cast<unsigned char>(length_ + n);
    return *this;
  }
  constexpr FixedString& operator+=(std::string_view text) { return append(text); }
  constexpr FixedString& operator+=(char c) { return append(std::string_view(&c, 1)); }

  // Shortens to n characters; a larger n changes nothing.
  constexpr void truncate(std::size_t n) {
    if (n >= length_) return;
    std::fill(chars_.begin() + n, chars_.begin() + length_, '\0');
    length_ = static_cast<unsigned char>(n);
  }
  constexpr void clear() { truncate(0); }

  static constexpr std::size_t capacity() { return N; }
  constexpr std::size_t size() const { return length_; }
  constexpr std::size_t length() const { return length_; }
  constexpr bool empty() const { return length_ == 0; }

  constexpr char& operator[](std::size_t i) { return chars_[i]; }
  constexpr char operator[](std::size_t i) const { return chars_[i]; }
  constexpr char* data() { return chars_.data(); }
  constexpr const char* data() const { return chars_.data(); }
  constexpr char* begin() { return chars_.data(); }
  constexpr char* end() { return chars_.data() + length_; }
  constexpr const char* begin() const { return chars_.data(); }
  constexpr const char* end() const { return chars_.data() + length_; }

  constexpr std::string_view view() const { return {chars_.data(), length_}; }
  constexpr operator std::string_view() const { return view(); }
  std::string str() const { return std::string(view()); }

  // Copies the text NUL-terminated into a buffer of bufSize bytes, cut to
  // what fits.
  void CopyTo(char* buf, std::size_t bufSize) const { CopyToBuffer(view(), buf, bufSize); }

  template <std::size_t M>
  constexpr bool operator==(const FixedString<M>& other) const { return view() == other.view(); }
  constexpr bool operator==(std::string_view other) const { return view() == other; }
  constexpr bool operator==(const char* other) const { return view() == std::string_view(other); }

 private:
  unsigned char length_ = 0;
  // Kept zero past the text, so what a stream writes is deterministic.
  std::array<char, N> chars_{};
};

// The string that the text routines return: capacity 255.
using ShortString = FixedString<255>;

template <std::size_t N>
std::string operator+(const FixedString<N>& a, std::string_view b) {
  std::string s(a.view());
  s += b;
  return s;
}

}  // namespace platform
