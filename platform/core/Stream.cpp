/*
 * Turns typed values and whole objects into bytes for DoRead and DoWrite. The first error sticks
 * until Reset: after it writes do nothing and reads give zeros, so a caller can make a series of
 * calls and check Status once. An object travels as its type number, 0 for null, followed by what
 * its Store writes and its loader reads back.
 */
#include "platform/Stream.h"

#include <cstring>
#include <string>

#include "platform/StreamRegistry.h"

namespace platform {

void TStream::Error(std::int16_t status, std::int16_t info) {
  if (status_ != stOk) return;
  status_ = status;
  errorInfo_ = info;
}

void TStream::Reset() {
  status_ = stOk;
  errorInfo_ = 0;
}

void TStream::Read(void* dest, std::size_t count) {
  if (count == 0) return;
  if (status_ == stOk) DoRead(dest, count);
  // Tested again after DoRead, so that a read failing just now also leaves zeros and not
  // uninitialised bytes.
  if (status_ != stOk) std::memset(dest, 0, count);
}

void TStream::Write(const void* src, std::size_t count) {
  if (count == 0 || status_ != stOk) return;
  DoWrite(src, count);
}

std::uint8_t TStream::ReadByte() {
  std::uint8_t b;
  Read(&b, 1);
  return b;
}

std::uint16_t TStream::ReadWord() {
  std::uint8_t b[2];
  Read(b, 2);
  // Low byte first, whatever the machine's own order: 0x34, 0x12 gives 0x1234.
  return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::int16_t TStream::ReadInt16() { return static_cast<std::int16_t>(ReadWord()); }

std::uint32_t TStream::ReadDWord() {
  std::uint8_t b[4];
  Read(b, 4);
  return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
         (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

std::int32_t TStream::ReadLong() { return static_cast<std::int32_t>(ReadDWord()); }

void TStream::WriteByte(std::uint8_t v) { Write(&v, 1); }

void TStream::WriteWord(std::uint16_t v) {
  std::uint8_t b[2] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)};
  Write(b, 2);
}

void TStream::WriteDWord(std::uint32_t v) {
  std::uint8_t b[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                       static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
  Write(b, 4);
}

// The field takes capacity + 1 bytes whatever the text: with capacity 3, "abcd" becomes 3, a, b, c
// and "a" becomes 1, a, 0, 0. The length is one byte, so capacity must not exceed 255.
void TStream::WriteStringField(std::string_view text, std::size_t capacity) {
  if (text.size() > capacity) text = text.substr(0, capacity);
  std::string field(capacity + 1, '\0');
  field[0] = static_cast<char>(text.size());
  std::memcpy(field.data() + 1, text.data(), text.size());
  Write(field.data(), field.size());
}

std::size_t TStream::ReadStringField(char* chars, std::size_t capacity) {
  std::size_t length = ReadByte();
  // The full capacity is read even for a shorter text, to leave the stream at the next field.
  Read(chars, capacity);
  return length > capacity ? capacity : length;
}

void TStream::Put(TStreamable* object) {
  if (object == nullptr) {
    WriteWord(0);
    return;
  }
  std::uint16_t number = TypeNumberOf(typeid(*object));
  if (number == 0) {
    Error(stPutError, ClassIdentification(typeid(*object)));
    return;
  }
  WriteWord(number);
  object->Store(*this);
}

std::unique_ptr<TStreamable> TStream::Get() {
  std::uint16_t number = ReadWord();
  lastTypeNumber_ = number;
  if (number == 0) return nullptr;
  LoadFunction load = LoaderOf(number);
  // A loader may call Get for objects inside its own; the limit keeps damaged data from exhausting
  // the stack.
  if (load == nullptr || nesting_ >= kMaxNesting) {
    Error(stGetError, static_cast<std::int16_t>(number));
    return nullptr;
  }
  ++nesting_;
  std::unique_ptr<TStreamable> object = load(*this);
  --nesting_;
  // Set again because Get calls inside the loader overwrite it.
  lastTypeNumber_ = number;
  return object;
}

}  // namespace platform
