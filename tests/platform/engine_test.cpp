/*
 * Runs whole engines over a temporary data folder and checks what a run leaves behind, how
 * components share one instance, that engines exclude each other, and how leftovers of broken
 * saves are cleared. Each test gets a fresh fixture and so a fresh folder. Engines are locals, so
 * the end of a scope is what ends a run.
 */
#include "platform/engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/shared_instance.h"
#include "platform/storage/temp_folder.h"
#include "support/files.h"
#include "support/log_capture.h"

namespace contrail {
namespace {

namespace fs = std::filesystem;

class Tracked : public Component {
 public:
  static inline SharedInstance<Tracked> lazy;
};

class Claimer : public Component {
 public:
  static inline SharedInstance<Claimer> claimed;
  bool holds = false;
  // Keeps the result of the claim, so a test can tell the first claimer from a later one that was
  // refused.
  void OnCreate() override { holds = claimed.Claim(*this); }
};

class EngineTest : public ::testing::Test {
 protected:
  // Must stay declared before folder, which is initialised from it.
  const TempFolder temp_{"contrail-engine"};
  const fs::path folder = temp_.path();
};

TEST_F(EngineTest, TheStoreSavesWhenTheProgramEndsNormally) {
  {
    Engine engine(EngineOptions{folder / "device"});
    engine.prefs.SetInt("MaxPlayed", 3);
  }
  // Can start only because the inner scope has ended the first engine; two at once would throw.
  // The value 3 must therefore come from the folder.
  Engine again(EngineOptions{folder / "device"});
  EXPECT_EQ(again.prefs.GetInt("MaxPlayed"), 3);
}

TEST_F(EngineTest, SharedInstancesAreFoundLazilyOrClaimedOnCreation) {
  Engine engine(EngineOptions{folder});
  World& world = engine.world;
  EXPECT_EQ(Tracked::lazy.Get(), nullptr);
  SceneObject& first = world.CreateObject("First");
  Tracked& a = first.AddComponent<Tracked>();
  Tracked& b = world.CreateObject("Second").AddComponent<Tracked>();
  EXPECT_EQ(Tracked::lazy.Get(), &a);
  world.Destroy(first);
  // The destroyed object is checked only after a frame has run. With the first holder gone, the
  // next Get searches again and finds b.
  world.Frame(Clock::kPhysicsStep);
  EXPECT_EQ(Tracked::lazy.held(), nullptr);  // the held one went with its object
  EXPECT_EQ(Tracked::lazy.Get(), &b);

  Claimer& c1 = world.CreateObject("C1").AddComponent<Claimer>();
  Claimer& c2 = world.CreateObject("C2").AddComponent<Claimer>();
  EXPECT_TRUE(c1.holds);
  EXPECT_FALSE(c2.holds);
  EXPECT_EQ(Claimer::claimed.held(), &c1);
}

TEST_F(EngineTest, OnlyOneEngineRunsAtATime) {
  Engine engine(EngineOptions{folder});
  EXPECT_EQ(&Engine::Current(), &engine);
  EXPECT_THROW(Engine(EngineOptions{folder}), std::logic_error);
}

// A start removes what interrupted saves left, but only with the folder to
// itself: another program's temporary may be a save about to be renamed.
TEST_F(EngineTest, AStartRemovesTemporariesOfInterruptedSavesOnlyWithTheFolderToItself) {
  testing::Spit(folder / "prefs.json", R"({"ints": {"a": 1}})");
  for (const char* name : {".prefs.json.tmp-a1B2c3", ".prefs.json.tmp-ZZZZZZ"})
    testing::Spit(folder / name, "{");
  // Not ours or not of that form: left alone.
  for (const char* name :
       {".saves.json.tmp-a1B2c3", ".prefs.json.tmp-short", "prefs.json.tmp-a1B2c3"})
    testing::Spit(folder / name, "x");
  // The six letters after the last dash fit the temporary's pattern, so this entry stays because
  // it is a directory, not because of its name.
  fs::create_directory(folder / ".prefs.json.tmp-folder");
  testing::LogCapture logged;
  {
    const DataFolderLock other(folder);
    // Listed after the lock is taken, so that whatever the lock itself adds to the folder is not
    // counted as a change by the refused engine.
    const std::vector<std::string> before = testing::Entries(folder);
    EXPECT_THROW(Engine(EngineOptions{folder}), DataFolderBusy);
    EXPECT_EQ(testing::Entries(folder), before);
    EXPECT_FALSE(Engine::HasCurrent());
  }
  Engine engine(EngineOptions{folder});
  EXPECT_EQ(engine.prefs.GetInt("a"), 1);
  EXPECT_EQ(testing::Entries(folder),
            (std::vector<std::string>{".prefs.json.tmp-folder", ".prefs.json.tmp-short",
                                      ".saves.json.tmp-a1B2c3", "contrail.lock", "prefs.json",
                                      "prefs.json.tmp-a1B2c3"}));
  // Two log entries for two removed files; the entries left alone raise no error.
  EXPECT_EQ(logged.Texts("log").size(), 2u);
  EXPECT_TRUE(logged.errors().empty());
}

}  // namespace
}  // namespace contrail
