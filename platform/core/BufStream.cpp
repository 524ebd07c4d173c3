/*
 * Puts one buffer in front of a file descriptor for reading, writing and seeking, and supplies the
 * steps for saving through a second file that is renamed over the target. The buffer holds either
 * data read ahead or writes not yet made, and state_ tells which; a change of direction first
 * settles the other kind. bufferStart_ is the file position of the buffer's first byte. File names
 * arrive in code page 1252 and are turned into UTF-8 for the system calls.
 */
#include "platform/BufStream.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/Cp1252.h"
#include "platform/DosError.h"
#include "platform/RegularFile.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::int16_t Dos(int e, IoDirection d) { return static_cast<std::int16_t>(DosErrorFromErrno(e, d)); }

int gFailFrom = 0;  // 0: no fault planned
// Shared by data writes, syncs and renames, which count as one sequence.
int gWritesSeen = 0;

// True when the write the caller is about to make is one that a test asked
// to fail.
bool PlannedFault() {
  if (gFailFrom <= 0) return false;
  // Once reached, the fault stays: with gFailFrom at 3, the first two calls pass and the third and
  // later ones fail.
  return ++gWritesSeen >= gFailFrom;
}

// A missing file in a missing directory is a missing path, as DOS told them
// apart.
std::int16_t OpenError(int e, const std::string& path) {
  if (e == ENOENT) {
    std::string::size_type slash = path.rfind('/');
    // The folder to look for: "." for "a.dat", "/" for "/a.dat" and "d" for "d/a.dat".
    std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    struct stat st;
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return kDosPathNotFound;
  }
  return Dos(e, IoDirection::kOpen);
}

constexpr std::string_view kReplacementSuffix = ".saving";

std::string ReplacementName(std::string_view name, pid_t pid) {
  return std::string(name) + "." + std::to_string(pid) + std::string(kReplacementSuffix);
}

