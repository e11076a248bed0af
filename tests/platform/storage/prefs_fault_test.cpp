// The preference store under faults it cannot prevent: the process killed in
// the middle of a save, a read-only folder, a full disk. Each runs in a child
// process, so the runner is never killed and mounts never reach the machine.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/data_folder.h"
#include "platform/storage/prefs.h"
#include "platform/storage/temp_folder.h"
#include "support/child_process.h"
#include "support/file_size_limit.h"
#include "support/files.h"
#include "support/log_capture.h"

namespace contrail {
namespace {
namespace fs = std::filesystem;
using testing::Entries;
using testing::LogCapture;
using testing::RunInChild;
using testing::Slurp;
using testing::Spit;

constexpr std::string_view kSkip = "skip: ";

// Generation `g`: three keys that must always agree, and a text whose length
// changes so that a torn write could not pass for a whole one.
void Fill(PreferenceStore& store, int g) {
  store.SetInt("generation", g);
  store.SetString("bulk", std::string(static_cast<std::size_t>(1000 * (g % 7 + 1)),
                                      static_cast<char>('a' + g % 26)));
  store.SetInt("copy", g);
}

TEST(PrefsFaultTest, AKillDuringRepeatedSavesAlwaysLeavesAFileThatLoads) {
  const TempFolder temp("contrail-prefs-kill");
  const fs::path file = temp.path() / "prefs.json";
  {
    PreferenceStore first(file);
    Fill(first, 0);
    ASSERT_TRUE(first.Save());
  }
  std::mt19937 random(16);
  int last = 0;
  for (int round = 0; round < 60; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      PreferenceStore store(file);
      for (int g = last + 1;; ++g) {
        Fill(store, g);
        store.Save();
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 15000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    SCOPED_TRACE("round " + std::to_string(round));
    LogCapture logged;
    RemoveStaleTemporaries(file);  // as the next start does, with the folder to itself
    PreferenceStore store(file);
    store.Load();
    ASSERT_TRUE(logged.errors().empty()) << logged.errors()[0];
    const int g = store.GetInt("generation", -1);
    EXPECT_GE(g, last) << "an older save came back";
    EXPECT_EQ(store.GetInt("copy", -1), g);
    PreferenceStore expected(temp.path() / "unused");
    Fill(expected, g);
    EXPECT_EQ(store.GetString("bulk"), expected.GetString("bulk"));
    EXPECT_EQ(Entries(temp.path()), std::vector<std::string>{"prefs.json"})
        << "the temporary of the killed save is gone";
    last = g;
  }
  EXPECT_GT(last, 0) << "no save ever finished: the test proves nothing";
}

// In a child: `folder` as a fresh small disk when the system lets the child
// mount one; otherwise the plain folder, which permissions make read-only
// only for a user other than root.
struct Scratch {
  bool mounted = false;
  explicit Scratch(const fs::path& folder, std::size_t bytes)
      : mounted(testing::TakePrivateMounts() && testing::MountScratchDisk(folder, bytes)) {}
  std::string MakeReadOnly(const fs::path& folder) const {
    if (mounted) return testing::RemountReadOnly(folder) ? "" : "skip: remount failed";
    if (geteuid() == 0) return "skip: root without mount namespaces ignores permissions";
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    return "";
  }
};

// A child that could not set up its fault skips the test rather than pass it.
#define EXPECT_CHILD_PASSES(report)                          \
  do {                                                       \
    const std::string verdict = (report);                    \
    if (verdict.starts_with(kSkip)) GTEST_SKIP() << verdict; \
    EXPECT_EQ(verdict, "");                                  \
  } while (false)

TEST(PrefsFaultTest, AReadOnlyFolderFailsTheSaveWithAnErrorAndKeepsTheOldFile) {
  const TempFolder temp("contrail-prefs-readonly");
  const fs::path file = temp.path() / "prefs.json";
  EXPECT_CHILD_PASSES(RunInChild([&]() -> std::string {
    const Scratch scratch(temp.path(), 1 << 20);
    PreferenceStore store(file);
    store.SetInt("a", 1);
    if (!store.Save()) return "the first save failed";
    const std::string before = Slurp(file);
    if (std::string skip = scratch.MakeReadOnly(temp.path()); !skip.empty()) return skip;

    LogCapture logged;
    const std::uint64_t failed = FailedSaves();
    store.SetInt("a", 2);
    if (store.Save()) return "saved into a read-only folder";
    if (!logged.HasErrorContaining(file.string())) return "no error line names the file";
    if (FailedSaves() != failed + 1) return "the failed save was not counted";
    if (Slurp(file) != before) return "the old file changed";
    return "";
  }));
}

// The unreadable file stays where it is when it cannot be moved aside; a save
// would destroy the only copy of the player's data, so none happens.
TEST(PrefsFaultTest, AFileThatCannotBeMovedAsideIsNeverOverwritten) {
  const TempFolder temp("contrail-prefs-stuck");
  const fs::path file = temp.path() / "prefs.json";
  EXPECT_CHILD_PASSES(RunInChild([&]() -> std::string {
    const Scratch scratch(temp.path(), 1 << 20);
    Spit(file, "{\"ints\": {\"best\": 9000");  // cut short
    if (std::string skip = scratch.MakeReadOnly(temp.path()); !skip.empty()) return skip;

    LogCapture logged;
    PreferenceStore store(file);
    store.Load();
    if (!store.readOnly()) return "the store is writable";
    if (!logged.HasErrorContaining("could not move unreadable preferences")) return "no error line";
    store.SetInt("best", 1);
    const std::uint64_t failed = FailedSaves();
    if (store.Save()) return "the save claimed success";
    if (!logged.HasErrorContaining("could not save preferences")) return "no error for the save";
    if (FailedSaves() != failed + 1) return "the refused save was not counted";
    if (Slurp(file) != "{\"ints\": {\"best\": 9000") return "the unreadable file changed";
    return "";
  }));
}

TEST(PrefsFaultTest, AFullDiskFailsTheSaveWithAnErrorAndKeepsTheOldFile) {
  const TempFolder temp("contrail-prefs-full");
  const fs::path file = temp.path() / "prefs.json";
  EXPECT_CHILD_PASSES(RunInChild([&]() -> std::string {
    const Scratch scratch(temp.path(), 64 << 10);
    PreferenceStore store(file);
    store.SetInt("a", 1);
    if (!store.Save()) return "the first save failed";
    const std::string before = Slurp(file);

    LogCapture logged;
    store.SetString("large", std::string(128 << 10, 'x'));
    bool saved = false;
    std::string reason;
    if (scratch.mounted) {
      saved = store.Save();
      reason = "No space left on device";
    } else {
      const testing::FileSizeLimit limit(1024);
      saved = store.Save();
      reason = "File too large";
    }
    if (saved) return "the save claimed success";
    if (!logged.HasErrorContaining(reason)) return "no error line saying \"" + reason + "\"";
    if (Slurp(file) != before) return "the old file changed";
    if (Entries(temp.path()) != std::vector<std::string>{"prefs.json"}) return "a temporary stayed";
    return "";
  }));
}

}  // namespace
}  // namespace contrail
