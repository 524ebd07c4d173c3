/*
 * Checks the stream classes: how numbers and strings are encoded, on a memory stream, and then
 * buffering, opening and failures on real files in a scratch directory. A stream keeps its first
 * failure in its status, so the tests make their calls in a row and look at Status and ErrorInfo
 * afterwards. Inner blocks end a stream's life before the file is compared, because buffered bytes
 * may reach the file only then.
 */
#include "platform/BufStream.h"
#include "platform/MemoryStream.h"
#include "platform/Stream.h"
#include "ScratchDir.h"
#include "ScratchFifo.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace platform;
using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

// Reads past the classes under test, so that matching faults in their reading and writing cannot
// hide each other. A file that cannot be opened gives an empty result.
Bytes FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteFileBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(MemoryStream, NumbersAreLittleEndian) {
  TMemoryStream s;
  s.WriteByte(0xAB);
  s.WriteWord(0x1234);
  s.WriteInt16(-2);
  s.WriteDWord(0x89ABCDEF);
  // The lowest 32-bit value is written as a difference because the literal 2147483648 does not fit
  // an int.
  s.WriteLong(-2147483647 - 1);
  EXPECT_EQ(s.Bytes(), (Bytes{0xAB, 0x34, 0x12, 0xFE, 0xFF, 0xEF, 0xCD, 0xAB, 0x89, 0, 0, 0, 0x80}));
  s.Seek(0);
  EXPECT_EQ(s.ReadByte(), 0xAB);
  EXPECT_EQ(s.ReadWord(), 0x1234);
  EXPECT_EQ(s.ReadInt16(), -2);
  EXPECT_EQ(s.ReadDWord(), 0x89ABCDEFu);
  EXPECT_EQ(s.ReadLong(), -2147483647 - 1);
  EXPECT_EQ(s.Status(), stOk);
}

TEST(MemoryStream, StringFieldIsLengthThenFullCapacity) {
  TMemoryStream s;
  // A field takes one byte more than its capacity whatever the text's length, here 6 and 3 bytes,
  // so what follows it stays at a fixed offset.
  s.WriteString(FixedString<5>("Ann"));
  s.WriteString(FixedString<2>("TX"));
  EXPECT_EQ(s.Bytes(), (Bytes{3, 'A', 'n', 'n', 0, 0, 2, 'T', 'X'}));
  s.Seek(0);
  FixedString<5> name;
  FixedString<2> state;
  s.ReadString(name);
  s.ReadString(state);
  EXPECT_EQ(name.view(), "Ann");
  EXPECT_EQ(state.view(), "TX");
}

TEST(MemoryStream, DamagedLengthByteIsCutToTheCapacity) {
  TMemoryStream s(Bytes{200, 'a', 'b', 'c', 7});
  FixedString<3> field;
  s.ReadString(field);
  EXPECT_EQ(field.view(), "abc");
  EXPECT_EQ(s.ReadByte(), 7);  // the field took exactly its capacity
}

TEST(MemoryStream, FailedStreamReadsZerosAndIgnoresWrites) {
  TMemoryStream s(Bytes{1, 2, 3});
  // Three bytes are there and four are needed. The part that could be read is not returned.
  EXPECT_EQ(s.ReadLong(), 0);  // past the end: all four bytes zero
  EXPECT_EQ(s.Status(), stReadError);
  EXPECT_EQ(s.ErrorInfo(), 0);
  EXPECT_EQ(s.ReadByte(), 0);
  s.WriteByte(9);
  EXPECT_EQ(s.Bytes(), (Bytes{1, 2, 3}));
  s.Error(stWriteError, 5);  // the first failure stays
  EXPECT_EQ(s.Status(), stReadError);
  s.Reset();
  EXPECT_EQ(s.Status(), stOk);
}

TEST(MemoryStream, WriteLimitFailsLikeAFullDisk) {
  TMemoryStream s;
  s.SetWriteLimit(3);
  s.WriteWord(0x0201);
  // The limit leaves room for one of the two bytes: the low byte 3 is stored, then the stream
  // fails.
  s.WriteWord(0x0403);
  EXPECT_EQ(s.Status(), stWriteError);
  EXPECT_EQ(s.ErrorInfo(), 0);
  EXPECT_EQ(s.Bytes(), (Bytes{1, 2, 3}));
}

class BufStreamTest : public ::testing::Test {
 protected:
  ScratchDir dir_{"stream"};
};

