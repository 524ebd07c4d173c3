// The data-file base: its one stored byte and the Modified flag.
#include "appframe/DataFile.h"

#include <gtest/gtest.h>

#include "platform/MemoryStream.h"
#include "platform/MessageBoxRecorder.h"

namespace {

using platform::TMemoryStream;

TEST(DataFile, MadeReadAndStoredFilesAreNotModified) {
  platform::MessageBoxRecorder boxes;
  TDataFile made;
  EXPECT_FALSE(made.Modified());

  made.SetModified(true);
  TMemoryStream out;
  made.Store(out);
  EXPECT_FALSE(made.Modified());
  EXPECT_EQ(out.Bytes(), (std::vector<std::uint8_t>{0}));

  TMemoryStream in(out.Bytes());
  TDataFile read(in);
  EXPECT_FALSE(read.Modified());
  EXPECT_EQ(in.GetPos(), 1);
  EXPECT_TRUE(boxes.Boxes().empty());
}

// Another version: the box, the byte taken as read, and the rest read on.
TEST(DataFile, UnknownVersionIsReportedAndReadingGoesOn) {
  platform::MessageBoxRecorder boxes;
  TMemoryStream in(std::vector<std::uint8_t>{7, 0x2A});
  TDataFile read(in);
  EXPECT_EQ(in.Status(), platform::stOk);
  EXPECT_FALSE(read.Modified());
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Illegal TDataFile version.");
  EXPECT_EQ(boxes.Boxes()[0].owner, nullptr);
  EXPECT_EQ(in.ReadByte(), 0x2A);
}

}  // namespace
