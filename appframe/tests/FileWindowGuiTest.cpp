// The file window base through a small descendant whose data file holds
// one text: the save question of every action with every answer, saves
// that fail at each of their writes, files that cannot be read, help mode,
// the Help menu, About and Print Setup, and the file-name dialogs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "appframe/FileApp.h"
#include "appframe/FileNameDialogs.h"
#include "appframe/FileWindow.h"
#include "ScratchDir.h"
#include "ScratchFifo.h"
#include "platform/Application.h"
#include "platform/BufStream.h"
#include "platform/GuiHarness.h"
#include "platform/Help.h"
#include "platform/Menu.h"
#include "platform/MessageBoxRecorder.h"
#include "platform/MessageBox.h"
#include "platform/StreamRegistry.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowApi.h"

namespace {

namespace fs = std::filesystem;
using platform::IDCANCEL;
using platform::IDNO;
using platform::IDOK;
using platform::IDYES;
using platform::internal::NativeDialogRequest;
using platform::testing::ChooseMenuItem;
using platform::testing::HelpCall;
using platform::testing::MenuF1;
using platform::testing::ModalScript;
using platform::testing::PressKey;
using platform::testing::PumpMessages;

// A data file of one text, long enough to take several buffers to write.
class TNoteFile : public TDataFile {
 public:
  TNoteFile() = default;
  // Reads in the order Store writes: the base's part, a 32-bit length, then that many bytes. A
  // change to one needs the same change in the other.
  explicit TNoteFile(platform::TStream& s) : TDataFile(s) {
    const std::uint32_t length = s.ReadDWord();
    // The length is checked before the resize, so a damaged file cannot ask for up to 4 GB; the
    // limit is 1,048,576 bytes. After either early return Text stays empty.
    if (s.Status() != platform::stOk || length > (1u << 20)) return;
    Text.resize(length);
    s.Read(Text.data(), length);
  }
  void Store(platform::TStream& s) override {
    TDataFile::Store(s);
    s.WriteDWord(static_cast<std::uint32_t>(Text.size()));
    s.Write(Text.data(), Text.size());
  }
  std::string Text;
};

// A stored object that is no data file.
class TOther : public platform::TStreamable {
 public:
  TOther() = default;
  explicit TOther(platform::TStream&) {}
  void Store(platform::TStream&) override {}
};

// The type number is the first two bytes of a stored object and picks the class that reads it
// back, so the two must differ.
constexpr std::uint16_t kNoteFileType = 0x7E01;
constexpr std::uint16_t kOtherType = 0x7E02;

class TestFileWindow : public TFileWindow {
 public:
  TestFileWindow() : TFileWindow(nullptr, "FILEWINDOW") {}
  std::string GetVersion() override { return "Version 9.1"; }
  std::unique_ptr<TDataFile> CreateDataFile() override { return std::make_unique<TNoteFile>(); }
  std::uint16_t GetFilterId() override { return 16386; }
  // The cast is not checked. It holds because this window creates only TNoteFile objects and
  // TNoteFile is the one data file type registered here. Without a book it gives null.
  TNoteFile* Note() const { return static_cast<TNoteFile*>(DataFile.get()); }
};

class FileWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The type registry belongs to the process, while this function runs once for each suite built
    // on the fixture, SaveQuestion included. The check keeps the second suite from registering the
    // types again.
    if (!platform::IsRegistered(kNoteFileType)) {
      platform::RegisterType<TNoteFile>(kNoteFileType);
      platform::RegisterType<TOther>(kOtherType);
    }
  }
  // A failed ASSERT here makes the test framework skip the test body, which could do nothing
  // without a window.
  void SetUp() override { ASSERT_TRUE(window.Create()); }
  // Turns write failures off again even when a test left early; the switch is global and would
  // spoil the files of the next test.
  void TearDown() override { platform::FailFileWritesFrom(0); }

  // Writes the file directly through a stream and not through the window, so the starting files do
  // not depend on the save code being tested.
  static void WriteNote(const std::string& path, const std::string& text) {
    TNoteFile note;
    note.Text = text;
    platform::TBufStream s(path, platform::stCreate, 4096);
    s.Put(&note);
    // Flushed before the status is read, because an error in writing buffered bytes shows only
    // once they leave the buffer.
    s.Flush();
    ASSERT_EQ(s.Status(), platform::stOk);
  }
  // The window with the file at path open and changed to text.
  void OpenChanged(const std::string& path, const std::string& text) {
    window.OpenFile(path);
    ASSERT_NE(window.Note(), nullptr);
    window.Note()->Text = text;
    // Assigning Text does not mark the book as changed, and without the mark no save question
    // would come.
    window.DataFile->SetModified(true);
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.Path())) names.push_back(e.path().filename().string());
    // A directory is listed in no particular order; sorting lets the tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
  }
  bool Grayed(int command) const {
    return platform::GetMenuState(platform::GetMenu(window.HWindow()), command, platform::MF_BYCOMMAND) &
           platform::MF_GRAYED;
  }

  // The order of these members matters: they are built from the top down and destroyed in reverse,
  // so the application exists before the window and outlives it.
  platform::TApplication app{"Dialvex"};
  TestFileWindow window;
  ScratchDir dir{"file-window"};
  platform::testing::HelpRecorder recorder;
  // A short name for the recorder's own list, not a copy; it must be declared after the recorder
  // it refers to.
  std::vector<platform::testing::HelpCall>& help = recorder.Calls;
};

