// The class library's streams: a status that, once set, makes every later
// read give zero bytes and every write do nothing; little-endian numbers;
// strings of a declared capacity; and object references (Put and Get)
// through the stream type registry (platform/StreamRegistry.h).
//
// Stored bytes of an object reference: the 16-bit type number of the
// object's class, then what its Store writes. Nil is the number 0 alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/FixedString.h"
#include "platform/Object.h"

namespace platform {

class TStream;

// Status values. ErrorInfo: the DOS error code for stError and
// stInitError; 0 for stReadError and stWriteError; the type number for
// stGetError; the class's identification for stPutError.
inline constexpr std::int16_t stOk = 0;
inline constexpr std::int16_t stError = -1;      // a call on the open file failed
inline constexpr std::int16_t stInitError = -2;  // the file cannot be opened or created
inline constexpr std::int16_t stReadError = -3;  // read past the end
inline constexpr std::int16_t stWriteError = -4; // the disk took fewer bytes
inline constexpr std::int16_t stGetError = -5;   // unregistered type number read
inline constexpr std::int16_t stPutError = -6;   // unregistered class written

// An object that can be written to a stream. Its class is registered with a
// load constructor T(TStream&) and writes itself with Store.
class TStreamable : public TObject {
 public:
  virtual void Store(TStream& s) = 0;
};

class TStream {
 public:
  TStream() = default;
  TStream(const TStream&) = delete;
  TStream& operator=(const TStream&) = delete;
  virtual ~TStream() = default;

  std::int16_t Status() const { return status_; }
  std::int16_t ErrorInfo() const { return errorInfo_; }
  // Records a failure; the first one stays until Reset.
  void Error(std::int16_t status, std::int16_t info);
  void Reset();

  // On a failed stream (or a read that fails) the whole destination is
  // zero; writes on a failed stream do nothing.
  void Read(void* dest, std::size_t count);
  void Write(const void* src, std::size_t count);

  std::uint8_t ReadByte();
  std::uint16_t ReadWord();
  std::int16_t ReadInt16();
  std::uint32_t ReadDWord();
  std::int32_t ReadLong();
  void WriteByte(std::uint8_t v);
  void WriteWord(std::uint16_t v);
  void WriteInt16(std::int16_t v) { WriteWord(static_cast<std::uint16_t>(v)); }
  void WriteDWord(std::uint32_t v);
  void WriteLong(std::int32_t v) { WriteDWord(static_cast<std::uint32_t>(v)); }

  // A string field: its length byte, then its full capacity. The bytes past
  // the text are written as zeros and ignored when read; a stored length
  // beyond the capacity is cut to it.
  template <std::size_t N>
  void WriteString(const FixedString<N>& s) { WriteStringField(s.view(), N); }
  template <std::size_t N>
  void ReadString(FixedString<N>& s) {
    char chars[N];
    std::size_t length = ReadStringField(chars, N);
    s.assign(std::string_view(chars, length));
  }
  void WriteStringField(std::string_view text, std::size_t capacity);
  // Reads a field of the given capacity into chars (capacity bytes);
  // returns the text's length.
  std::size_t ReadStringField(char* chars, std::size_t capacity);

  // Object references. Put of an unregistered class sets stPutError and
  // writes nothing. Get of an unregistered number sets stGetError with the
  // number as info and gives nil; so does a reference nested deeper than
  // kMaxNesting (only a damaged file holds one).
  void Put(TStreamable* object);
  std::unique_ptr<TStreamable> Get();
  // Get, for a reference that must be of class T (or nil). Another class is
  // disposed and sets stGetError with its type number.
  template <class T>
  std::unique_ptr<T> GetAs() {
    std::unique_ptr<TStreamable> object = Get();
    if (!object) return nullptr;
    if (T* typed = dynamic_cast<T*>(object.get())) {
      object.release();
      return std::unique_ptr<T>(typed);
    }
    Error(stGetError, static_cast<std::int16_t>(lastTypeNumber_));
    return nullptr;
  }
  static constexpr int kMaxNesting = 32;

  // A load constructor that meets a stored version it does not know, and so
  // leaves its fields unread, says so here; whoever started the load can
  // then refuse an object with unread parts. The status stays good.
  void NoteIllegalVersion() { ++illegalVersions_; }
  int IllegalVersions() const { return illegalVersions_; }

  // Writes out what a buffer holds; a failure sets the status.
  virtual void Flush() {}
  virtual std::int64_t GetPos() = 0;
  virtual std::int64_t GetSize() = 0;
  virtual void Seek(std::int64_t pos) = 0;

 protected:
  // Called only while the status is good; they report failures by Error.
  virtual void DoRead(void* dest, std::size_t count) = 0;
  virtual void DoWrite(const void* src, std::size_t count) = 0;

 private:
  std::int16_t status_ = stOk;
  std::int16_t errorInfo_ = 0;
  std::uint16_t lastTypeNumber_ = 0;
  int nesting_ = 0;
  int illegalVersions_ = 0;
};

}  // namespace platform
