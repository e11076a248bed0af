/*
 * Steps a FlightKeeper by hand beside a scene with nothing but two end panels, both hidden at
 * first, and decodes the replay it writes. A test switches a panel between frames, and the result
 * in the file's name follows the panel that came up. Pruning is tested apart from that, on
 * one-letter files, since the names alone carry time and result.
 */
#include "app/flight_keeper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/replay_file.h"
#include "support/engine_test.h"
#include "support/files.h"

namespace contrail::app {
namespace {

namespace fs = std::filesystem;

class FlightKeeperTest : public testing::EngineTest {
 protected:
  void RegisterScenes(SceneRegistry& scenes) override {
    scenes.Register("Level", 0, [](World& w) {
      w.CreateObject("gameoverMenu").SetActive(false);
      w.CreateObject("levelCompleteMenu").SetActive(false);
    });
  }

  // The keeper brackets each frame: BeforeFrame comes ahead of the world's step, AfterFrame once
  // the step and its input are closed.
  void Frames(FlightKeeper& keeper, int count) {
    for (int i = 0; i < count; ++i) {
      keeper.BeforeFrame(kFrame);
      world().Frame(kFrame);
      engine->input.EndFrame();
      keeper.AfterFrame();
    }
  }

  void Show(const char* panel, bool shown) { world().FindAllNamed(panel).front()->SetActive(shown); }

  const fs::path replays = folder / "replays";
};

TEST_F(FlightKeeperTest, KeepsTheFlightEachTimeAnEndPanelComesUp) {
  FlightKeeper keeper(*engine, replays, {"range_enemies=2"});
  world().BootScene("Level");
  Frames(keeper, 90);
  EXPECT_TRUE(keeper.lastFlight().empty());

  Show("gameoverMenu", true);
  Frames(keeper, 30);  // one flight, however long the panel stays up
  ASSERT_EQ(testing::Entries(replays).size(), 1u);
  const fs::path failed = keeper.lastFlight();
  EXPECT_TRUE(failed.filename().string().ends_with("-failed.replay")) << failed;
  const ReplayReadResult read = DecodeReplay(testing::Slurp(failed));
  ASSERT_TRUE(read.replay) << read.error;
  // 90 frames before the panel and the first one with it up; the 29 after that are not in the
  // file.
  EXPECT_EQ(read.replay->frames, 91);
  EXPECT_EQ(read.replay->header.result, "failed");
  EXPECT_EQ(read.replay->header.settings, std::vector<std::string>{"range_enemies=2"});

  Show("gameoverMenu", false);
  Show("levelCompleteMenu", true);
  Frames(keeper, 1);
  EXPECT_EQ(testing::Entries(replays).size(), 2u);
  EXPECT_TRUE(keeper.lastFlight().filename().string().ends_with("-completed.replay"))
      << keeper.lastFlight();
}

TEST(PruneFlights, KeepsTheNewestAndEveryWin) {
  const TempFolder temp("contrail-flights");
  const auto name = [](int minute, const char* result) {
    return "20270101-12" + std::string(minute < 10 ? "0" : "") + std::to_string(minute) +
           "00-level-1-" + result + ".replay";
  };
  for (int minute = 0; minute < 8; ++minute)
    testing::Spit(temp.path() / name(minute, minute % 3 == 0 ? "completed" : "failed"), "x");
  testing::Spit(temp.path() / "notes.txt", "kept");
  PruneFlights(temp.path(), 4);
  // The newest four are minutes 4 to 7. Minutes 0 and 3 are older but completed, so just 1 and 2
  // go. Wins count towards the four: if failed flights alone did, minute 2 would stay as well.
  EXPECT_EQ(testing::Entries(temp.path()),
            (std::vector<std::string>{name(0, "completed"), name(3, "completed"), name(4, "failed"),
                                      name(5, "failed"), name(6, "completed"), name(7, "failed"),
                                      "notes.txt"}));
}

}  // namespace
}  // namespace contrail::app