// The process whose replacement of the file base the folder entry is; 0
// when the entry is no name that ReplacementFileName makes.
pid_t ReplacementOwner(const std::string& entry, const std::string& base) {
  if (entry.size() <= base.size() + 1 + kReplacementSuffix.size() || !entry.starts_with(base + ".") ||
      !entry.ends_with(kReplacementSuffix))
    return 0;
  // For the base "book.vdb", the entry "book.vdb.123.saving" leaves "123".
  const std::string digits = entry.substr(base.size() + 1, entry.size() - base.size() - 1 - kReplacementSuffix.size());
  // Nine digits at most keep the number within a 32-bit process id.
  if (digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  const pid_t pid = static_cast<pid_t>(std::stol(digits));
  // Building the name again rejects other spellings of the number: "007" gives 7, whose name
  // differs from the entry.
  return entry == ReplacementName(base, pid) ? pid : 0;
}

// Signalling nothing tells whether the process is there; one of another
// user's answers that it may not be signalled.
bool ProcessRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

TBufStream::TBufStream(std::string_view fileName, std::uint16_t mode, std::size_t bufferSize)
    : buffer_(std::max<std::size_t>(bufferSize, 1)) {
  int flags;
  switch (mode) {
    case stCreate: flags = O_RDWR | O_CREAT | O_TRUNC; break;
    case stOpenRead: flags = O_RDONLY; break;
    case stOpenWrite: flags = O_WRONLY; break;
    case stOpen: flags = O_RDWR; break;
    default: Error(stInitError, kDosInvalidAccessCode); return;
  }
  std::string path = Cp1252ToUtf8(fileName);
  if (path.empty()) {
    Error(stInitError, kDosFileNotFound);
    return;
  }
  // A directory, a FIFO or a device is refused as access denied.
  fd_ = OpenRegularFile(path, flags);
  if (fd_ < 0) Error(stInitError, OpenError(errno, path));
}

// A failure of this last flush can be told to nobody. A caller that must know calls Flush and
// checks Status before the stream goes. After an earlier error, Flush writes nothing.
TBufStream::~TBufStream() {
  if (fd_ < 0) return;
  Flush();
  ::close(fd_);
}

// True with got below count means the end of the file; false means a read error that is already
// recorded in the status. The loop is needed because one read may return fewer bytes than asked
// for.
bool TBufStream::ReadFromFile(char* dest, std::size_t count, std::size_t& got) {
  got = 0;
  while (got < count) {
    ssize_t n = ::read(fd_, dest + got, count - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      Error(stError, Dos(errno, IoDirection::kRead));
      return false;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

void TBufStream::WriteToFile(const char* src, std::size_t count) {
  std::size_t done = 0;
  // Counted once for each call, however many system writes the data takes.
  if (PlannedFault()) {
    Error(stWriteError, 0);
    return;
  }
  while (done < count) {
    ssize_t n = ::write(fd_, src + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    // A full disk, a used-up quota and a file size limit pass on to the test below, which reports
    // them as stWriteError instead of a general error with a DOS code.
    if (n < 0 && errno != ENOSPC && errno != EDQUOT && errno != EFBIG) {
      Error(stError, Dos(errno, IoDirection::kWrite));
      return;
    }
    if (n <= 0) {  // the disk is full
      Error(stWriteError, 0);
      return;
    }
    done += static_cast<std::size_t>(n);
  }
}

void TBufStream::FlushPending() {
  if (state_ != Buffered::kPendingWrite) return;
  std::size_t pending = bufferLength_;
  // The buffer is given up before the write, so a failed write is not tried again by a later flush
  // or by the destructor.
  state_ = Buffered::kNothing;
  bufferLength_ = 0;
  bufferStart_ += static_cast<std::int64_t>(pending);
  WriteToFile(buffer_.data(), pending);
}

// The descriptor stands at the end of the data read ahead, not where the caller has got to. With
// 100 bytes read from position 0 and 30 of them used, bufferStart_ becomes 30 and the descriptor
// moves back from 100 to 30; without that, the next write would land at 100.
void TBufStream::DropReadData() {
  if (state_ != Buffered::kReadData) return;
  bufferStart_ += static_cast<std::int64_t>(bufferPos_);
  state_ = Buffered::kNothing;
  bufferLength_ = bufferPos_ = 0;
  if (::lseek(fd_, bufferStart_, SEEK_SET) < 0) Error(stError, Dos(errno, IoDirection::kOther));
}

void TBufStream::DoRead(void* dest, std::size_t count) {
  if (fd_ < 0) return;
  FlushPending();
  if (Status() != stOk) return;
  char* out = static_cast<char*>(dest);
  // With a 4-byte buffer, two reads of 3 bytes go like this: the first fills the buffer and takes
  // 3, the second takes the last one, moves bufferStart_ to 4 and refills for the other 2.
  while (count > 0) {
    if (state_ == Buffered::kReadData && bufferPos_ < bufferLength_) {
      std::size_t n = std::min(count, bufferLength_ - bufferPos_);
      std::memcpy(out, buffer_.data() + bufferPos_, n);
      bufferPos_ += n;
      out += n;
      count -= n;
      continue;
    }
    // The buffer is used up: start the next one where it ended.
    if (state_ == Buffered::kReadData) bufferStart_ += static_cast<std::int64_t>(bufferLength_);
    state_ = Buffered::kNothing;
    bufferLength_ = bufferPos_ = 0;
    std::size_t got;
    // A request that would use up a whole buffer goes straight to the caller's memory. On a short
    // read, the bytes that were there have been delivered although the status is stReadError.
    if (count >= buffer_.size()) {
      if (!ReadFromFile(out, count, got)) return;
      bufferStart_ += static_cast<std::int64_t>(got);
      if (got < count) Error(stReadError, 0);
      return;
    }
    if (!ReadFromFile(buffer_.data(), buffer_.size(), got)) return;
    // A partly filled buffer is no error; only when nothing more comes while bytes are still
    // wanted does the read fail.
    if (got == 0) {
      Error(stReadError, 0);
      return;
    }
    state_ = Buffered::kReadData;
    bufferLength_ = got;
  }
}

void TBufStream::DoWrite(const void* src, std::size_t count) {
  if (fd_ < 0) return;
  DropReadData();
  if (Status() != stOk) return;
  const char* in = static_cast<const char*>(src);
  if (state_ != Buffered::kPendingWrite) {
    state_ = Buffered::kPendingWrite;
    bufferLength_ = 0;
  }
  // With an 8-byte buffer holding 6, writing 2 more just fills it and nothing reaches the file
  // yet. Writing 5 instead puts out the 6 and keeps the 5, and writing 8 or more puts out the 6
  // and then goes directly to the file.
  if (bufferLength_ + count > buffer_.size()) {
    FlushPending();
    if (Status() != stOk) return;
    if (count >= buffer_.size()) {
      bufferStart_ += static_cast<std::int64_t>(count);
      WriteToFile(in, count);
      return;
    }
    state_ = Buffered::kPendingWrite;
  }
  std::memcpy(buffer_.data() + bufferLength_, in, count);
  bufferLength_ += count;
}

void TBufStream::Flush() {
  if (fd_ < 0 || Status() != stOk) return;
  FlushPending();
}

// Flush only hands the bytes to the system; fsync waits until the system has passed them to the
// storage device.
void TBufStream::Sync() {
  Flush();
  if (fd_ < 0 || Status() != stOk) return;
  if (PlannedFault()) {
    Error(stWriteError, 0);
    return;
  }
  int r;
  do {
    r = ::fsync(fd_);
  } while (r != 0 && errno == EINTR);
  if (r == 0) return;
  if (errno == ENOSPC || errno == EDQUOT) Error(stWriteError, 0);
  else if (errno != EINVAL && errno != EROFS) Error(stError, Dos(errno, IoDirection::kWrite));
  // EINVAL/EROFS: a special file that cannot be synced holds nothing to lose.
}

std::int64_t TBufStream::GetPos() {
  switch (state_) {
    case Buffered::kReadData: return bufferStart_ + static_cast<std::int64_t>(bufferPos_);
    case Buffered::kPendingWrite: return bufferStart_ + static_cast<std::int64_t>(bufferLength_);
    default: return bufferStart_;
  }
}

std::int64_t TBufStream::GetSize() {
  if (fd_ < 0 || Status() != stOk) return 0;
  struct stat st;
  if (::fstat(fd_, &st) != 0) {
    Error(stError, Dos(errno, IoDirection::kOther));
    return 0;
  }
  // Pending writes past the end are not in the file's size yet: with 100 bytes in the file and 20
  // appended in the buffer, the answer is 120.
  return std::max<std::int64_t>(st.st_size, GetPos());
}

// Buffered data is given up even when pos lies inside it. bufferStart_ changes only after the
// descriptor has moved, so a failed seek does not record the new position.
void TBufStream::Seek(std::int64_t pos) {
  if (fd_ < 0 || Status() != stOk) return;
  FlushPending();
  state_ = Buffered::kNothing;
  bufferLength_ = bufferPos_ = 0;
  if (pos < 0 || ::lseek(fd_, pos, SEEK_SET) < 0) {
    Error(stError, kDosSeekError);
    return;
  }
  bufferStart_ = pos;
}

// Gives 0 when the file may be replaced, otherwise a DOS error code. A target that cannot be found
// is no obstacle, since a first save has nothing to replace.
int ReplacementRefusal(std::string_view name) {
  const std::string target = Cp1252ToUtf8(name);
  struct stat st;
  if (::stat(target.c_str(), &st) != 0) return 0;
  // Renamed over, a FIFO or a device would be gone, and a directory cannot
  // be: none of them is a file of the program's.
  if (!S_ISREG(st.st_mode)) return kDosAccessDenied;
  // A file the user may not write stays as it is, as writing it in place
  // would have.
  if (::access(target.c_str(), W_OK) != 0) return kDosAccessDenied;
  return 0;
}

int ReplaceFile(std::string_view from, std::string_view to) {
  if (PlannedFault()) return kDosWriteFault;
  // Needed because rename asks for rights to the folder, not to the file, and would replace a
  // write-protected file.
  if (const int refused = ReplacementRefusal(to)) return refused;
  const std::string source = Cp1252ToUtf8(from);
  const std::string target = Cp1252ToUtf8(to);
  struct stat st;
  // The new file takes over the old one's permission bits before it gets the name. A failure here
  // does not stop the replacement.
  if (::stat(target.c_str(), &st) == 0) ::chmod(source.c_str(), st.st_mode & 07777);
  // The name passes from the old file to the new one in a single step, so a reader finds one or
  // the other. Both must be on the same file system, or rename fails.
  if (::rename(source.c_str(), target.c_str()) != 0) return Dos(errno, IoDirection::kWrite);
  return 0;
}

// Process 123 saving "book.vdb" gets "book.vdb.123.saving". The number keeps two running programs
// from writing into the same replacement.
std::string ReplacementFileName(std::string_view name) { return ReplacementName(name, ::getpid()); }

void RemoveStaleReplacements(std::string_view name) {
  const fs::path file(Cp1252ToUtf8(name));
  const std::string base = file.filename().string();
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::error_code ec;
  // The error codes keep an unreadable folder from throwing: the loop just ends, and nothing is
  // reported.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const pid_t owner = ReplacementOwner(it->path().filename().string(), base);
    // A process that still runs may be saving into its file right now.
    if (owner <= 0 || owner == ::getpid() || ProcessRuns(owner)) continue;
    std::error_code kind;
    // symlink_status does not follow links, so a link or folder that happens to bear such a name
    // is left alone.
    if (it->symlink_status(kind).type() == fs::file_type::regular) fs::remove(it->path(), kind);
  }
}

// Follows symbolic links to the real file, because a rename onto a link would replace the link and
// leave the file behind it unchanged. A name that cannot be resolved, such as one of a file not
// made yet, comes back as it was given.
std::string FinalFileName(std::string_view name) {
  const std::string path = Cp1252ToUtf8(name);
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (!resolved) return std::string(name);
  std::string result = Utf8ToCp1252(resolved);
  std::free(resolved);
  return result;
}

bool RemoveFile(std::string_view name) { return ::unlink(Cp1252ToUtf8(name).c_str()) == 0; }

// Counts from 1, so 1 fails the very next step; 0 or less ends the faults. Either way the count
// starts afresh.
void FailFileWritesFrom(int n) {
  gFailFrom = n;
  gWritesSeen = 0;
}

}  // namespace platform
