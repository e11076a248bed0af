#include "platform/storage/data_folder_lock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "platform/storage/temp_folder.h"
#include "support/files.h"
#include "support/log_capture.h"

namespace contrail {
namespace {
namespace fs = std::filesystem;
using ::testing::HasSubstr;

class DataFolderLockTest : public ::testing::Test {
 protected:
  TempFolder temp_{"contrail-lock"};
  const fs::path folder_ = temp_.path();
  testing::LogCapture logged_;
};

// Two programs on one folder lost saves: the second start removed the
// temporary the first was about to rename, and each overwrote the other's store.
TEST_F(DataFolderLockTest, ASecondHolderIsRefusedWithOneLineUntilTheFirstGoes) {
  std::optional<DataFolderLock> first(std::in_place, folder_);
  EXPECT_TRUE(first->held());
  try {
    DataFolderLock second(folder_);
    ADD_FAILURE() << "a second program took the folder";
  } catch (const DataFolderBusy& busy) {
    EXPECT_EQ(std::string(busy.what()),
              "another program is using the data folder " + folder_.string() + "; close it first");
  }
  // Handed on within the program, the lock stays held.
  const DataFolderLock moved(std::move(*first));
  EXPECT_TRUE(moved.held());
  EXPECT_THROW(DataFolderLock{folder_}, DataFolderBusy);
  first.reset();
  EXPECT_THROW(DataFolderLock{folder_}, DataFolderBusy);
  EXPECT_TRUE(logged_.lines().empty());
}

TEST_F(DataFolderLockTest, TheLockGoesWithItsHolderAndItsFileStays) {
  { const DataFolderLock first(folder_); }
  const DataFolderLock again(folder_);
  EXPECT_TRUE(again.held());
  EXPECT_TRUE(fs::is_regular_file(folder_ / DataFolderLock::kFileName));
}

// A lock file that cannot be opened as a plain file is no reason to keep the
// player out; the error says what is not guarded, and nothing is followed.
TEST_F(DataFolderLockTest, ALockFileThatCannotBeOpenedHoldsNothingWithAnError) {
  const fs::path file = folder_ / DataFolderLock::kFileName;
  const struct {
    const char* what;
    void (*make)(const fs::path&, const fs::path&);
  } cases[] = {
      {"a link out of the folder",
       [](const fs::path& f, const fs::path& outside) { fs::create_symlink(outside, f); }},
      {"a FIFO", [](const fs::path& f, const fs::path&) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }},
      {"a folder", [](const fs::path& f, const fs::path&) { fs::create_directory(f); }},
  };
  const TempFolder elsewhere("contrail-lock-outside");
  const fs::path outside = elsewhere.path() / "victim";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(file);
    c.make(file, outside);
    logged_.clear();
    const DataFolderLock lock(folder_);
    EXPECT_FALSE(lock.held());
    ASSERT_EQ(logged_.errors().size(), 1u);
    EXPECT_THAT(logged_.errors()[0], HasSubstr("cannot lock the data folder"));
    EXPECT_FALSE(fs::exists(outside));
  }
}

}  // namespace
}  // namespace contrail