// Every action that asks the save question, run the same way: the script
// is set up by the case; Proceeded tells whether the action went on.
enum class Action { New, Open, CommandLineOpen, Close };
// The two enums are used as indexes into the name tables of CaseName, so a new value has to be
// added there at the same place.
enum class Answer { Cancel, No, YesSaved, YesSaveFails, YesSaveAsCancelled };

struct QuestionCase {
  Action action;
  Answer answer;
};

class SaveQuestion : public FileWindow, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(SaveQuestion, OnlyNoOrASaveThatWorkedLetTheActionGoOn) {
  const auto [action, answer] = GetParam();
  const std::string path = dir.File("book.vdb");
  const std::string other = dir.File("other.vdb");
  WriteNote(path, "old text");
  WriteNote(other, "other text");
  // The exact bytes on disk, compared at the end to show whether a save touched the file.
  const std::string before = FileContents(path);
  if (answer == Answer::YesSaveAsCancelled) {
    // An unnamed book: its Save is Save As.
    SendMessage(window.HWindow(), platform::WM_COMMAND, cmFileNew, 0);
    window.Note()->Text = "new text";
    window.DataFile->SetModified(true);
  } else {
    OpenChanged(path, "new text");
  }
  // The book held before; the action replaces it (a new object may take
  // the old one's address, so the text tells them apart).
  auto sameBook = [&] { return window.Note() && window.Note()->Text == "new text"; };

  ModalScript script;
  script.OnMessageBox("has changed.  Save file?",
                      answer == Answer::Cancel ? IDCANCEL : answer == Answer::No ? IDNO : IDYES);
  // Every write fails from the first one on, so the error box comes after the question has been
  // answered with Yes.
  if (answer == Answer::YesSaveFails) {
    platform::FailFileWritesFrom(1);
    script.OnMessageBox("Error writing to file", IDOK);
  }
  if (answer == Answer::YesSaveAsCancelled)
    script.OnNative("save-file", [](NativeDialogRequest&) { return IDCANCEL; });
  // A save that failed or was cancelled counts like Cancel: going on would lose the changes.
  const bool goesOn = answer == Answer::No || answer == Answer::YesSaved;
  // Registered only when the dialog should appear. Otherwise the script would be left with an
  // unmet step and AllMet would fail.
  if (goesOn && action == Action::Open)
    script.OnNative("open-file", [&](NativeDialogRequest& r) {
      r.Fields["file"] = other;
      return IDOK;
    });

