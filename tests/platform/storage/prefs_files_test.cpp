// What the preference store does with the files it finds and when it writes:
// files that are not preferences, leftovers of interrupted saves, saves with
// nothing to save.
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

TEST_F(PrefsFilesTest, RemovesTemporariesOfInterruptedSavesOnLoad) {
  Spit(file_, R"({"ints": {"a": 1}})");
  for (const char* name : {".prefs.json.tmp-a1B2c3", ".prefs.json.tmp-ZZZZZZ"})
    Spit(folder_ / name, "{");
  // Not ours or not of that form: left alone.
  for (const char* name :
       {".saves.json.tmp-a1B2c3", ".prefs.json.tmp-short", "prefs.json.tmp-a1B2c3"})
    Spit(folder_ / name, "x");
  fs::create_directory(folder_ / ".prefs.json.tmp-folder");

  PreferenceStore store(file_);
  store.Load();
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_EQ(
      Entries(folder_),
      (std::vector<std::string>{".prefs.json.tmp-folder", ".prefs.json.tmp-short",
                                ".saves.json.tmp-a1B2c3", "prefs.json", "prefs.json.tmp-a1B2c3"}));
  EXPECT_EQ(logged_.Texts("log").size(), 2u);
  EXPECT_TRUE(logged_.errors().empty());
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

}  // namespace
}  // namespace contrail
