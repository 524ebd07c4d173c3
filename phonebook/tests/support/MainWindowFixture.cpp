/*
 * Runs the application inside the test process, from a command line to an open main window and
 * back. Start sets the command line before it creates the application, and TearDown takes both
 * away again. Messages are pumped after starting and closing, so that a test sees a settled
 * window. Main, Window and Control go through app, so they need a successful Start first.
 */
#include "MainWindowFixture.h"

#include "FixtureBook.h"
#include "OneOfEachBook.h"
#include "platform/CommandLine.h"
#include "platform/GuiHarness.h"
#include "platform/Help.h"
#include "platform/WindowApi.h"

namespace {
const std::string gPngDir = platform::testing::OutputDir();
}

std::string MainWindowFixture::PngPath(const std::string& name) { return gPngDir + "/" + name; }

void MainWindowFixture::SetUp() {
  // Stream types may be registered only once in a process.
  static const bool started = (StartUnits(), true);
  (void)started;
}

void MainWindowFixture::TearDown() {
  // The application goes first, and the pump then handles what its end left in the queue. A test
  // that never called Start has a null app, which reset accepts.
  app.reset();
  platform::testing::PumpMessages();
  platform::SetCommandLine(0, nullptr);
}

void MainWindowFixture::Start(const std::vector<std::string>& arguments) {
  // The pointers refer to the caller's strings. That is enough, as SetCommandLine stores converted
  // copies of the words.
  std::vector<const char*> argv{"dialvex"};
  for (const std::string& a : arguments) argv.push_back(a.c_str());
  platform::SetCommandLine(static_cast<int>(argv.size()), argv.data());
  app = platform::CreateApplication<TDialvexApp>(kAppName);
  // A failed assertion leaves only Start; the calling test goes on unless it checks for the
  // failure itself.
  ASSERT_NE(app->MainWindow(), nullptr);
  ASSERT_TRUE(platform::IsWindow(app->MainWindow()->HWindow()));
  platform::testing::PumpMessages();
}

void MainWindowFixture::StartOnSmallBook() {
  const std::string book = settings.Dir() + "/small.vdb";
  WriteSmallBook(book);
  Start({book});
}

void MainWindowFixture::Close() {
  platform::SendMessage(Window(), platform::WM_COMMAND, cmExit, 0);
  platform::testing::PumpMessages();
}

TDialvexMain& MainWindowFixture::Main() const { return *static_cast<TDialvexMain*>(app->MainWindow()); }

platform::HWND MainWindowFixture::Control(int id) const { return platform::GetDlgItem(Window(), id); }

void MainWindowFixture::WriteSmallBook(const std::string& path) {
  std::unique_ptr<TPhoneFile> book = OneOfEachBook();
  // Jack's wife, living with him.
  const TPerson& jack = *static_cast<const TPerson*>(book->GetPersons().ItemAt(0));
  auto jill = std::make_unique<TPerson>();
  jill->CommonName = "Jill";
  jill->Last = "Smith";
  jill->Current.SetTargetId(jack.Current.TargetId());
  // The link holds only the id, so it can be set before Jill is in the book, but it must be set
  // before the move empties jill.
  static_cast<TMarriage*>(book->GetMarriages().ItemAt(0))->Wife.SetTargetId(jill->Id());
  EXPECT_EQ(book->GetPersons().Insert(std::move(jill)), nullptr);
  SaveBook(*book, path);
}
