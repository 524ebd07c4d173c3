// The system's errors as the DOS error codes that the program's messages
// name (2 file not found, 3 path not found, 4 too many open files, 5 access
// denied, ...).
#pragma once

namespace platform {

inline constexpr int kDosFileNotFound = 2;
inline constexpr int kDosPathNotFound = 3;
inline constexpr int kDosTooManyOpenFiles = 4;
inline constexpr int kDosAccessDenied = 5;
inline constexpr int kDosInvalidHandle = 6;
inline constexpr int kDosInsufficientMemory = 8;
inline constexpr int kDosInvalidAccessCode = 12;
inline constexpr int kDosWriteProtected = 19;
inline constexpr int kDosDriveNotReady = 21;
inline constexpr int kDosSeekError = 25;
inline constexpr int kDosWriteFault = 29;
inline constexpr int kDosReadFault = 30;
inline constexpr int kDosGeneralFailure = 31;
inline constexpr int kDosSharingViolation = 32;
inline constexpr int kDosLockViolation = 33;
inline constexpr int kDosFileExists = 80;
inline constexpr int kDosInvalidParameter = 87;

enum class IoDirection { kOpen, kRead, kWrite, kOther };

// errnoValue: an errno value; direction picks between the read and the write
// fault for an I/O error. Unknown errors become the general failure.
int DosErrorFromErrno(int errnoValue, IoDirection direction = IoDirection::kOther);

}  // namespace platform
