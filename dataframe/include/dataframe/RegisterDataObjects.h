// Makes the data framework's four stored classes known to the stream
// registry: TDataObject 0x0F01, TDataList 0x0F02, TDataConnection 0x0F05,
// TDataConnectionList 0x0F06. Called once at start, before the record types
// register theirs.
//
// The program writes none of these numbers (every stored object is of a
// class of its own); reading accepts them. TDataObject and TDataConnection
// have operations only a record or link type supplies, so what a file holds
// under their numbers is read as a plain record (no text, cannot be edited)
// or a plain link (no list, finds nothing), which store back as read.
#pragma once

#include <cstdint>

inline constexpr std::uint16_t kDataObjectType = 0x0F01;
inline constexpr std::uint16_t kDataListType = 0x0F02;
inline constexpr std::uint16_t kDataConnectionType = 0x0F05;
inline constexpr std::uint16_t kDataConnectionListType = 0x0F06;

void RegisterDataObjects();
