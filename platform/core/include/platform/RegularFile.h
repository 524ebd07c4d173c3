// Opening a file of the system's for the program's own reading or writing,
// which never waits: only a regular file is a file to the program. A
// directory, a FIFO or a device named in its place is refused without
// being read, so a name typed or chosen by the user can neither block the
// program (a FIFO without a writer, a terminal) nor feed it without end (a
// device such as /dev/zero).
#pragma once

#include <sys/types.h>

#include <string>

namespace platform {

// open(2) of path (the system's UTF-8 text) with flags and, when it creates
// the file, mode; symbolic links are followed. Answers the descriptor of a
// regular file, which then reads and writes as any file does; or -1 with
// errno set: the system's own, or EACCES for what is not a regular file
// (then nothing of it has been opened, or it was closed at once).
int OpenRegularFile(const std::string& path, int flags, mode_t mode = 0666);

}  // namespace platform
