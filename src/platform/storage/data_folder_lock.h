#pragma once
// One program per data folder. Two on one folder would overwrite each other's
// saves and remove the temporary file the other is about to rename. The lock
// is an flock on a file in the folder, held while this lives; the system lets
// it go however the program ends, so a crash leaves nothing to clean up.
#include <filesystem>
#include <stdexcept>

namespace contrail {

// Another program holds the folder; what() is the one line to show.
struct DataFolderBusy : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class DataFolderLock {
 public:
  // Kept once made: removing it would let a program that opened it before
  // the removal and one that makes a new one both hold "the" lock.
  static constexpr char kFileName[] = "contrail.lock";

  // Throws DataFolderBusy when another program holds `folder`, which must
  // exist. When the lock file cannot be opened at all (a read-only folder, a
  // link or a FIFO in its place) logs an error and holds nothing: such a
  // folder takes no saves for two programs to lose.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&&) = delete;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Whether this program has the folder to itself, so that what an
  // interrupted save left there is its own to remove.
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace contrail
