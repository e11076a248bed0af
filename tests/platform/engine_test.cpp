#include "platform/engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/clock.h"
#include "platform/shared_instance.h"
#include "platform/storage/temp_folder.h"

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
  void OnCreate() override { holds = claimed.Claim(*this); }
};

class EngineTest : public ::testing::Test {
 protected:
  const TempFolder temp_{"contrail-engine"};
  const fs::path folder = temp_.path();
};

TEST_F(EngineTest, TheStoreSavesWhenTheProgramEndsNormally) {
  {
    Engine engine(EngineOptions{folder / "device"});
    engine.prefs.SetInt("MaxPlayed", 3);
  }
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

}  // namespace
}  // namespace contrail
