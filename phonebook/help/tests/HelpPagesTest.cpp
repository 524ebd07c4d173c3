// What the help pages say about the program where it is easily got wrong:
// each statement below is what the program does, checked against its own
// texts where it has them; and no page keeps a statement of an older
// program (an old default, a limit that is gone).
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/StringTable.h"

namespace {

namespace fs = std::filesystem;

const fs::path kBook = fs::path(DIALVEX_SOURCE_DIR) / "phonebook/help/book";

// A page's words as the reader sees them: tags left out, every run of
// blanks and line ends one blank.
std::string Words(const fs::path& page) {
  std::ifstream in(page);
  std::stringstream html;
  html << in.rdbuf();
  std::string words;
  bool inTag = false;
  for (char c : html.str()) {
    if (c == '<') inTag = true;
    else if (c == '>') inTag = false;
    else if (!inTag) {
      if (std::isspace(static_cast<unsigned char>(c))) {
        if (!words.empty() && words.back() != ' ') words += ' ';
      } else {
        words += c;
      }
    }
  }
  return words;
}

// The string-table text id with its one "%s" filled.
std::string Filled(std::uint16_t id, const std::string& argument) {
  std::string text(platform::FindString(id).value_or(""));
  const std::size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, argument);
  return text;
}

TEST(HelpPages, SayWhatTheProgramDoes) {
  const struct {
    const char* page;
    std::string says;
  } kStatements[] = {
      {"edit-bitmap.html", "it is xdg-open, which opens the file in your desktop's program for pictures"},
      {"edit-bitmap.html", "Dialvex says so: \"" + Filled(841, "name") + "\""},
      {"edit-bitmap.html", "the settings file dialvex.INI (in ~/.config/dialvex)"},
      {"bitmap-file.html", "The name is kept whole in the settings file"},
      {"bitmap-file.html", "shows a long one shortened in its middle"},
      {"save-as.html", "can be as long as the system allows"},
      {"zipcode.html", "or \"?\" when there is none, as when City or State is empty"},
      {"zipcode.html", "Nothing happens when City or State starts with a blank or \"?\""},
      {"overview.html", "file dialvex.INI in your configuration folder (~/.config/dialvex, or dialvex in "
                        "$XDG_CONFIG_HOME when that is set)"},
      {"open.html", "after a failed Open no phone book is open"},
  };
  for (const auto& s : kStatements)
    EXPECT_NE(Words(kBook / s.page).find(s.says), std::string::npos) << s.page << ": " << s.says;
}

TEST(HelpPages, KeepNoStatementOfAnOlderProgram) {
  const char* kGone[] = {"pbrush", "63 characters", "79 characters", "no message is shown",
                         "Nothing happens when City or State is empty", "closed as soon as the new one is read"};
  int pages = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(kBook)) {
    if (entry.path().extension() != ".html") continue;
    ++pages;
    const std::string words = Words(entry.path());
    for (const char* gone : kGone)
      EXPECT_EQ(words.find(gone), std::string::npos) << entry.path().filename() << ": " << gone;
  }
  EXPECT_GT(pages, 0);
}

}  // namespace