TEST_F(BufStreamTest, RoundTripThroughEveryBufferSize) {
  Bytes data;
  // Multiplied by 7 and cut to a byte, the values repeat only after 256 bytes, so a block that is
  // lost or shifted shows in the comparison.
  for (int i = 0; i < 1000; ++i) data.push_back(static_cast<std::uint8_t>(i * 7));
  // The sizes cover a buffer smaller than the small writes, one just below and one equal to the
  // 1000 bytes of data, and one that holds everything.
  for (std::size_t bufferSize : {1, 3, 16, 999, 1000, 4096}) {
    std::string path = dir_.File("round.bin");
    {
      TBufStream out(path, stCreate, bufferSize);
      out.Write(data.data(), 10);  // small writes, then one large
      for (int i = 10; i < 20; ++i) out.WriteByte(data[i]);
      out.Write(data.data() + 20, data.size() - 20);
      out.Flush();
      EXPECT_EQ(out.Status(), stOk);
      EXPECT_EQ(out.GetPos(), 1000);
    }
    EXPECT_EQ(FileBytes(path), data) << bufferSize;
    TBufStream in(path, stOpenRead, bufferSize);
    Bytes back(data.size());
    // Block, single and block reads again, but with the borders at 5 and 15, so they do not line
    // up with those of the writes.
    in.Read(back.data(), 5);
    for (int i = 5; i < 15; ++i) back[i] = in.ReadByte();
    in.Read(back.data() + 15, back.size() - 15);
    EXPECT_EQ(in.Status(), stOk);
    EXPECT_EQ(back, data) << bufferSize;
    EXPECT_EQ(in.GetSize(), 1000);
  }
}

TEST_F(BufStreamTest, OpenFailuresGiveTheDosCode) {
  struct Case { std::string name; std::uint16_t mode; std::int16_t info; };
  std::string missing = dir_.File("missing.vdb");
  // No file but a regular one opens, in any mode, and none of them waits.
  ScratchFifo fifo(dir_.File("fifo.vdb"));
  const std::string zero = dir_.File("zero.vdb"), null = dir_.File("null.vdb");
  fs::create_symlink("/dev/zero", zero);
  fs::create_symlink("/dev/null", null);
  // A missing file gives 2 and a missing directory on the way gives 3; what exists but is not a
  // regular file gives 5, and an unknown mode 12.
  const Case cases[] = {
      {missing, stOpenRead, 2},
      {missing, stOpenWrite, 2},
      {dir_.File("no/such/dir.vdb"), stOpenRead, 3},
      {dir_.File("no/such/dir.vdb"), stCreate, 3},
      {dir_.File(""), stOpenRead, 5},  // the directory itself
      {fifo.Path(), stOpenRead, 5},
      {fifo.Path(), stOpenWrite, 5},
      {fifo.Path(), stOpen, 5},
      {fifo.Path(), stCreate, 5},
      {zero, stOpenRead, 5},
      {null, stOpenWrite, 5},
      {null, stCreate, 5},
      {missing, 0x1234, 12},
      {"", stOpenRead, 2},
  };
  for (const Case& c : cases) {
    TBufStream s(c.name, c.mode, 64);
    EXPECT_EQ(s.Status(), stInitError) << c.name;
    EXPECT_EQ(s.ErrorInfo(), c.info) << c.name << " mode " << c.mode;
    EXPECT_EQ(s.ReadWord(), 0);
  }
  // ENOENT for a missing directory component is the missing path.
  std::string inFile = dir_.File("plain");
  WriteFileBytes(inFile, {1});
  // The parent in this path is a plain file, so the system reports ENOTDIR, and creating there
  // fails with 3 as well.
  TBufStream under(inFile + "/x", stCreate, 64);
  EXPECT_EQ(under.ErrorInfo(), 3);
  // A link to a regular file is that file.
  const std::string link = dir_.File("link.vdb");
  fs::create_symlink(inFile, link);
  TBufStream linked(link, stOpenRead, 64);
  EXPECT_EQ(linked.Status(), stOk);
  EXPECT_EQ(linked.ReadByte(), 1);
}

TEST_F(BufStreamTest, ReadOnlyFileDeniesWriting) {
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores file permissions";
  std::string path = dir_.File("locked.vdb");
  WriteFileBytes(path, {1, 2});
  ::chmod(path.c_str(), 0444);
  TBufStream s(path, stOpenWrite, 64);
  EXPECT_EQ(s.Status(), stInitError);
  EXPECT_EQ(s.ErrorInfo(), 5);
  // Nor may a replacement take its place.
  const std::string other = dir_.File("new.vdb");
  WriteFileBytes(other, {3});
  // A plain rename needs write permission on the directory and not on the target, so ReplaceFile
  // itself has to honour the file's read-only state.
  EXPECT_EQ(ReplaceFile(other, path), 5);
  EXPECT_EQ(FileContents(path), std::string("\x01\x02", 2));
}