  bool proceeded = false;
  // SendMessage returns after the command has run, dialogs included, so the result can be read on
  // the next line.
  switch (action) {
    case Action::New:
      SendMessage(window.HWindow(), platform::WM_COMMAND, cmFileNew, 0);
      proceeded = !sameBook();
      break;
    case Action::Open:
      SendMessage(window.HWindow(), platform::WM_COMMAND, cmFileOpen, 0);
      proceeded = !sameBook();
      break;
    case Action::CommandLineOpen:
      // Goes straight to the file, so only the save question can come and no open dialog.
      window.OpenFile(other);
      proceeded = !sameBook();
      break;
    case Action::Close:
      // Asks whether the window may close without closing it, which leaves the book there for the
      // checks below.
      proceeded = window.CanClose();
      break;
  }
  platform::FailFileWritesFrom(0);
  // Catches a dialog that was expected but never came, such as a save question skipped.
  EXPECT_TRUE(script.AllMet());
  EXPECT_EQ(proceeded, goesOn);
  if (!goesOn) {
    // The changes are still there, and the next close asks again.
    ASSERT_TRUE(sameBook());
    EXPECT_TRUE(window.DataFile->Modified());
  }
  // Only a save that worked may change the file. After a failed one it must match byte for byte,
  // and an unnamed book never had anything to do with this path.
  if (answer == Answer::YesSaved) {
    EXPECT_NE(FileContents(path), before);
    EXPECT_NE(FileContents(path).find("new text"), std::string::npos);
  } else {
    EXPECT_EQ(FileContents(path), before);
  }
}

// Crosses four actions with five answers, 20 cases in all.
std::vector<QuestionCase> EveryCase() {
  std::vector<QuestionCase> cases;
  for (Action a : {Action::New, Action::Open, Action::CommandLineOpen, Action::Close})
    for (Answer b : {Answer::Cancel, Answer::No, Answer::YesSaved, Answer::YesSaveFails, Answer::YesSaveAsCancelled})
      cases.push_back({a, b});
  return cases;
}

// Builds names such as "Open_YesSaved" from the values 1 and 2. Test names must be unique and free
// of spaces, so the parts are joined with an underscore.
std::string CaseName(const ::testing::TestParamInfo<QuestionCase>& info) {
  static const char* const actions[] = {"New", "Open", "CommandLineOpen", "Close"};
  static const char* const answers[] = {"Cancel", "No", "YesSaved", "YesSaveFails", "YesSaveAsCancelled"};
  return std::string(actions[static_cast<int>(info.param.action)]) + "_" +
         answers[static_cast<int>(info.param.answer)];
}

INSTANTIATE_TEST_SUITE_P(EveryActionAndAnswer, SaveQuestion, ::testing::ValuesIn(EveryCase()), CaseName);

TEST_F(FileWindow, NothingIsAskedOfABookWithoutChanges) {
  const std::string path = dir.File("book.vdb");
  WriteNote(path, "text");
  window.OpenFile(path);
  ASSERT_NE(window.Note(), nullptr);
  // No script is set up, so a question asked here would itself fail the test.
  EXPECT_TRUE(window.CanClose());
  SendMessage(window.HWindow(), platform::WM_COMMAND, cmFileNew, 0);
  // A new book starts out unchanged, even though it has never been saved.
  EXPECT_TRUE(window.CanClose());
  EXPECT_EQ(window.GetCaption(), "Dialvex - noname.dat");
}

