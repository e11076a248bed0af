#pragma once
// What the fuzz targets share: a quiet log, a scratch folder on a fast disk,
// and a check that stops the run with a message when a property breaks.
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/log.h"

namespace contrail::fuzz {

// Error lines are expected by the thousand; counting them is enough.
inline long& LoggedLines() {
  static long lines = 0;
  return lines;
}
inline void QuietLog() {
  static const bool quiet = [] {
    log::SetSink([](std::string_view, std::string_view) { ++LoggedLines(); });
    return true;
  }();
  (void)quiet;
}

// One folder per process, on /dev/shm when there is one: every input saves,
// and a flush to a real disk would make each run a thousand times slower.
inline const std::filesystem::path& Scratch() {
  static const std::filesystem::path folder = [] {
    std::error_code ignored;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ignored)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "contrail-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    std::atexit([] {
      std::error_code error;
      std::filesystem::remove_all(Scratch(), error);
    });
    return std::filesystem::path(pattern);
  }();
  return folder;
}

// Empties the scratch folder and returns it.
inline const std::filesystem::path& FreshScratch() {
  const std::filesystem::path& folder = Scratch();
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    std::filesystem::remove_all(entry.path(), ignored);
  return folder;
}

[[noreturn]] inline void Broken(std::string_view property) {
  std::fprintf(stderr, "property broken: %.*s\n", static_cast<int>(property.size()),
               property.data());
  std::abort();
}

inline void Require(bool holds, std::string_view property) {
  if (!holds) Broken(property);
}

}  // namespace contrail::fuzz
