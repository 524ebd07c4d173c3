/*
 * Checks how a stream's error status becomes a message for the user, and the file routines that go
 * with it. Most cases put an error on a memory stream through one helper, which runs CheckStream
 * under a message box recorder and returns the text shown. One test provokes the errors with real
 * files, to show that a buffered stream reports the status and code the messages expect. The last
 * test covers existence and the choice of open mode.
 */
#include "foundation/StreamCheck.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/ApplicationName.h"
#include "platform/BufStream.h"
#include "platform/MemoryStream.h"
#include "platform/MessageBoxRecorder.h"

namespace {

using namespace platform;

// A stream whose status the test sets.
std::string Message(std::int16_t status, std::int16_t info, std::string_view file = "X.VDB") {
  // Puts the given error on a fresh stream and checks what all failures share: a false answer, one
  // beep and one box with the same caption and flags. The recorder is new on each call, so the
  // count of one holds for each message. The application name also appears inside some of the
  // texts.
  SetApplicationName("Dialvex");
  MessageBoxRecorder boxes;
  TMemoryStream s;
  s.Error(status, info);
  EXPECT_FALSE(CheckStream(nullptr, s, file));
  EXPECT_EQ(s.Status(), status);  // kept
  EXPECT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Beeps(), std::vector<unsigned>{MB_ICONHAND});
  // EXPECT_EQ lets the function run on after a failure, and gtest's ASSERT macros cannot be used
  // in a function that returns a value. Without this line a missing box would mean indexing an
  // empty list.
  if (boxes.Boxes().empty()) return "";
  EXPECT_EQ(boxes.Boxes()[0].caption, "Dialvex");
  EXPECT_EQ(boxes.Boxes()[0].flags, MB_OK | MB_ICONSTOP);
  return boxes.Boxes()[0].text;
}

TEST(CheckStream, AGoodStreamShowsNothing) {
  MessageBoxRecorder boxes;
  TMemoryStream s;
  EXPECT_TRUE(CheckStream(nullptr, s, "X.VDB"));
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_TRUE(boxes.Beeps().empty());
}

TEST(CheckStream, MessagesPerStatus) {
  struct Case { std::int16_t status, info; const char* text; };
  // The status picks the sentence and the info code the reason. Codes with a text of their own are
  // put in words, such as 88; others are shown as a number, such as 37 and 89. Code 5 on opening
  // adds a hint about read-only files. A put error shows its info as 16-bit hexadecimal, so -1
  // becomes ffff, while a get error does not show it.
  const Case cases[] = {
      {stInitError, 2, "Error opening file \"X.VDB\" because the file was not found."},
      {stInitError, 5,
       "Error opening file \"X.VDB\" because file access was denied.  The file may be marked read-only."},
      {stReadError, 0, "Error reading from file \"X.VDB\" because of DOS error 0."},
      {stWriteError, 0, "Error writing to file \"X.VDB\" because of DOS error 0."},
      {stError, 37, "Error accessing file \"X.VDB\" because of DOS error 37."},
      {stError, 88, "Error accessing file \"X.VDB\" because of a network data fault."},
      {stError, 89, "Error accessing file \"X.VDB\" because of DOS error 89."},
      {stError, -1, "Error accessing file \"X.VDB\" because of DOS error -1."},
      {stError, 1, "Error accessing file \"X.VDB\" because of an invalid function."},
      {stGetError, 0x1234,
       "Error reading from file \"X.VDB\".  Either it is not a Dialvex file or it is corrupted."},
      {stPutError, 0x1A2B, "Internal Dialvex error G1a2b.  Please report to Morvane Software."},
      {stPutError, -1, "Internal Dialvex error Gffff.  Please report to Morvane Software."},
      {-7, 0, "Unknown steam error -7.  Please report to Morvane Software."},
  };
  for (const Case& c : cases) EXPECT_EQ(Message(c.status, c.info), c.text) << c.status << "/" << c.info;
}

TEST(CheckStream, ALongFileNameIsShownWhole) {
  std::string name = "/home/ann/" + std::string(300, 'd') + "/X.VDB";
  EXPECT_EQ(Message(stInitError, 3), "Error opening file \"X.VDB\" because the path was not found.");
  // The name is longer than the 255 characters that the resource formatting keeps of an argument,
  // yet it must appear uncut.
  EXPECT_EQ(Message(stInitError, 3, name),
            "Error opening file \"" + name + "\" because the path was not found.");
}

TEST(CheckStream, RealFailures) {
  ScratchDir dir("check");
  std::string missing = dir.File("X.VDB");
  SetApplicationName("Dialvex");
  MessageBoxRecorder boxes;
  {
    TBufStream s(missing, stOpenRead, 4096);
    EXPECT_FALSE(CheckStream(nullptr, s, "X.VDB"));
  }
  // The temporary stream is closed at the end of the statement, so both bytes are in the file
  // before it is opened below.
  std::ofstream(dir.File("short.vdb")) << "ab";
  {
    TBufStream s(dir.File("short.vdb"), stOpenRead, 4096);
    EXPECT_TRUE(CheckStream(nullptr, s, "short.vdb"));
    // A long takes four bytes and the file has two. Opening succeeded, so only this read sets the
    // error.
    s.ReadLong();
    EXPECT_FALSE(CheckStream(nullptr, s, "short.vdb"));
  }
  ASSERT_EQ(boxes.Boxes().size(), 2u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Error opening file \"X.VDB\" because the file was not found.");
  EXPECT_EQ(boxes.Boxes()[1].text, "Error reading from file \"short.vdb\" because of DOS error 0.");
}

TEST(FileRoutines, OpenModeAndExistence) {
  ScratchDir scratch("exists");
  const std::string& dir = scratch.Path();
  std::string file = scratch.File("X.VDB");
  EXPECT_FALSE(FileExists(file));
  // A missing file is to be created, an existing one opened for writing.
  EXPECT_EQ(OpenModeFor(file), stCreate);
  std::ofstream(file) << "x";
  EXPECT_TRUE(FileExists(file));
  EXPECT_EQ(OpenModeFor(file), stOpenWrite);
  EXPECT_FALSE(FileExists(dir));            // a directory is no file
  EXPECT_FALSE(FileExists(dir + "/*.VDB"));  // no wildcards
  EXPECT_FALSE(FileExists(dir + "/no/X.VDB"));
  EXPECT_FALSE(FileExists(""));
  // The name on disk is UTF-8, where C3 A9 is the letter that Windows-1252 holds as E9. The lookup
  // below succeeds only if the name is converted.
  std::ofstream(dir + "/caf\xC3\xA9.vdb") << "x";
  EXPECT_TRUE(FileExists(dir + "/caf\xE9.vdb"));  // the program's Windows-1252 name
}

}  // namespace
