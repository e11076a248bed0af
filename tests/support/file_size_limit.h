#pragma once
// Files may not grow past `bytes` while it lives: a disk that fills up. It
// leaves SIGXFSZ as it finds it, so a write past the limit takes the path the
// program takes (WriteFileAtomically ignores the signal itself).
#include <sys/resource.h>

namespace contrail::testing {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limited = previous_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &previous_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
};

}  // namespace contrail::testing