TEST_F(FileWindow, ASaveFailingAtAnyOfItsWritesLeavesTheOldFileWhole) {
  const std::string path = dir.File("book.vdb");
  WriteNote(path, std::string(20000, 'o'));
  const std::string before = FileContents(path);
  // Shorter than the old file, so that writing in place would keep its tail.
  OpenChanged(path, std::string(9000, 'n'));
  bool saved = false;
  // Each round lets one more write succeed: round n fails from the nth write on. The first round
  // that saves ends the loop, and the bound of 50 ends it if none does.
  int n = 1;
  for (; n < 50; ++n) {
    // Made anew in each round, so that it counts only the boxes of this attempt.
    platform::MessageBoxRecorder boxes;
    platform::FailFileWritesFrom(n);
    saved = window.SaveFile();
    platform::FailFileWritesFrom(0);
    if (saved) {
      EXPECT_TRUE(boxes.Boxes().empty());
      break;
    }
    // A failed write, or (the last step) a failed replacement.
    ASSERT_EQ(boxes.Boxes().size(), 1u) << n;
    // The message names the book itself in quotes, whatever file the save was writing at the time.
    EXPECT_NE(boxes.Boxes()[0].text.find("\"" + path + "\""), std::string::npos) << n;
    EXPECT_EQ(FileContents(path), before) << n;
    // The changes stay marked, so the next round has the same book to save.
    EXPECT_TRUE(window.DataFile->Modified()) << n;
    // A failed attempt also cleans up after itself: no half-written file is left beside the book.
    EXPECT_EQ(Entries(), std::vector<std::string>{"book.vdb"}) << n;
  }
  ASSERT_TRUE(saved);
  // The buffered head, the text past the buffer, the sync and the
  // replacement each failed once.
  EXPECT_EQ(n, 5);
  EXPECT_FALSE(window.DataFile->Modified());
  EXPECT_EQ(Entries(), std::vector<std::string>{"book.vdb"});
  // The file is exactly the new book.
  window.OpenFile(path);
  ASSERT_NE(window.Note(), nullptr);
  EXPECT_EQ(window.Note()->Text, std::string(9000, 'n'));
  // That is 9007 bytes. The old file had 20007, so any of its tail left behind would show.
  EXPECT_EQ(FileContents(path).size(), 2 + 1 + 4 + 9000u);  // type, version, length, text
}

TEST_F(FileWindow, ASaveWhereNoFileCanBeMadeReportsTheBooksName) {
  // Root may write anywhere a folder allows; nothing can be made under a
  // regular file.
  const std::string blocker = dir.File("plain");
  std::ofstream(blocker) << "x";
  const std::string path = blocker + "/book.vdb";
  SendMessage(window.HWindow(), platform::WM_COMMAND, cmFileNew, 0);
  window.DataFile->SetModified(true);
  // Sets the name directly, so Save has a target and does not turn into Save As.
  window.FileName = path;
  ModalScript script;
  // The expected text stops at "because", as the script needs only a part of the message and the
  // reason depends on the system.
  script.OnMessageBox("Error opening file \"" + path + "\" because", IDOK);
  EXPECT_FALSE(window.SaveFile());
  EXPECT_TRUE(script.AllMet());
  EXPECT_TRUE(window.DataFile->Modified());
  EXPECT_EQ(Entries(), std::vector<std::string>{"plain"});
}

TEST_F(FileWindow, SavingKeepsTheFilesPermissions) {
  const std::string path = dir.File("book.vdb");
  WriteNote(path, "old");
  // Narrower than what a new file usually gets, so a save that replaces the file has to carry the
  // permissions over.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  OpenChanged(path, "new");
  EXPECT_TRUE(window.SaveFile());
  // The mask limits the comparison to the read, write and execute bits.
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FileWindow, SavingThroughALinkWritesWhereItPoints) {
  fs::create_directory(dir.File("books"));
  // The real file is in another folder than the link, so a save that replaced the name it was
  // given would turn the link into a plain file and leave this one old.
  const std::string real = dir.File("books/real.vdb");
  WriteNote(real, "old");
  const std::string link = dir.File("link.vdb");
  fs::create_symlink(real, link);
  OpenChanged(link, "new");
  EXPECT_TRUE(window.SaveFile());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_NE(FileContents(real).find("new"), std::string::npos);
}

