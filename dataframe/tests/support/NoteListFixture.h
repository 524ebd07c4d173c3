// A fresh current note list per test, with the ordered insert and the
// names in list order that most list tests check.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "NoteRecord.h"

// Fills a list to count notes, "Note 00000" on, in list order.
inline void FillTo(TDataList& notes, int count) {
  char name[24];
  while (notes.Count() < count) {
    std::snprintf(name, sizeof name, "Note %05d", notes.Count());
    ASSERT_EQ(notes.Insert(std::make_unique<TNote>(name)), nullptr);
  }
}

class NoteListFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterNoteTypes();
    list = platform::New<TNoteList>();
  }
  // Adds a note by the ordered insert and returns it.
  TNote* Add(std::string_view name) {
    auto note = std::make_unique<TNote>(name);
    TNote* added = note.get();
    EXPECT_EQ(list->Insert(std::move(note)), nullptr);
    return added;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int i = 0; i < list->Count(); ++i) names.push_back(list->Note(i)->name.str());
    return names;
  }

  std::unique_ptr<TNoteList> list;
};
