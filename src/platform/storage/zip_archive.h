#pragma once
// Unpacking a downloaded zip archive into a folder without letting it reach
// anything outside. Every entry's name and kind is checked before anything is
// written: absolute names, names with "..", links and special files are
// refused, each with an error line, and then nothing is unpacked at all. The
// checked entries are then written below the folder, never through a link.
// Both passes count the bytes actually inflated (an archive without a central
// directory must be inflated to reach its next entry), and both go a step at
// a time, so that a frame waits for a bounded share of the work.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace contrail {

struct ZipLimits {
  std::size_t maxEntries = 1000;
  std::uint64_t maxUnpackedBytes = 64u << 20;
};

// One unpacking of `archive` into `folder`, which must exist. When it fails
// the reason is logged as an error, and some entries may be left written
// inside the folder: unpack into a folder of its own and move that into place.
class ZipUnpacking {
 public:
  // About a millisecond of inflating (BM_ZipUnpackingStep).
  static constexpr std::size_t kStepBytes = 256u << 10;

  ZipUnpacking(std::filesystem::path archive, std::filesystem::path folder, ZipLimits limits = {});
  ~ZipUnpacking();
  ZipUnpacking(const ZipUnpacking&) = delete;
  ZipUnpacking& operator=(const ZipUnpacking&) = delete;

  // Goes on until about `budgetBytes` more were inflated, or to the end.
  // True once finished, either way.
  bool Step(std::size_t budgetBytes = kStepBytes);
  // For a sequence's wait: one step of the default size.
  bool Poll() { return Step(); }
  bool finished() const;
  // Every entry was unpacked.
  bool succeeded() const;

 private:
  class Work;
  std::unique_ptr<Work> work_;
};

// All the steps at once. True when every entry was unpacked.
bool ExtractZip(const std::filesystem::path& archive, const std::filesystem::path& folder,
                const ZipLimits& limits = {});

}  // namespace contrail
