/*
 * Translates an errno value into a DOS error code; several errno values share one code, so the
 * mapping cannot be reversed.
 */
#include "platform/DosError.h"

#include <cerrno>

namespace platform {

int DosErrorFromErrno(int e, IoDirection direction) {
  switch (e) {
    case ENOENT: return kDosFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return kDosPathNotFound;
    case EMFILE:
    case ENFILE: return kDosTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR: return kDosAccessDenied;
    case EROFS: return kDosWriteProtected;
    case EBADF: return kDosInvalidHandle;
    case ENOMEM: return kDosInsufficientMemory;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM: return kDosDriveNotReady;
    case ESPIPE: return kDosSeekError;
    case EBUSY:
    case ETXTBSY: return kDosSharingViolation;
    case EAGAIN: return kDosLockViolation;
    case EEXIST: return kDosFileExists;
    case EINVAL: return kDosInvalidParameter;
    // EIO does not say which way the data was going, so only here does direction matter: a failed
    // write and a failed read get codes of their own, anything else the general one.
    case EIO: return direction == IoDirection::kWrite ? kDosWriteFault
                   : direction == IoDirection::kRead ? kDosReadFault
                   : kDosGeneralFailure;
    default: return kDosGeneralFailure;
  }
}

}  // namespace platform
