// The runner's guards: what it may delete, what it may serve, how long it may
// run, and that it reports what it could not keep.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "app/scenario_line.h"
#include "app/scenario_play.h"
#include "app/scenario_runner.h"
#include "platform/engine.h"
#include "platform/storage/temp_folder.h"
#include "support/files.h"

namespace contrail {
namespace {
namespace fs = std::filesystem;
using testing::Entries;
using ::testing::HasSubstr;
using testing::Slurp;
using testing::Spit;

constexpr const char* kMarker = ".contrail-data-folder";

RunnerOptions InFolder(const fs::path& folder) {
  RunnerOptions options;
  options.dataFolder = folder;
  return options;
}

TEST(ScenarioGuard, DeviceFreshEmptiesOnlyAFolderTheRunnerMade) {
  const TempFolder temp("contrail-guard-fresh");
  const fs::path home = temp.path() / "home";
  fs::create_directories(home / ".ssh");
  Spit(home / ".ssh/id_ed25519", "key");
  Spit(home / "notes.txt", "mine");
  const Played refused = PlayScenario("pref Coins int 5\ndevice fresh\n", InFolder(home));
  EXPECT_EQ(refused.status, 1);
  EXPECT_THAT(refused.lines.back(),
              HasSubstr("fail: line 2: will not empty the data folder " + home.string()));
  EXPECT_EQ(Slurp(home / ".ssh/id_ed25519"), "key");
  EXPECT_EQ(Slurp(home / "notes.txt"), "mine");
  EXPECT_FALSE(fs::exists(home / kMarker)) << "a folder with someone's files is never claimed";

  // A new folder and an empty one are the runner's; fresh keeps the marker
  // and the lock that the running program holds.
  fs::create_directory(temp.path() / "empty");
  for (const fs::path& data : {temp.path() / "new", temp.path() / "empty"}) {
    SCOPED_TRACE(data.string());
    ASSERT_EQ(PlayScenario("pref Coins int 5\n", InFolder(data)).status, 0);
    Spit(data / "stray", "x");
    fs::create_directories(data / "saves/old");
    const Played fresh = PlayScenario("device fresh\nshow prefs\n", InFolder(data));
    EXPECT_EQ(fresh.lines.back(), "ok: 2 commands, 0 frames") << fresh.output;
    EXPECT_EQ(Entries(data), (std::vector<std::string>{kMarker, "contrail.lock", "prefs.json"}));
  }
}

// The system's temporary folder, moved for the test into a folder of its own,
// so that a source tree that itself lies in /tmp is still outside it.
class TemporaryFolderMoved {
 public:
  explicit TemporaryFolderMoved(const fs::path& to) {
    if (const char* was = std::getenv("TMPDIR")) old_ = was;
    fs::create_directories(to);
    setenv("TMPDIR", to.c_str(), 1);
  }
  ~TemporaryFolderMoved() {
    if (old_) {
      setenv("TMPDIR", old_->c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
  }
  TemporaryFolderMoved(const TemporaryFolderMoved&) = delete;
  TemporaryFolderMoved& operator=(const TemporaryFolderMoved&) = delete;

 private:
  std::optional<std::string> old_;
};

TEST(ScenarioGuard, ServesOnlyTheScenariosFolderTheTemporaryFolderAndNamedRoots) {
  const TempFolder temp("contrail-guard-serve");
  const TemporaryFolderMoved moved(temp.path() / "tmp");
  RunnerOptions options;
  options.baseFolder = CONTRAIL_TEST_DATA;  // outside the temporary folder
  const struct {
    std::string folder;
    bool served;
  } cases[] = {
      {"app", true},
      {"app/../platform/assets/pictures", true},
      {(temp.path() / "tmp").string(), true},
      {"..", false},
      {"../../../../../../../..", false},
      {"/etc", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    const Played run = PlayScenario("serve " + c.folder + "\n", options);
    EXPECT_EQ(run.status == 0, c.served) << run.output;
    if (!c.served) {
      EXPECT_THAT(run.lines.back(), HasSubstr(c.folder + ": it is outside"));
    }
  }
  options.serveRoots = {"/etc"};
  EXPECT_EQ(PlayScenario("serve /etc/ssl\n", options).status, 0);
}

// Every line reaches the output stream's target as soon as it is printed.
class FlushLog : public std::streambuf {
 public:
  std::vector<std::string> delivered;

 protected:
  int_type overflow(int_type c) override {
    if (c != traits_type::eof()) pending_.push_back(static_cast<char>(c));
    return c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    pending_.append(s, static_cast<std::size_t>(n));
    return n;
  }
  int sync() override {
    if (!pending_.empty()) delivered.push_back(std::exchange(pending_, ""));
    return 0;
  }

 private:
  std::string pending_;
};

TEST(ScenarioGuard, FlushesEachLineAsItIsPrinted) {
  FlushLog log;
  std::ostream out(&log);
  std::istringstream in("pref A int 1\npref B int 2\nshow prefs\nframes 1\nfly\n");
  EXPECT_EQ(RunScenario(in, out, {}), 1);
  EXPECT_EQ(log.delivered, (std::vector<std::string>{"0 pref: A = 1\n", "0 pref: B = 2\n",
                                                     "fail: line 5: unknown command \"fly\"\n"}));
}

TEST(ScenarioGuard, ARunWhoseSavesFailedEndsInFailure) {
  const TempFolder temp("contrail-guard-saves");
  RunnerOptions options = InFolder(temp.path() / "data");
  // The folder vanishes under the program: its save at exit has nowhere to go.
  options.extraContent = [](Engine& e) { fs::remove_all(e.data.Root()); };
  const Played lost = PlayScenario("pref Coins int 5\n", options);
  EXPECT_EQ(lost.status, 1);
  EXPECT_THAT(lost.lines, ::testing::Contains(HasSubstr("error: could not write")));
  EXPECT_EQ(lost.lines.back(), "fail: 1 save failed (see the error lines)");
  // Nothing changed, nothing to save: nothing failed.
  EXPECT_EQ(PlayScenario("show prefs\n", options).lines.back(), "ok: 1 commands, 0 frames");
}

TEST(ScenarioGuard, LineNumbersGoPastTwoToTheThirtyOne) {
  EXPECT_EQ(scenario::AtLine(2147483648, "bad"), "line 2147483648: bad");
  EXPECT_EQ(scenario::AtLine(1LL << 40, "bad"), "line 1099511627776: bad");
}

}  // namespace
}  // namespace contrail