TEST_F(FileWindow, FilesThatHoldNoBookAreRefused) {
  // Each case damages a file in its own way and names the message it should bring.
  struct Case {
    const char* what;
    std::function<void(const std::string&)> write;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"cut short",
       [](const std::string& p) {
         WriteNote(p, "some text");
         // Type, version and length take 7 bytes, so 9 keeps only two of the nine letters. The
         // length still says 9, and reading the text runs off the end.
         fs::resize_file(p, 9);
       },
       "Error reading from file"},
      {"another kind of object",
       [](const std::string& p) {
         // The type is registered and the object reads without error; it is refused only because
         // it is not a data file.
         TOther other;
         platform::TBufStream s(p, platform::stCreate, 64);
         s.Put(&other);
       },
       "Either it is not a Dialvex file or it is corrupted"},
      {"a nil root",
       [](const std::string& p) { std::ofstream(p, std::ios::binary) << std::string(2, '\0'); },
       "Either it is not a Dialvex file or it is corrupted"},
  };
  for (const Case& c : cases) {
    // All cases use one path, each writing over the file of the case before.
    const std::string path = dir.File("damaged.vdb");
    c.write(path);
    ModalScript script;
    script.OnMessageBox(c.message, IDOK);
    window.OpenFile(path);
    EXPECT_TRUE(script.AllMet()) << c.what;
    EXPECT_EQ(window.DataFile, nullptr) << c.what;
    // Reading failed: no name either, and nothing to save.
    EXPECT_EQ(window.GetCaption(), "Dialvex") << c.what;
    // With no book open, Save has to be disabled too.
    EXPECT_TRUE(Grayed(cmFileSave)) << c.what;
  }
}

TEST_F(FileWindow, NoFileButARegularOneIsReadOrSavedOver) {
  // Opening a pipe for reading normally waits for a writer, so a window that simply opened the
  // file would hang here.
  ScratchFifo fifo(dir.File("fifo.vdb"));
  const std::string linkToFifo = dir.File("link.vdb");
  // The check has to look at what a link leads to; the link's own type would not give the pipe
  // away.
  fs::create_symlink(fifo.Path(), linkToFifo);
  const std::string folder = dir.File("folder.vdb");
  fs::create_directory(folder);
  std::vector<std::string> names = {fifo.Path(), linkToFifo, folder};
  // A device of the test's own, which a wrong save may replace unharmed.
  const std::string device = dir.File("null.vdb");
  // Making a device needs special rights. Where the call fails the device is left out and the
  // other names are still tested.
  if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) names.push_back(device);
  // Taken after everything has been created, so any later difference comes from a save.
  const std::vector<std::string> entries = Entries();
  for (const std::string& name : names) {
    // Follows links, so the link to the pipe has the type of a pipe here.
    const fs::file_type type = fs::status(name).type();
    const std::string refusal = "Error opening file \"" + name + "\" because file access was denied.";
    ModalScript opening;
    opening.OnMessageBox(refusal, IDOK);
    window.OpenFile(name);
    EXPECT_TRUE(opening.AllMet()) << name;
    EXPECT_EQ(window.DataFile, nullptr) << name;
    // Unlike a file that was opened but could not be read, a refused one leaves its name in the
    // title, although there is no book.
    EXPECT_EQ(window.GetCaption(), "Dialvex - " + name);

    SendMessage(window.HWindow(), platform::WM_COMMAND, cmFileNew, 0);
    window.DataFile->SetModified(true);
    window.FileName = name;
    ModalScript saving;
    saving.OnMessageBox(refusal, IDOK);
    EXPECT_FALSE(window.SaveFile()) << name;
    EXPECT_TRUE(saving.AllMet()) << name;
    EXPECT_TRUE(window.DataFile->Modified()) << name;
    // Still what it was, and nothing made beside it.
    EXPECT_EQ(fs::status(name).type(), type) << name;
    EXPECT_EQ(Entries(), entries) << name;
    // Without this the next round's OpenFile would ask to save the changes, a box its script does
    // not expect.
    window.DataFile->SetModified(false);
  }
}

