// What the preference store does with the files it finds and when it writes:
// files that are not preferences, saves with nothing to save.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/storage/data_folder.h"
#include "platform/storage/prefs.h"
#include "support/files.h"
#include "support/prefs_folder.h"

namespace contrail {
namespace {
namespace fs = std::filesystem;
using testing::Entries;
using testing::Slurp;
using testing::Spit;

class PrefsFilesTest : public testing::PrefsFolderTest {};

// None of these may be read: a FIFO would block the start for ever, /dev/zero
// would fill the memory. Each is moved aside whole, and the store works on.
TEST_F(PrefsFilesTest, MovesAsideWhatIsNotARegularFileWithinTheCap) {
  const struct {
    const char* name;
    void (*make)(const fs::path&);
    const char* reason;
  } cases[] = {
      {"folder", [](const fs::path& f) { fs::create_directory(f); }, "not a regular file"},
      {"fifo", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); },
       "not a regular file"},
      {"endless device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
       "not a regular file"},
      {"too large",
       [](const fs::path& f) {
         Spit(f, "{\"texts\": {\"a\": \"" + std::string(kMaxPreferenceBytes, 'x') + "\"}}");
       },
       "larger than 1048576 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& name : Entries(folder_)) fs::remove_all(folder_ / name);
    c.make(file_);
    logged_.clear();
    PreferenceStore store(file_);
    store.Load();
    EXPECT_TRUE(store.Keys().empty());
    ASSERT_EQ(logged_.errors().size(), 2u);
    EXPECT_NE(logged_.errors()[0].find(c.reason), std::string::npos) << logged_.errors()[0];
    EXPECT_EQ(CorruptCopies().size(), 1u);
    EXPECT_FALSE(store.readOnly());
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file_)));
  }
}

// A save with nothing new costs two flushes to disk for nothing; worse, it
// would overwrite a file changed by hand since the load.
TEST_F(PrefsFilesTest, SavesOnlyWhenSomethingChanged) {
  Spit(file_, R"({"ints": {"a": 1}, "floats": {"zero": 0.0}})");
  PreferenceStore store(file_);
  store.Load();
  const auto save = [&](const char* step) {
    SCOPED_TRACE(step);
    Spit(file_, "marker");
    EXPECT_TRUE(store.Save());
    return Slurp(file_) != "marker";
  };
  EXPECT_FALSE(save("after the load"));
  store.SetInt("a", 1);
  EXPECT_FALSE(save("the same value again"));
  store.DeleteKey("missing");
  EXPECT_FALSE(save("deleting a missing key"));
  store.SetFloat("zero", -0.0f);
  EXPECT_TRUE(save("-0 over 0"));
  EXPECT_FALSE(save("right after a save"));
  store.DeleteAll();
  EXPECT_TRUE(save("deleting everything"));
  EXPECT_FALSE(save("deleting everything again"));

  PreferenceStore fresh(folder_ / "new.json");
  EXPECT_TRUE(fresh.Save());
  EXPECT_FALSE(fs::exists(folder_ / "new.json")) << "an untouched empty store writes nothing";
}

// A 1.1 MB text once made a file the next start refused and moved aside, so
// the game began again from its first-run save.
TEST_F(PrefsFilesTest, NeverWritesAFileItWouldRefuseToRead) {
  const struct {
    const char* what;
    std::size_t values, bytesEach;
    bool allTaken;
  } cases[] = {
      {"one text past the cap", 1, kMaxPreferenceBytes + 100'000, false},
      {"one text just within it", 1, kMaxPreferenceBytes - 200, true},
      {"many texts that add up past it", 2000, 600, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& name : Entries(folder_)) fs::remove_all(folder_ / name);
    PreferenceStore store(file_);
    store.Load();
    store.SetInt("progress", 1);
    ASSERT_TRUE(store.Save());
    logged_.clear();
    const std::uint64_t failedBefore = FailedSaves();
    std::size_t taken = 0;
    for (std::size_t i = 0; i < c.values; ++i) {
      store.SetString("text" + std::to_string(i), std::string(c.bytesEach, 'x'));
      if (store.HasKey("text" + std::to_string(i))) ++taken;
    }
    EXPECT_EQ(taken == c.values, c.allTaken) << taken;
    EXPECT_EQ(FailedSaves() - failedBefore, c.values - taken);
    EXPECT_EQ(logged_.errors().size(), c.values - taken);
    if (!c.allTaken) {
      EXPECT_NE(logged_.errors()[0].find("would pass its 1048576-byte limit"), std::string::npos)
          << logged_.errors()[0];
    }
    store.SetInt("progress", 2);  // what comes after is still saved
    ASSERT_TRUE(store.Save());

    PreferenceStore again(file_);
    again.Load();
    EXPECT_EQ(again.GetInt("progress"), 2);
    EXPECT_EQ(again.Keys().size(), taken + 1);
    EXPECT_TRUE(CorruptCopies().empty());
  }
}

}  // namespace
}  // namespace contrail
