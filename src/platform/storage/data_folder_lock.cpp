/*
 * Takes an exclusive flock on a file in the data folder and ties it to an object's life. The
 * constructor opens the file, checks that it is regular, then locks it. A folder already in use
 * throws, while other failures are logged and leave fd_ at -1, which held() reports.
 */
#include "platform/storage/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include "platform/core/log.h"

namespace contrail {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kFileName;
  // Read-only is enough for flock, and opens an existing lock file in a
  // folder that cannot be written. Non-blocking, so a FIFO cannot hang it.
  const int fd =
      ::open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  const auto unlocked = [&](const std::string& reason) {
    log::Error("cannot lock the data folder " + folder.string() + " (" + file.string() +
               "): " + reason + "; another program on it could overwrite its saves");
  };
  if (fd < 0) {
    unlocked(std::system_category().message(errno));
    return;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    unlocked("not a regular file");
    return;
  }
  int locked = -1;
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    // close may overwrite errno, so the error of flock is kept first.
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK)
      throw DataFolderBusy("another program is using the data folder " + folder.string() +
                           "; close it first");
    unlocked(std::system_category().message(error));
    return;
  }
  fd_ = fd;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

// The moved-from object is left with -1, so its destructor closes nothing and the lock is let go
// only once.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

}  // namespace contrail
