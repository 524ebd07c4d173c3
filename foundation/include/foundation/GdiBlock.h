// The stream type 0xF800: a block of GDI data that the start-up registers
// but that nothing in the program creates or writes. Its stored form is
// empty, so a reference to one is the type number alone.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/GdiTypes.h"
#include "platform/Stream.h"

inline constexpr std::uint16_t kGdiBlockTypeNumber = 0xF800;

class TGdiBlock : public platform::TStreamable {
 public:
  TGdiBlock() = default;
  // Reads nothing; the block owns nothing.
  explicit TGdiBlock(platform::TStream& s);
  ~TGdiBlock() override;
  TGdiBlock(const TGdiBlock&) = delete;
  TGdiBlock& operator=(const TGdiBlock&) = delete;

  void Store(platform::TStream& s) override;  // writes nothing
  // Frees the memory block and deletes the GDI object when owned; then the
  // block owns nothing and counts 0 entries.
  void FreeData();

  bool Owns() const { return owns_; }
  std::int32_t Count() const { return count_; }

 private:
  bool owns_ = false;
  std::int32_t count_ = 0;                 // 4-byte entries of data_
  platform::HBITMAP handle_ = nullptr;     // the owned GDI object
  std::unique_ptr<std::uint8_t[]> data_;   // count_ * 4 + 8 bytes
};

// Registers type 0xF800 with the stream registry. Called once at start.
void RegisterGdiBlock();
