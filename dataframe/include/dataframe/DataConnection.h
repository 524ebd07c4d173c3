// A link from one record to another by the target's id.
//
// The link stores only TargetId. It finds its target in the list that its
// link type names (the current list of the target's kind) each time it is
// asked, through the list's index by id, so a record that was deleted, or a
// list that was replaced, is never reached through the link: it keeps the
// id and simply finds nothing.
//
// Stored link part (little-endian): version 0, TargetId (4 bytes). Another
// version is reported ('Illegal TDataConnection version.') and the load
// fails as stGetError, with TargetId left NullId.
#pragma once

#include <memory>

#include "dataframe/DataObject.h"

class TDataList;

class TDataConnection : public platform::TStreamable {
 public:
  // Init: no target.
  TDataConnection() = default;
  // Load.
  explicit TDataConnection(platform::TStream& s);
  ~TDataConnection() override = default;

  void Store(platform::TStream& s) override;

  // The list in which the target is looked up; nullptr when there is none.
  virtual TDataList* GetList() const = 0;
  // A new record of the target's kind, with a fresh id, made from text that
  // the user typed (NUL-terminated, at most 255 characters).
  virtual std::unique_ptr<TDataObject> NewFromText(const char* text) const = 0;

  TObjectId TargetId() const { return targetId_; }
  // What the holding record's SetData takes from its transfer buffer.
  void SetTargetId(TObjectId id) { targetId_ = id; }

  // What a search of GetList for TargetId gives now: the record, or nullptr
  // (always for NullId).
  TDataObject* GetTarget() const;

  // Points the link at the record that text names: the last record in list
  // order whose contents match, without a dialog; otherwise a new record
  // that the user completes in its "Add New %s" dialog (on Cancel the link
  // keeps its target). Returns TargetId afterwards.
  TObjectId LinkByText(TWindowsObject* parent, const char* text);

 private:
  TObjectId targetId_ = NullId;
};
