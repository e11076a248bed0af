/*
 * Checks that each TempFolder makes its own empty folder under the system's temporary directory
 * and removes it when destroyed.
 */
#include "platform/storage/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "support/files.h"

namespace contrail {
namespace {
namespace fs = std::filesystem;
using testing::Spit;

TEST(TempFolder, IsFreshEmptyAndGoesAwayWithItsContents) {
  fs::path first;
  {
    const TempFolder a("contrail-support");
    const TempFolder b("contrail-support");
    // Copied out, since the object is gone when the path is checked.
    first = a.path();
    EXPECT_NE(a.path(), b.path());
    EXPECT_EQ(a.path().parent_path(), fs::temp_directory_path());
    EXPECT_TRUE(a.path().filename().string().starts_with("contrail-support-"));
    ASSERT_TRUE(fs::is_directory(a.path()));
    EXPECT_TRUE(fs::is_empty(a.path()));

    // Nested contents make a plain, non-recursive remove fail.
    fs::create_directories(a.path() / "saves" / "old");
    Spit(a.path() / "saves" / "old" / "slot1", "state");
  }
  EXPECT_FALSE(fs::exists(first));
}

TEST(TempFolder, ToleratesATestThatRemovedItAlready) {
  // The optional lets reset() run the destructor at a chosen point.
  std::optional<TempFolder> temp(std::in_place, "contrail-support");
  fs::remove_all(temp->path());
  temp.reset();  // must not throw
}

}  // namespace
}  // namespace contrail
