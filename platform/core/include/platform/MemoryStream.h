// A stream over bytes in memory, for tests and for copies of stored
// objects. Reading past the end fails as a file's would (stReadError); a
// write limit makes writes beyond it fail as a full disk does
// (stWriteError), so a save can be made to fail at every byte.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/Stream.h"

namespace platform {

class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  // Writes that would make the stream longer than limit take what fits,
  // then fail.
  void SetWriteLimit(std::size_t limit) { writeLimit_ = limit; }

  std::int64_t GetPos() override { return static_cast<std::int64_t>(pos_); }
  std::int64_t GetSize() override { return static_cast<std::int64_t>(bytes_.size()); }
  void Seek(std::int64_t pos) override;

 protected:
  void DoRead(void* dest, std::size_t count) override;
  void DoWrite(const void* src, std::size_t count) override;

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  std::size_t writeLimit_ = std::numeric_limits<std::size_t>::max();
};

}  // namespace platform
