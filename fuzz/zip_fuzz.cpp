// Unpacking any bytes as a downloaded promotion bundle: whatever the archive
// holds, nothing appears outside the bundle folder, nothing inside it is a
// link, the working folder stays where it was, and a refusal is logged.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_support.h"
#include "platform/storage/zip_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  using namespace contrail;
  fuzz::QuietLog();
  const fs::path& scratch = fuzz::FreshScratch();
  // Two levels below the scratch folder, so escapes land where the checks look: "../x" ends up in
  // data, "../../x" in the scratch folder itself.
  const fs::path folder = scratch / "data" / "CP Plugin";
  fs::create_directories(folder);
  // Exists beforehand so that an entry such as "../../outside/x" has a real folder to land in.
  fs::create_directories(scratch / "outside");
  const fs::path archive = folder / "contrail.zip";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // archive before ExtractZip opens it.
  std::ofstream(archive, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const fs::path before = fs::current_path();
  const long logged = fuzz::LoggedLines();

  // Small limits, 64 entries and 1 MiB unpacked, bound the work for each input.
  const bool unpacked =
      ExtractZip(archive, folder, {.maxEntries = 64, .maxUnpackedBytes = 1 << 20});

  fuzz::Require(fs::current_path() == before, "the working folder stays");
  fuzz::Require(unpacked || fuzz::LoggedLines() > logged, "a refusal is logged");
  fuzz::Require(fs::is_empty(scratch / "outside"), "nothing lands beside the data folder");
  const auto names = [](const fs::path& dir) {
    std::string listed;
    for (const auto& entry : fs::directory_iterator(dir))
      listed += entry.path().filename().string() + "/";
    return listed;
  };
  // directory_iterator promises no order, so both listings of the two folders are accepted.
  fuzz::Require(names(scratch) == "data/outside/" || names(scratch) == "outside/data/",
                "nothing lands in the data folder's parent");
  fuzz::Require(names(scratch / "data") == "CP Plugin/",
                "nothing lands in the data folder outside the bundle folder");
  // The iterator does not descend into linked folders by default, and is_symlink tests the entry
  // itself, not its target.
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    fuzz::Require(!entry.is_symlink(), "no link inside the bundle folder");
  return 0;
}
