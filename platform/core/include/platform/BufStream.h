// The buffered file stream, with the buffer size given by the caller. Its
// failures become the stream's status, with the DOS error code for those of
// the system (platform/DosError.h); nothing is reported here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Stream.h"

namespace platform {

// Open modes, the old DOS open functions.
inline constexpr std::uint16_t stCreate = 0x3C00;     // new empty file; an existing one emptied
inline constexpr std::uint16_t stOpenRead = 0x3D00;   // existing file, read only
inline constexpr std::uint16_t stOpenWrite = 0x3D01;  // existing file, written from the start, rest kept
inline constexpr std::uint16_t stOpen = 0x3D02;       // existing file, read and written

class TBufStream : public TStream {
 public:
  // fileName is the system's text (Windows-1252). A failure to open sets
  // stInitError with the DOS code; an unknown mode gives code 12. Only a
  // regular file opens, and the open never waits: a directory, a FIFO or a
  // device gives code 5, access denied (platform/RegularFile.h).
  TBufStream(std::string_view fileName, std::uint16_t mode, std::size_t bufferSize);
  // Flushes, then closes; a failure is only recorded (flush first to see it).
  ~TBufStream() override;

  void Flush() override;
  // Flush, then has the system put the file's data on the disk; a failure
  // sets the status, so a later check sees data that never reached it.
  void Sync();
  std::int64_t GetPos() override;
  std::int64_t GetSize() override;
  void Seek(std::int64_t pos) override;

 protected:
  void DoRead(void* dest, std::size_t count) override;
  void DoWrite(const void* src, std::size_t count) override;

 private:
  enum class Buffered { kNothing, kReadData, kPendingWrite };

  bool ReadFromFile(char* dest, std::size_t count, std::size_t& got);
  void WriteToFile(const char* src, std::size_t count);
  void FlushPending();
  void DropReadData();

  int fd_ = -1;
  std::vector<char> buffer_;
  Buffered state_ = Buffered::kNothing;
  std::int64_t bufferStart_ = 0;  // file position of buffer_[0]
  std::size_t bufferLength_ = 0;  // valid (read) or pending (write) bytes
  std::size_t bufferPos_ = 0;     // next byte to read
};

// 0 when a new file may take name's place: nothing is there yet, or a
// regular file the user may write. Otherwise the DOS code of the refusal,
// access denied: for a file the user may not write, and for a directory, a
// FIFO or a device, which are no files of the program's to replace.
int ReplacementRefusal(std::string_view name);
// Puts the file from in to's place in one step (to's permission bits are
// kept when it exists): whoever opens to then sees either the old file or
// the new one whole. Returns 0, or the DOS code of the failure (to as
// ReplacementRefusal refuses it, too); from is then left as it was.
int ReplaceFile(std::string_view from, std::string_view to);
// A name beside the file for the one that is to replace it: in the same
// folder, so the replacement stays on one file system, and of this process
// alone, so two programs saving the same file do not write into one
// (name.<process id>.saving).
std::string ReplacementFileName(std::string_view name);
// Removes the replacements of name that processes no longer running left
// beside it, cut off in the middle of a save: regular files of exactly the
// names ReplacementFileName gives, of another process id than this one's.
// Those of running processes stay; they may be saving now.
void RemoveStaleReplacements(std::string_view name);
// The file a name finally stands for, symbolic links followed, so that a
// replacement goes where the link points and the link stays; the name
// itself when it names nothing yet.
std::string FinalFileName(std::string_view name);
// Removes a file; false when it cannot be removed.
bool RemoveFile(std::string_view name);

// Tests: from now on, the nth of the file streams' writes to the system
// (each write, sync and ReplaceFile counts one) and all after it fail as a
// full disk would; 0 lets every one succeed again.
void FailFileWritesFrom(int n);

}  // namespace platform
