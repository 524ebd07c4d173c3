// The root object of a phone book and of its data file: the owner of the
// four record lists, persons, ZIP codes, addresses and marriages, stored in
// this order after the data-file part and its own version byte.
//
// A new phone book saved at once is 48 bytes:
//   FF 11 00 00                         TPhoneFile, two version bytes
//   12 11 00 00 00 01 10 00 00 00 00    persons: Count 0, Limit 256, Delta 16
//   32 11 ...  03 11 ...                ZIP codes, addresses: the same
//   21 11 00 00 40 00 08 00 00 00 00    marriages: Limit 64, Delta 8
// and each record adds its stored size: person 124, ZIP code 35, address
// 277, marriage 103.
#pragma once

#include <cstdint>
#include <memory>

#include "appframe/DataFile.h"
#include "platform/Stream.h"
#include "records/Address.h"
#include "records/Marriage.h"
#include "records/Person.h"
#include "records/ZipCode.h"

inline constexpr std::uint16_t kPhoneFileType = 0x11FF;

class TPhoneFile : public TDataFile {
 public:
  // Init: four new empty lists, each the current list of its kind.
  TPhoneFile();
  // Load: the four lists, each current once read. A part that cannot be
  // read whole (a version before a class's fields that this program does
  // not know, a list that is not of its kind, a reference that must not
  // be nil) fails the stream, so the caller's stream check reports the
  // file and the phone book is not used.
  explicit TPhoneFile(platform::TStream& s);
  ~TPhoneFile() override;
  void Store(platform::TStream& s) override;

  TPersonList& GetPersons() const { return *persons_; }
  TZipCodeList& GetZipCodes() const { return *zipCodes_; }
  TAddressList& GetAddresses() const { return *addresses_; }
  TMarriageList& GetMarriages() const { return *marriages_; }
  // Moves whenever a record of the book was added, removed or changed
  // through its dialog (TDataList::ChangeCount of the four lists).
  std::uint32_t ChangeCount() const {
    return persons_->ChangeCount() + zipCodes_->ChangeCount() + addresses_->ChangeCount() +
           marriages_->ChangeCount();
  }

 private:
  // Ids handed out from now on follow every id of this phone book and pass
  // over those in it, so a new record never takes one that a record here
  // already has (a clock set back, a file written on another machine, or
  // ids that wrapped past the top of the range).
  void ReserveIds() const;

  std::unique_ptr<TPersonList> persons_;
  std::unique_ptr<TZipCodeList> zipCodes_;
  std::unique_ptr<TAddressList> addresses_;
  std::unique_ptr<TMarriageList> marriages_;
};

// Reads one stored phone book. nullptr when the stream fails (its status
// says why; everything read is freed) or when the root reference is nil
// (status good, nothing to report). A root of another class fails the
// stream as stGetError.
std::unique_ptr<TPhoneFile> LoadPhoneFile(platform::TStream& s);

// Start-up: clears the current lists and registers the twelve stored
// classes of the phone book (TPerson, TZipCode, TAddress, TMarriage, their
// lists, the three links, TPhoneFile). Once, after RegisterDataObjects.
void RegisterPhoneObjects();
// What a program that reads phone books does once at start: the stamps and
// dates, then the data framework's and the phone book's stream types.
void InitPhoneBookStreams();
