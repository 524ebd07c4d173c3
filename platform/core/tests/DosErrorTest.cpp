/*
 * Checks the mapping from errno values to DOS error codes, where the direction of the transfer can
 * decide the result: EIO gives 29 on a write, 30 on a read and 31 on an open.
 */
#include "platform/DosError.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

using platform::DosErrorFromErrno;
using platform::IoDirection;

TEST(DosError, SystemErrorsBecomeTheCodesTheMessagesName) {
  struct Case { int errnoValue; IoDirection direction; int dos; };
  const Case cases[] = {
      {ENOENT, IoDirection::kOpen, 2},  {ENOTDIR, IoDirection::kOpen, 3},
      {EMFILE, IoDirection::kOpen, 4},  {ENFILE, IoDirection::kOpen, 4},
      {EACCES, IoDirection::kOpen, 5},  {EPERM, IoDirection::kOpen, 5},
      {EISDIR, IoDirection::kOpen, 5},  {EBADF, IoDirection::kRead, 6},
      {ENOMEM, IoDirection::kOpen, 8},  {EROFS, IoDirection::kOpen, 19},
      {EIO, IoDirection::kWrite, 29},   {EIO, IoDirection::kRead, 30},
      {EIO, IoDirection::kOpen, 31},    {ETXTBSY, IoDirection::kOpen, 32},
      {EEXIST, IoDirection::kOpen, 80}, {EINVAL, IoDirection::kOpen, 87},
      {EXDEV, IoDirection::kOther, 31},
  };
  // The errno value is printed because a failure in any case reports the same source line.
  for (const Case& c : cases) EXPECT_EQ(DosErrorFromErrno(c.errnoValue, c.direction), c.dos) << c.errnoValue;
}

}  // namespace