TEST_F(FileWindow, ASaveRemovesWhatSavesCutOffInEarlierRunsLeftBesideTheBook) {
  const std::string path = dir.File("book.vdb");
  WriteNote(path, "old");
  OpenChanged(path, "new");
  // A child that ends at once gives a process number known to have been real and no longer
  // running. It leaves through _exit so that it runs none of the test program's exit code, and it
  // is waited for because an ended child still counts as existing until then.
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ASSERT_GT(ended, 0);
  ::waitpid(ended, nullptr, 0);
  const std::string gone = std::to_string(ended);
  const std::string running = std::to_string(::getppid());  // another process that runs
  auto leave = [&](const std::string& name) { std::ofstream(dir.File(name)) << std::string(3000, 'x'); };
  // The one name that should go: this book, a process that has ended, and exactly the form
  // "book.vdb.<number>.saving".
  leave("book.vdb." + gone + ".saving");
  // Near misses that must stay. If the ended process were 1234, they would be one of a running
  // process, "01234" with a leading zero, one with ".old" after it, "x1234" which is no number,
  // and one that belongs to another book.
  const std::vector<std::string> kept = {"book.vdb." + running + ".saving", "book.vdb.0" + gone + ".saving",
                                         "book.vdb." + gone + ".saving.old", "book.vdb.x" + gone + ".saving",
                                         "other.vdb." + gone + ".saving"};
  for (const std::string& name : kept) leave(name);
  // A folder stays even when its name has the right form.
  fs::create_directory(dir.File("book.vdb.1" + gone + ".saving"));
  EXPECT_TRUE(window.SaveFile());
  std::vector<std::string> expected = kept;
  expected.push_back("book.vdb");
  expected.push_back("book.vdb.1" + gone + ".saving");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Entries(), expected);
}

TEST_F(FileWindow, SaveAndSaveAsWithoutABookDoNothing) {
  const std::string path = dir.File("book.vdb");
  WriteNote(path, "keep");
  const std::string before = FileContents(path);
  // A name without a book: Save must not take the name alone as a reason to write, which would
  // empty the file.
  window.FileName = path;
  // Posted as a shortcut posts them; an unexpected dialog would fail.
  platform::PostMessage(window.HWindow(), platform::WM_COMMAND, cmFileSave, 0);
  platform::PostMessage(window.HWindow(), platform::WM_COMMAND, cmFileSaveAs, 0);
  PumpMessages();
  EXPECT_EQ(FileContents(path), before);
}

TEST_F(FileWindow, SaveAsOffersTheNameAddsTheExtensionAndAsksBeforeOverwriting) {
  // The extension is in capitals because typing "HOME" is expected to become "HOME.VDB", and the
  // test needs that very file to exist.
  const std::string existing = dir.File("HOME.VDB");
  WriteNote(existing, "old");
  SendMessage(window.HWindow(), platform::WM_COMMAND, cmFileNew, 0);
  std::vector<std::string> offered;
  // Makes a dialog handler that notes the name it was offered and answers with the given one. The
  // name is captured by value because the parameter is gone by the time the dialog runs.
  auto choose = [&](std::string name) {
    return [&, name](NativeDialogRequest& r) {
      offered.push_back(r.Fields["file"]);
      r.Fields["file"] = name;
      return IDOK;
    };
  };
  ModalScript script;
  // No: the dialog again, with the name as it now stands.
  script.OnNative("save-file", choose(dir.File("HOME")))
      .OnMessageBox("\"" + existing + "\" already exists.  Overwrite?", IDNO)
      .OnNative("save-file", choose(dir.File("notes.txt")));
  SendMessage(window.HWindow(), platform::WM_COMMAND, cmFileSaveAs, 0);
  EXPECT_TRUE(script.AllMet());
  // The first offer is the name of a new book. The second already has the extension added, so the
  // user goes on from the full name.
  EXPECT_EQ(offered, (std::vector<std::string>{"noname.dat", existing}));
  EXPECT_EQ(window.FileName, dir.File("notes.txt"));  // a name with a dot stays as typed
  EXPECT_TRUE(fs::exists(dir.File("notes.txt")));

  // Cancel at the question: nothing changes.
  ModalScript cancel;
  cancel.OnNative("save-file", choose(existing)).OnMessageBox("Overwrite?", IDCANCEL);
  SendMessage(window.HWindow(), platform::WM_COMMAND, cmFileSaveAs, 0);
  EXPECT_TRUE(cancel.AllMet());
  // The name from the earlier save stays; the refused choice is not taken over.
  EXPECT_EQ(window.FileName, dir.File("notes.txt"));
  EXPECT_NE(FileContents(existing).find("old"), std::string::npos);

  // Yes: overwritten.
  ModalScript yes;
  yes.OnNative("save-file", choose(existing)).OnMessageBox("Overwrite?", IDYES);
  SendMessage(window.HWindow(), platform::WM_COMMAND, cmFileSaveAs, 0);
  EXPECT_TRUE(yes.AllMet());
  EXPECT_EQ(window.FileName, existing);
  // The new book's text is empty, so "old" can be found only if the file was not overwritten.
  EXPECT_EQ(FileContents(existing).find("old"), std::string::npos);
}

