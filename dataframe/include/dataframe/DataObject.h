// The base of every stored record: its 32-bit id, the stored form of that
// identity, and the edit protocol through which a record is added or changed
// in a modal dialog.
//
// A record type supplies its display text, its edit dialog, the copying
// between itself and the dialog's transfer buffer, the buffer's size and the
// string id of its kind's name. Edit is the same for every record type.
//
// Stored object part (little-endian):
//   version 1:  01, Id (4 bytes)          5 bytes, what Store writes
//   version 0:  00, Id (4 bytes), 1 byte  6 bytes, read and the last dropped
// Any other version is reported ('Illegal TDataObject version.') and the
// load fails as stGetError (the stream check's "not a ... file or it is
// corrupted"): a record whose identity is unknown must not join an open
// phone book, and the bytes that follow are out of step.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/FixedString.h"
#include "platform/Stream.h"

namespace platform {
class TWindowsObject;
class TDialog;
}  // namespace platform
using platform::TDialog;
using platform::TWindowsObject;

using TObjectId = std::int32_t;
// No record: links, link combo boxes and transfer buffers use it.
inline constexpr TObjectId NullId = 0;

class TDataObject : public platform::TStreamable {
 public:
  // Init: with newId the record takes the next id of the run (NextStamp),
  // otherwise NullId.
  explicit TDataObject(bool newId);
  // Load: reads the object part.
  explicit TDataObject(platform::TStream& s);
  ~TDataObject() override = default;

  void Store(platform::TStream& s) override;

  // The record's identity; given at construction, never changed.
  TObjectId Id() const { return id_; }

  // The one-line text of the main window's list, the link combo boxes, the
  // delete question and the printouts.
  virtual platform::ShortString GetText() const = 0;
  // A new dialog of the record's kind whose transfer buffer is buf.
  virtual std::unique_ptr<TDialog> MakeDialog(TWindowsObject* parent, void* buf) = 0;
  // Fill the whole transfer buffer from the record / take its values back.
  virtual void GetData(void* buf) const = 0;
  virtual void SetData(const void* buf) = 0;
  // The transfer buffer's size in bytes; 0: the record cannot be edited.
  virtual std::uint16_t DataSize() const = 0;
  // The string id of the kind's name ("Person", ...); 0 for none.
  virtual std::uint16_t GetTypeNameId() const { return 0; }

  // Runs the record's dialog modally over a copy of its data and takes the
  // result when the user presses OK. parent owns the dialog and any box;
  // isNew only chooses the caption ("Add New %s" or "Edit Existing %s").
  // True when the dialog ended with OK and the record took its values.
  // canTake, when given, is asked each time OK is pressed, before anything
  // is collected, with the dialog to own any box it shows: false keeps the
  // dialog open with what the user entered, to correct or cancel.
  using TakeCheck = std::function<bool(TWindowsObject& dialog)>;
  bool Edit(TWindowsObject* parent, bool isNew, const TakeCheck& canTake = {});

 private:
  TObjectId id_ = NullId;
};
