/*
 * Keeps a stream's bytes in a growable vector, with reads, writes and seeks sharing the one
 * position pos_.
 */
#include "platform/MemoryStream.h"

#include <algorithm>
#include <cstring>

#include "platform/DosError.h"

namespace platform {

void TMemoryStream::Seek(std::int64_t pos) {
  if (Status() != stOk) return;
  if (pos < 0 || static_cast<std::uint64_t>(pos) > bytes_.size()) {
    Error(stError, kDosSeekError);
    return;
  }
  pos_ = static_cast<std::size_t>(pos);
}

void TMemoryStream::DoRead(void* dest, std::size_t count) {
  // Seek and DoWrite keep pos_ within the size, so the subtraction cannot wrap. A read asking too
  // much copies nothing.
  if (count > bytes_.size() - pos_) {
    pos_ = bytes_.size();
    Error(stReadError, 0);
    return;
  }
  std::memcpy(dest, bytes_.data() + pos_, count);
  pos_ += count;
}

void TMemoryStream::DoWrite(const void* src, std::size_t count) {
  // With writeLimit_ 10 and pos_ 8, a write of 4 stores 2 bytes, moves to 10 and then sets
  // stWriteError.
  std::size_t room = pos_ < writeLimit_ ? writeLimit_ - pos_ : 0;
  std::size_t n = std::min(count, room);
  if (pos_ + n > bytes_.size()) bytes_.resize(pos_ + n);
  // An empty stream has no bytes to point at, not even for a copy of none.
  if (n > 0) std::memcpy(bytes_.data() + pos_, src, n);
  pos_ += n;
  if (n < count) Error(stWriteError, 0);
}

}  // namespace platform
