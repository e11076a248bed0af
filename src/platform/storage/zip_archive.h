#pragma once
// Unpacking a downloaded zip archive into a folder without letting it reach
// anything outside. Every entry's name and kind is checked before anything is
// written: absolute names, names with "..", links and special files are
// refused, each with an error line, and then nothing is unpacked at all. The
// checked entries are written by libarchive with its secure options on, as a
// second guard.
#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace contrail {

struct ZipLimits {
  std::size_t maxEntries = 1000;
  std::uint64_t maxUnpackedBytes = 64u << 20;
};

// Unpacks `archive` into `folder`, which must exist. True when every entry
// was unpacked; otherwise the reason is logged as an error. A failure part
// way through may leave some entries written inside the folder.
bool ExtractZip(const std::filesystem::path& archive, const std::filesystem::path& folder,
                const ZipLimits& limits = {});

}  // namespace contrail
