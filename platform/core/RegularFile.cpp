#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

bool Regular(const struct stat& st) { return S_ISREG(st.st_mode); }

}  // namespace

int OpenRegularFile(const std::string& path, int flags, mode_t mode) {
  // What is there is looked at first, so that no device is ever opened:
  // opening one may already act on it.
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && !Regular(st)) {
    errno = EACCES;
    return -1;
  }
  // A FIFO put in the file's place since would block the open for want of
  // a writer (or a reader): opened without waiting, then looked at again.
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, mode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    if (errno == ENXIO && ::stat(path.c_str(), &st) == 0 && !Regular(st)) errno = EACCES;
    return -1;
  }
  if (::fstat(fd, &st) != 0 || !Regular(st)) {
    ::close(fd);
    errno = EACCES;
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace platform
