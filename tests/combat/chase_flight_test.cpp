// The chase assist flying a real plane: physics, the flight model, the aiming
// cone's trigger events and the gun's rounds all take part.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "combat/chase_enemy.h"
#include "content/cone_template.h"
#include "content/flight_range_parts.h"
#include "platform/core/scene_object.h"
#include "platform/kits/damage.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

class ChaseFlightTest : public EngineTest {
 protected:
  void RegisterScenes(SceneRegistry& scenes) override {
    scenes.Register("Flight", 0, [this](World& w) {
      content::AddGround(w);
      content::AddFlightHud(w);
      plane = content::AddPlayerPlane(w, {0, 300, 0});
      // Straight ahead, flying away from the plane at a third of its speed.
      enemy = content::AddTargetDrone(w, "EnemyPlane", {0, 300, 1500}, 0, 20);
    });
  }
  void SetUp() override {
    EngineTest::SetUp();
    content::AddConeTemplate(engine->resources);
    world().BootScene("Flight");
  }

  float Distance() {
    return glm::distance(plane->transform().position(), enemy->transform().position());
  }
  // Runs frames until `done` holds or `seconds` of game time have passed.
  template <class Done>
  bool FlyUntil(double seconds, Done done) {
    const double end = world().clock.gameTime + seconds;
    while (world().clock.gameTime < end) {
      world().Frame(kFrame);
      engine->input.EndFrame();
      if (done()) return true;
    }
    return false;
  }

  Ref<SceneObject> plane, enemy;
};

TEST_F(ChaseFlightTest, ChaseClosesOnASlowEnemyAndTheGunBringsItDown) {
  chaseEnemy& chase = *plane->GetComponent<chaseEnemy>();
  Frames(1);
  engine->input.SetButton("ChaseBool", true);
  Frames(1);
  engine->input.EndFrame();
  engine->input.SetButton("ChaseBool", false);
  ASSERT_TRUE(chase.chaseBool);
  EXPECT_EQ(chase.m_Target, enemy);

  const double start = world().clock.gameTime;
  const bool closed = FlyUntil(120, [&] { return Distance() < 300; });
  ASSERT_TRUE(closed) << "still " << Distance() << " m away, at " << plane->transform().position().y
                      << " m";
  RecordProperty("closing_seconds", std::to_string(world().clock.gameTime - start));
  EXPECT_GT(plane->transform().position().y, 100.0f);

  const Ref<DamageManager> health = enemy->GetComponent<DamageManager>();
  const int before = health->hitPoints;
  engine->input.SetButton("FireBool", true);
  const bool inCone = FlyUntil(
      10, [&] { return std::ranges::find(chase.EnemyPlanes, enemy) != chase.EnemyPlanes.end(); });
  ASSERT_TRUE(inCone);
  EXPECT_TRUE(FlyUntil(5, [&] { return !health || health->hitPoints < before; }));

  EXPECT_TRUE(FlyUntil(60, [&] { return !enemy; }));
  EXPECT_EQ(logged.Count("log: EnemyPlane destroyed"), 1);
}

}  // namespace
}  // namespace contrail::testing
