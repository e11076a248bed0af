// A run whose saves failed along the way says so, even when the disk had room
// again by its end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "autoplay/autoplay.h"
#include "platform/engine.h"
#include "support/file_size_limit.h"

namespace contrail {
namespace {
using ::testing::HasSubstr;

TEST(AutoplaySaves, EveryFailedSaveOfTheRunIsCountedNotOnlyThoseAtItsEnd) {
  autoplay::Options options;
  options.firstLevel = options.lastLevel = 4;  // locked on a fresh device: a short run
  int frames = 0;
  options.runFrame = [&](Engine& engine, double dt) {
    engine.world.Frame(dt);
    if (++frames > 3) return;
    // A full disk for a moment, as a player's store saves.
    const testing::FileSizeLimit full(8);
    engine.prefs.SetInt("probe", frames);
    EXPECT_FALSE(engine.prefs.Save());
  };
  std::ostringstream out;
  const autoplay::Report report = autoplay::Run(options, out);
  EXPECT_GT(frames, 3);
  EXPECT_THAT(out.str(), HasSubstr("3 saves failed")) << out.str();
  EXPECT_TRUE(report.startFailed);
}

}  // namespace
}  // namespace contrail