TEST_F(FileWindow, SaveUnderTheNewFilesNameInCapitalsWritesAtOnce) {
  SendMessage(window.HWindow(), platform::WM_COMMAND, cmFileNew, 0);
  const fs::path old = fs::current_path();
  // The name set below has no folder, so the save goes to the current directory. The old one is
  // restored before the check, as the scratch folder does not last.
  fs::current_path(dir.Path());
  // Differs from the name of a new book only in case. Save has to treat it as a real name; opening
  // Save As would fail the test.
  window.FileName = "NONAME.DAT";
  SendMessage(window.HWindow(), platform::WM_COMMAND, cmFileSave, 0);
  fs::current_path(old);
  EXPECT_TRUE(fs::exists(dir.File("NONAME.DAT")));
}

TEST_F(FileWindow, TheTitleAndTheFileCommandsFollowTheBook) {
  EXPECT_EQ(window.GetCaption(), "Dialvex");
  // Copy needs a book as much as the two save commands do.
  for (int command : {cmFileSave, cmFileSaveAs, cmEditCopy}) EXPECT_TRUE(Grayed(command)) << command;
  SendMessage(window.HWindow(), platform::WM_COMMAND, cmFileNew, 0);
  EXPECT_EQ(window.GetCaption(), "Dialvex - noname.dat");
  for (int command : {cmFileSave, cmFileSaveAs, cmEditCopy}) EXPECT_FALSE(Grayed(command)) << command;
  // The title does not show changes.
  window.DataFile->SetModified(true);
  // Called directly, so that a mark for changes would have had its chance to appear.
  window.UpdateCaption();
  EXPECT_EQ(window.GetCaption(), "Dialvex - noname.dat");
}

TEST_F(FileWindow, F1OnTheWindowTurnsTheNextCommandIntoItsHelp) {
  PressKey(window.HWindow(), platform::VK_F1);
  EXPECT_TRUE(window.HelpMode);
  // Open shows help and opens no dialog (one would fail the test).
  ChooseMenuItem(window.HWindow(), cmFileOpen);
  // Help mode lasts for one command; the next one runs as usual.
  EXPECT_FALSE(window.HelpMode);
  EXPECT_EQ(help, (std::vector<HelpCall>{{platform::HELP_CONTEXT, 9999}}));
  // Exit and Print Setup have topics of their own, and do not run.
  for (auto [command, context] : {std::pair{cmExit, 16000}, std::pair{cmPrintSetup, 16002}}) {
    // The recorder goes on collecting across commands, so it is emptied before each one.
    help.clear();
    PressKey(window.HWindow(), platform::VK_F1);
    ChooseMenuItem(window.HWindow(), command);
    EXPECT_EQ(help, (std::vector<HelpCall>{{platform::HELP_CONTEXT, std::uintptr_t(context)}}));
  }
  // Exit was among the commands above, so a window still here proves that it only showed its help.
  EXPECT_TRUE(platform::IsWindow(window.HWindow()));
  // Escape ends help mode.
  PressKey(window.HWindow(), platform::VK_F1);
  PressKey(window.HWindow(), platform::VK_ESCAPE);
  EXPECT_FALSE(window.HelpMode);
}

