// The helpers other tests stand on: a fault here would make those tests pass
// or fail for reasons of their own plumbing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "support/child_process.h"
#include "platform/storage/temp_folder.h"
#include "support/file_size_limit.h"
#include "support/files.h"
#include "support/log_capture.h"

namespace contrail::testing {
namespace {
namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(LogCapture, KeepsEveryLineAndFiltersByChannel) {
  const LogCapture logged;
  log::Info("started");
  log::Error("disk: full");
  log::Report("music", "menu");
  log::Error("again");
  log::Report("music", "menu");

  // The order in which the calls were made is checked here too, across all three kinds of line,
  // and the repeated "music: menu" must appear twice rather than be merged.
  EXPECT_THAT(logged.lines(), ElementsAre("log: started", "error: disk: full", "music: menu",
                                          "error: again", "music: menu"));
  // The text comes back without its "error: " prefix, and "disk: full" shows that a colon inside
  // the message itself must survive.
  EXPECT_THAT(logged.errors(), ElementsAre("disk: full", "again"));
  EXPECT_THAT(logged.Texts("music"), ElementsAre("menu", "menu"));
  EXPECT_THAT(logged.Texts("mus"), IsEmpty()) << "a channel is matched whole";
  // Count compares whole lines, so "music" alone gives 0 although two lines begin with it, while
  // HasErrorContaining below accepts a part of the text.
  EXPECT_EQ(logged.Count("music: menu"), 2);
  EXPECT_EQ(logged.Count("music"), 0);
  EXPECT_TRUE(logged.HasErrorContaining("full"));
  // "started" was logged through Info, so it is in lines() but must not be found among the errors.
  EXPECT_FALSE(logged.HasErrorContaining("started"));
}

TEST(LogCapture, ClearForgetsButGoesOnCapturing) {
  LogCapture logged;
  log::Error("before");
  logged.clear();
  EXPECT_THAT(logged.lines(), IsEmpty());
  log::Info("after");
  EXPECT_THAT(logged.lines(), ElementsAre("log: after"));
}

TEST(LogCapture, NestsAndPutsTheEarlierSinkBack) {
  const LogCapture outer;
  log::Info("one");
  {
    // The inner block bounds this capture's life: "two" goes to it alone, and its destruction must
    // restore the outer sink before "three" is logged.
    const LogCapture inner;
    log::Info("two");
    EXPECT_THAT(inner.lines(), ElementsAre("log: two"));
  }
  log::Info("three");
  EXPECT_THAT(outer.lines(), ElementsAre("log: one", "log: three"));
}

// The limit leaves SIGXFSZ at its default: the child dies unless the write
// path ignores the signal as the program's does.
TEST(FileSizeLimit, FailsWritesPastTheLimitOnlyWhileItLives) {
  const TempFolder temp("contrail-support");
  const fs::path file = temp.path() / "big";
  const std::string bytes(1000, 'x');
  EXPECT_EQ(RunInChild([&]() -> std::string {
              std::signal(SIGXFSZ, SIG_DFL);
              // The capture has to be made inside the child, since lines logged there never reach
              // the parent's memory.
              LogCapture logged;
              // With 1000 bytes to write and a limit of 100, the write cannot complete.
              const FileSizeLimit limit(100);
              if (WriteFileAtomically(file, bytes)) return "the write past the limit succeeded";
              // This is the system's message text for EFBIG, so the logged error must carry the
              // cause of the failure.
              if (!logged.HasErrorContaining("File too large")) return "no error line";
              return "";
            }),
            "");
  // The child shares the file system, so the parent can check that the failed write left nothing
  // under the final name, not even a first 100 bytes.
  EXPECT_FALSE(fs::exists(file));
  Spit(file, bytes);
  EXPECT_EQ(Slurp(file), bytes);
}

}  // namespace
}  // namespace contrail::testing
