// A small record type of the tests' own, built on the data framework the
// way the phone book's record types are: a note with a name and two links
// to other notes, its sorted list (by upper-cased name, then id), its link
// and its edit dialog (an edit and two link combo boxes).
#pragma once

#include <cstdint>
#include <memory>

#include "dataframe/DataConnection.h"
#include "dataframe/DataList.h"
#include "dataframe/DataObject.h"
#include "platform/FixedString.h"

// Stream types and the kind's name, in ranges the program does not use.
inline constexpr std::uint16_t kNoteType = 0x7A01;
inline constexpr std::uint16_t kNoteListType = 0x7A02;
inline constexpr std::uint16_t kNoteConnectionType = 0x7A03;
inline constexpr std::uint16_t kNoteNameId = 60001;  // "Note"
inline constexpr std::uint16_t kNotesNameId = 60002;  // "Notes"

// The note dialog's template and controls (tests/data/NoteDialog.*).
inline constexpr int kNoteDialogId = 30001;
inline constexpr int kNoteNameEditId = 101;
inline constexpr int kNoteFirstBoxId = 102;
inline constexpr int kNoteSecondBoxId = 103;

using NoteName = platform::FixedString<30>;

class TNoteConnection;
class TNoteList;

// The list against which note links resolve: the note list made or loaded
// last.
extern TNoteList* CurrentNoteList;

#pragma pack(push, 1)
struct TNoteTransfer {
  char name[NoteName::kCapacity + 1];
  TObjectId first;
  TObjectId second;
};
#pragma pack(pop)

class TNoteConnection : public TDataConnection {
 public:
  TNoteConnection() = default;
  explicit TNoteConnection(platform::TStream& s);
  void Store(platform::TStream& s) override;
  TDataList* GetList() const override;
  std::unique_ptr<TDataObject> NewFromText(const char* text) const override;
};

class TNote : public TDataObject {
 public:
  explicit TNote(std::string_view name = {});
  explicit TNote(platform::TStream& s);
  ~TNote() override {
    if (disposed != nullptr) *disposed = true;
  }
  void Store(platform::TStream& s) override;

  platform::ShortString GetText() const override { return name; }
  std::unique_ptr<TDialog> MakeDialog(TWindowsObject* parent, void* buf) override;
  void GetData(void* buf) const override;
  void SetData(const void* buf) override;
  std::uint16_t DataSize() const override { return sizeof(TNoteTransfer); }
  std::uint16_t GetTypeNameId() const override { return kNoteNameId; }

  NoteName name;
  std::unique_ptr<TNoteConnection> first = std::make_unique<TNoteConnection>();
  std::unique_ptr<TNoteConnection> second = std::make_unique<TNoteConnection>();
  // Whether the dialog's combo boxes offer "(none)".
  bool allowNone = true;
  // Another template makes a plain dialog (one that does not exist: a
  // dialog that cannot be created).
  int dialogId = kNoteDialogId;
  // Set when the note is disposed.
  bool* disposed = nullptr;
};

// Kinds without a name and that cannot be edited.
class TNamelessNote : public TNote {
 public:
  using TNote::TNote;
  std::uint16_t GetTypeNameId() const override { return 0; }
};
class TFrozenNote : public TNote {
 public:
  using TNote::TNote;
  std::uint16_t DataSize() const override { return 0; }
};

class TNoteList : public TDataList {
 public:
  TNoteList() : TDataList(256, 16) {}
  explicit TNoteList(platform::TStream& s);
  void Store(platform::TStream& s) override;

  int Compare(const TStreamable& key1, const TStreamable& key2) const override;
  void MakeCurrent() override { CurrentNoteList = this; }
  std::uint16_t GetListNameId() const override { return kNotesNameId; }
  int CompareContents(const TDataObject& key, const TDataObject& item) const override;

  TNote* Note(int index) const { return static_cast<TNote*>(ItemAt(index)); }
};

// Registers the note types and the kind's name; safe to call more than once.
void RegisterNoteTypes();