TEST_F(FileWindow, EnterAndEscapeInAControlLeaveTheWindowOpen) {
  const std::string path = dir.File("book.vdb");
  WriteNote(path, "old");
  OpenChanged(path, "unsaved");
  // A control inside the window, since keys pressed there reach the control before the window.
  const platform::HWND edit = platform::GetDlgItem(window.HWindow(), 101);
  // Escape in a control ends help mode as on the window, and asks no help.
  PressKey(window.HWindow(), platform::VK_F1);
  PressKey(edit, platform::VK_ESCAPE);
  EXPECT_FALSE(window.HelpMode);
  EXPECT_TRUE(help.empty());
  // Neither key closes the window or asks about the changes (a box would
  // fail the test).
  PressKey(edit, platform::VK_RETURN);
  PressKey(edit, platform::VK_ESCAPE);
  // A close that was only posted would arrive now, before the checks.
  PumpMessages();
  ASSERT_TRUE(platform::IsWindow(window.HWindow()));
  ASSERT_NE(window.Note(), nullptr);
  EXPECT_EQ(window.Note()->Text, "unsaved");
  EXPECT_TRUE(window.DataFile->Modified());
}

TEST_F(FileWindow, F1HeldOnAMenuItemShowsItsHelpInsteadOfRunningIt) {
  MenuF1(window.HWindow(), cmFileNew);
  PumpMessages();
  EXPECT_EQ(help, (std::vector<HelpCall>{{platform::HELP_CONTEXT, 9999}}));
  // No book was made, so the command itself did not run.
  EXPECT_EQ(window.DataFile, nullptr);
  // This way of asking for help does not switch the mode on, so the next command is not turned
  // into help.
  EXPECT_FALSE(window.HelpMode);
}

TEST_F(FileWindow, TheHelpMenuOpensItsTopics) {
  const struct {
    int command;
    std::vector<HelpCall> calls;
  } cases[] = {
      {cmHelpContents, {{platform::HELP_INDEX, 0}}},
      {cmHelpOverview, {{platform::HELP_CONTEXT, 9998}}},
      {cmHelpWarranty, {{platform::HELP_CONTEXT, 9996}}},
      {cmHelpLicense, {{platform::HELP_CONTEXT, 9997}}},
      {cmHelpProductInfo, {{platform::HELP_CONTEXT, 9995}}},
  };
  for (const auto& c : cases) {
    // Without this each comparison would also see the calls of the cases before it.
    help.clear();
    ChooseMenuItem(window.HWindow(), c.command);
    EXPECT_EQ(help, c.calls) << c.command;
  }
  // A help request from a control shows the topic it carries.
  help.clear();
  // The topic travels in the last argument and is passed on unchanged.
  platform::SendMessage(window.HWindow(), 0x0800, 0, 20038);
  EXPECT_EQ(help, (std::vector<HelpCall>{{platform::HELP_CONTEXT, 20038}}));
  // Search: the contents, then the search pane.
  help.clear();
  ChooseMenuItem(window.HWindow(), cmHelpSearch);
  // The order counts: the help file has to be open before the command for the search pane reaches
  // it.
  EXPECT_EQ(help, (std::vector<HelpCall>{{platform::HELP_INDEX, 0, {}}, {platform::HELP_COMMAND, 0, "search()"}}));
}

TEST_F(FileWindow, AboutShowsTheNameAndTheVersion) {
  ModalScript script;
  // The texts are checked inside the callback because the controls exist only until the click on
  // OK. The name comes from the application object and the version from GetVersion of the test
  // window.
  script.OnDialog("About", [](platform::HWND about) {
    EXPECT_EQ(platform::GetDlgItemText(about, 6041), "Dialvex");
    EXPECT_EQ(platform::GetDlgItemText(about, 6042), "Version 9.1");
    platform::testing::Click(platform::GetDlgItem(about, IDOK));
  });
  ChooseMenuItem(window.HWindow(), cmAbout);
  EXPECT_TRUE(script.AllMet());
}

TEST_F(FileWindow, PrintSetupRunsThePrintersSetup) {
  // Checked first, so that a missing printer is told apart from a command that does not open its
  // dialog.
  ASSERT_NE(Printer, nullptr);
  ModalScript script;
  script.OnNative("print-setup", [](NativeDialogRequest&) { return IDOK; });
  ChooseMenuItem(window.HWindow(), cmPrintSetup);
  EXPECT_TRUE(script.AllMet());
}

}  // namespace
