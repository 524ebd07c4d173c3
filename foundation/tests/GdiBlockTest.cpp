/*
 * Checks that a TGdiBlock goes to a stream as its type number with nothing after it, and that a
 * block read back owns no data and may still be told to free it.
 */
#include "foundation/GdiBlock.h"

#include <gtest/gtest.h>

#include "platform/MemoryStream.h"
#include "platform/StreamRegistry.h"

namespace {

TEST(GdiBlock, IsStoredAsItsTypeNumberAloneAndLoadsOwningNothing) {
  RegisterGdiBlock();
  EXPECT_TRUE(platform::IsRegistered(0xF800));

  platform::TMemoryStream out;
  TGdiBlock block;
  out.Put(&block);
  ASSERT_EQ(out.Status(), platform::stOk);
  // 0xF800 is stored low byte first, so 0x00 comes before 0xF8.
  EXPECT_EQ(out.Bytes(), (std::vector<std::uint8_t>{0x00, 0xF8}));

  platform::TMemoryStream in(std::vector<std::uint8_t>{0x00, 0xF8, 0x2A});
  std::unique_ptr<TGdiBlock> loaded = in.GetAs<TGdiBlock>();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(in.Status(), platform::stOk);
  EXPECT_EQ(in.ReadByte(), 0x2A);  // the block read nothing after its number
  EXPECT_FALSE(loaded->Owns());
  EXPECT_EQ(loaded->Count(), 0);
  loaded->FreeData();  // owning nothing, it frees nothing
  EXPECT_FALSE(loaded->Owns());
}

}  // namespace