TEST_F(BufStreamTest, ReadingPastTheEnd) {
  std::string path = dir_.File("short.vdb");
  WriteFileBytes(path, {1, 2, 3});
  TBufStream s(path, stOpenRead, 4096);
  EXPECT_EQ(s.ReadWord(), 0x0201);
  // One byte is left and a word needs two, so the result is 0 and not 3.
  EXPECT_EQ(s.ReadWord(), 0);
  EXPECT_EQ(s.Status(), stReadError);
  EXPECT_EQ(s.ErrorInfo(), 0);
}

TEST_F(BufStreamTest, FullDiskIsAWriteError) {
  // A file size limit refuses a write past it as a full disk does.
  struct Limit {
    Limit() {
      ::getrlimit(RLIMIT_FSIZE, &old);
      // By default SIGXFSZ ends the process. When it is ignored, the write past the limit returns
      // an error that the stream can report.
      oldHandler = std::signal(SIGXFSZ, SIG_IGN);
      struct rlimit small = old;
      // Just the soft limit is lowered, because a process without privileges could not raise a
      // lowered hard limit again.
      small.rlim_cur = 20;
      ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~Limit() {
      ::setrlimit(RLIMIT_FSIZE, &old);
      std::signal(SIGXFSZ, oldHandler);
    }
    struct rlimit old;
    void (*oldHandler)(int);
  };
  // The results are carried out of the block so that the checks run under the old limit; otherwise
  // the test program's own output to a file could hit it too.
  std::int16_t status, info;
  {
    // Declared before the stream, so the stream is destroyed first and whatever it still writes
    // then meets the limit.
    Limit limit;
    TBufStream s(dir_.File("full.vdb"), stCreate, 16);
    Bytes data(40, 7);
    s.Write(data.data(), data.size());
    s.Flush();
    status = s.Status();
    info = s.ErrorInfo();
  }
  EXPECT_EQ(status, stWriteError);
  EXPECT_EQ(info, 0);
}

TEST_F(BufStreamTest, OpenForWritingKeepsTheOldTail) {
  std::string path = dir_.File("old.vdb");
  WriteFileBytes(path, {9, 9, 9, 9, 9});
  {
    // This mode writes over the start and leaves the length alone, while stCreate below empties
    // the file first.
    TBufStream s(path, stOpenWrite, 4096);
    s.WriteWord(0x0201);
  }
  EXPECT_EQ(FileBytes(path), (Bytes{1, 2, 9, 9, 9}));
  {
    TBufStream s(path, stCreate, 4096);
    s.WriteWord(0x0201);
  }
  EXPECT_EQ(FileBytes(path), (Bytes{1, 2}));
}

TEST_F(BufStreamTest, MixedReadWriteAndSeek) {
  std::string path = dir_.File("rw.bin");
  WriteFileBytes(path, {0, 1, 2, 3, 4, 5, 6, 7});
  {
    // A buffer of 4 is smaller than the file, so the stream has to refill it while switching
    // between reading and writing.
    TBufStream s(path, stOpen, 4);
    EXPECT_EQ(s.ReadByte(), 0);
    // The first read may have filled the buffer beyond one byte, but the write must go to the
    // stream's position and not to where the file's own pointer stands.
    s.WriteByte(0xA1);  // at position 1, after what was read
    EXPECT_EQ(s.ReadByte(), 2);
    s.Seek(6);
    s.WriteByte(0xA6);
    s.Seek(5);
    EXPECT_EQ(s.ReadByte(), 5);
    // Reads back the byte written before the last Seek, while the stream is still open.
    EXPECT_EQ(s.ReadByte(), 0xA6);
    EXPECT_EQ(s.GetPos(), 7);
    EXPECT_EQ(s.Status(), stOk);
  }
  EXPECT_EQ(FileBytes(path), (Bytes{0, 0xA1, 2, 3, 4, 5, 0xA6, 7}));
}

TEST_F(BufStreamTest, FileNamesAreWindows1252) {
  // The stream takes the name in Windows-1252 and has to convert it before opening; the check
  // below looks for the UTF-8 name on disk.
  std::string name = dir_.File("caf\xE9.vdb");  // é in Windows-1252
  { TBufStream s(name, stCreate, 16); s.WriteByte(1); }
  EXPECT_TRUE(fs::exists(dir_.File("caf\xC3\xA9.vdb")));  // é in UTF-8
}

}  // namespace
