// The drop-down combo box through which a record dialog edits one link:
// its entries are the display texts of every record of the link's target
// kind, in list order, optionally after "(none)"; the user picks one or
// types a name. When the box loses the focus, and again when OK collects
// the dialog's values, a typed name becomes a link to the record with the
// same contents or, after the user has filled in its "Add New %s" dialog,
// to a new record.
//
// Each entry keeps the id of the record whose text it shows, so a box's
// selection always yields that record, even after another box of the same
// dialog has added a record to the list. A typed name is linked by one run
// at a time: while its "Add New %s" dialog is open, the focus leaving the
// box starts nothing more.
//
// Transfer field: 4 bytes, the chosen record's id, NullId for none.
#pragma once

#include <cstdint>

#include "dataframe/DataConnection.h"
#include "appframe/HelpControls.h"

class TDataComboBox : public THelpComboBox {
 public:
  // connection: the edited record's own link (not owned). allowNone: the
  // first entry is "(none)". allowNew: a typed name that is not an entry
  // is linked.
  TDataComboBox(TWindowsObject* parent, int resourceId, int textLen, TDataConnection* connection,
                bool allowNone, bool allowNew, std::uint32_t helpContext);

  TDataConnection* Connection() const { return connection_; }
  bool AllowNone() const { return allowNone_; }
  bool AllowNew() const { return allowNew_; }

  // The inherited set-up, then FillList; the dialog's transfer then selects
  // the linked record.
  void SetupWindow() override;
  std::uint16_t Transfer(void* data, platform::TransferFlag flag) override;

  // Rebuilds the entries from the list; selects none.
  void FillList();
  // Turns the selection or the typed text into an id (linking a typed name
  // when allowNew) and selects that record's entry.
  void SyncSelection();
  void CBNKillFocus(platform::TMessage& message);

 private:
  // The id the entry stands for; NullId for "(none)" and for -1.
  TObjectId EntryId(int index) const;
  // The entry of id, below the "(none)" one; -1 when it has none.
  int EntryOf(TObjectId id) const;
  // Selects the entry of id: "(none)" for an id that has no entry when
  // there is one, else no entry and an empty edit field.
  void SelectId(TObjectId id);

  TDataConnection* connection_;
  bool allowNone_;
  bool allowNew_;
  bool syncing_ = false;
};
