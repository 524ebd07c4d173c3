#include "MainWindowFixture.h"

#include "FixtureBook.h"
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
  app.reset();
  platform::testing::PumpMessages();
  platform::SetCommandLine(0, nullptr);
}

void MainWindowFixture::Start(const std::vector<std::string>& arguments) {
  std::vector<const char*> argv{"dialvex"};
  for (const std::string& a : arguments) argv.push_back(a.c_str());
  platform::SetCommandLine(static_cast<int>(argv.size()), argv.data());
  app = platform::CreateApplication<TDialvexApp>(kAppName);
  ASSERT_NE(app->MainWindow(), nullptr);
  ASSERT_TRUE(platform::IsWindow(app->MainWindow()->HWindow()));
  platform::testing::PumpMessages();
}

std::string MainWindowFixture::StartOnSmallBook() {
  const std::string book = settings.Dir() + "/small.vdb";
  WriteSmallBook(book);
  Start({book});
  return book;
}

void MainWindowFixture::Close() {
  platform::SendMessage(Window(), platform::WM_COMMAND, cmExit, 0);
  platform::testing::PumpMessages();
}

TDialvexMain& MainWindowFixture::Main() const { return *static_cast<TDialvexMain*>(app->MainWindow()); }

platform::HWND MainWindowFixture::Control(int id) const { return platform::GetDlgItem(Window(), id); }

void MainWindowFixture::WriteSmallBook(const std::string& path) {
  TPhoneFile book;
  auto zip = std::make_unique<TZipCode>();
  zip->Zip = 2138;
  zip->City = "Cambridge";
  zip->State = "MA";
  auto address = std::make_unique<TAddress>();
  address->Street = "12 Main St";
  address->ZipCode.SetTargetId(zip->Id());
  auto jack = std::make_unique<TPerson>();
  jack->First = "John";
  jack->CommonName = "Jack";
  jack->Last = "Smith";
  jack->Birthday.SetDate(1960, 2, 29);
  jack->Current.SetTargetId(address->Id());
  auto jill = std::make_unique<TPerson>();
  jill->First = "Gillian";
  jill->CommonName = "Jill";
  jill->Last = "Smith";
  jill->Current.SetTargetId(address->Id());
  auto marriage = std::make_unique<TMarriage>();
  marriage->Husband.SetTargetId(jack->Id());
  marriage->Wife.SetTargetId(jill->Id());
  marriage->Home.SetTargetId(address->Id());
  EXPECT_EQ(book.GetZipCodes().Insert(std::move(zip)), nullptr);
  EXPECT_EQ(book.GetAddresses().Insert(std::move(address)), nullptr);
  EXPECT_EQ(book.GetPersons().Insert(std::move(jack)), nullptr);
  EXPECT_EQ(book.GetPersons().Insert(std::move(jill)), nullptr);
  EXPECT_EQ(book.GetMarriages().Insert(std::move(marriage)), nullptr);
  SaveBook(book, path);
}
