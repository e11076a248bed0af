#include "platform/storage/zip_archive.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/storage/temp_folder.h"
#include "support/files.h"
#include "support/log_capture.h"
#include "support/zip_writer.h"

namespace contrail::testing {
namespace {
namespace fs = std::filesystem;
using Kind = ZipEntry::Kind;
using ::testing::HasSubstr;

// The bundle folder sits beside a folder that an escaping entry would reach.
class ZipArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder_);
    fs::create_directories(outside_);
  }
  bool Extract(const std::vector<ZipEntry>& entries, const ZipLimits& limits = {}) {
    return ExtractBytes(MakeZip(entries), limits);
  }
  bool ExtractBytes(const std::string& bytes, const ZipLimits& limits = {}) {
    Spit(archive_, bytes);
    return ExtractZip(archive_, folder_, limits);
  }
  // Everything under `root` but the archive itself, as relative paths.
  static std::vector<std::string> Tree(const fs::path& root, const fs::path& skip = {}) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root))
      if (entry.path() != skip) found.push_back(fs::relative(entry.path(), root).string());
    std::sort(found.begin(), found.end());
    return found;
  }

  TempFolder temp_{"contrail-zip"};
  const fs::path folder_ = temp_.path() / "data" / "CP Plugin";
  const fs::path outside_ = temp_.path() / "outside";
  const fs::path archive_ = folder_ / "bundle.zip";
  LogCapture logged_;
};

TEST_F(ZipArchiveTest, UnpacksFilesAndFoldersWithTheirBytes) {
  const std::string picture(3000, '\x89');
  ASSERT_TRUE(Extract({{"a.png", picture},
                       {"docs/", "", Kind::Folder},
                       {"docs/read me.txt", "hello"},
                       {"deep/er/b.jpg", "jpeg"}}));
  EXPECT_EQ(Tree(folder_, archive_),
            (std::vector<std::string>{"a.png", "deep", "deep/er", "deep/er/b.jpg", "docs",
                                      "docs/read me.txt"}));
  EXPECT_EQ(Slurp(folder_ / "a.png"), picture);
  EXPECT_EQ(Slurp(folder_ / "docs/read me.txt"), "hello");
  EXPECT_TRUE(logged_.errors().empty());
  // The archive itself stays beside what it held.
  EXPECT_TRUE(fs::exists(archive_));
}

TEST_F(ZipArchiveTest, AnEntryThatWouldLandOutsideStopsTheWholeArchive) {
  const std::string outsideFile = (outside_ / "abs.txt").string();
  const struct {
    ZipEntry hostile;
    const char* reason;
  } cases[] = {
      {{"../outside/climb.txt", "x"}, "climbs out"},
      {{"pics/../../outside/climb.txt", "x"}, "climbs out"},
      {{outsideFile, "x"}, "absolute"},
      {{"out", outside_.string(), Kind::Symlink}, "link"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hostile.name);
    logged_.clear();
    // A harmless entry first: it must not be written either.
    EXPECT_FALSE(Extract({{"a.png", "png"}, c.hostile, {"out/escaped.txt", "x"}}));
    EXPECT_THAT(logged_.errors().front(),
                HasSubstr("refused archive entry \"" + c.hostile.name + "\" in bundle.zip"));
    EXPECT_THAT(logged_.errors().front(), HasSubstr(c.reason));
    EXPECT_EQ(logged_.errors().back(), "nothing unpacked from bundle.zip");
    EXPECT_TRUE(Tree(folder_, archive_).empty());
    EXPECT_TRUE(Tree(outside_).empty());
  }
}

TEST_F(ZipArchiveTest, ALinkAlreadyInTheFolderIsNotFollowed) {
  // Left by something else: the writing must refuse to go through it.
  fs::create_directory_symlink(outside_, folder_ / "pics");
  EXPECT_FALSE(Extract({{"pics/a.png", "png"}}));
  EXPECT_FALSE(logged_.errors().empty());
  EXPECT_TRUE(Tree(outside_).empty());
}

TEST_F(ZipArchiveTest, BrokenAndOversizedArchivesAreReportedNotUnpacked) {
  const std::string good = MakeZip({{"a.png", std::string(5000, 'a')}, {"b.png", "b"}});
  const struct {
    const char* what;
    std::string bytes;
    ZipLimits limits;
  } cases[] = {
      {"not a zip", "<html>gateway timeout</html>", {}},
      {"empty", "", {}},
      {"truncated", good.substr(0, good.size() / 2), {}},
      {"too many entries", good, {.maxEntries = 1}},
      {"too large", good, {.maxUnpackedBytes = 4000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    logged_.clear();
    EXPECT_FALSE(ExtractBytes(c.bytes, c.limits));
    ASSERT_FALSE(logged_.errors().empty());
    EXPECT_THAT(logged_.errors().front(), HasSubstr("bundle.zip"));
    EXPECT_TRUE(Tree(outside_).empty());
  }
}

// Without the record that finds its central directory an archive is read as a
// stream, and the sizes of entries written with a data descriptor are not
// known before their data: a 31 MB one once froze the game for 50 s while the
// check inflated it all.
std::string WithoutCentralDirectory(const std::string& zip) {
  return zip.substr(0, zip.find("PK\x05\x06"));
}

TEST_F(ZipArchiveTest, TheCheckCountsTheBytesItInflatesAndWritesNothingPastTheCap) {
  const std::string streamed =
      WithoutCentralDirectory(MakeZip({{"a.png", std::string(40'000, 'a')},
                                       {"b.png", std::string(40'000, 'b')},
                                       {"c.png", std::string(40'000, 'c')}}));
  Spit(archive_, streamed);
  ZipUnpacking capped(archive_, folder_, {.maxUnpackedBytes = 64'000});
  int steps = 0;
  while (!capped.Step(16'384)) ++steps;
  EXPECT_FALSE(capped.succeeded());
  EXPECT_LE(steps, 5) << "the check stopped at the cap, not at the end";
  ASSERT_EQ(logged_.errors().size(), 1u);
  EXPECT_THAT(logged_.errors()[0], HasSubstr("unpacks to more than 64000 bytes"));
  EXPECT_EQ(Tree(folder_, archive_), std::vector<std::string>{}) << "nothing was written";

  // Within the cap the same stream unpacks whole.
  logged_.clear();
  ASSERT_TRUE(ExtractBytes(streamed)) << ::testing::PrintToString(logged_.errors());
  EXPECT_EQ(Slurp(folder_ / "c.png"), std::string(40'000, 'c'));
}

// Each step inflates about its budget, so a frame that takes one step never
// waits for the whole bundle.
TEST_F(ZipArchiveTest, UnpackingGoesAStepAtATime) {
  Spit(archive_, MakeZip({{"big.png", std::string(3u << 20, 'x')}, {"small.png", "s"}}));
  ZipUnpacking unpacking(archive_, folder_);
  int steps = 1;
  while (!unpacking.Step()) ++steps;
  EXPECT_TRUE(unpacking.succeeded());
  EXPECT_TRUE(unpacking.finished());
  // Three mebibytes inflated in each pass, a step's budget at a time.
  const int stepsPerPass = (3 << 20) / static_cast<int>(ZipUnpacking::kStepBytes);
  EXPECT_GE(steps, 2 * stepsPerPass);
  EXPECT_LE(steps, 2 * stepsPerPass + 4);
  EXPECT_EQ(fs::file_size(folder_ / "big.png"), 3u << 20);
  EXPECT_EQ(Slurp(folder_ / "small.png"), "s");
}

}  // namespace
}  // namespace contrail::testing
