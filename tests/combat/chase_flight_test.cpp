// The chase assist flying a real plane: physics, the flight model, the aiming
// cone's trigger events and the gun's rounds all take part.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "combat/chase_enemy.h"
#include "platform/kits/damage.h"
#include "support/flight_test.h"

namespace contrail::testing {
namespace {

class ChaseFlightTest : public FlightTest {
 protected:
  // Straight ahead, flying away from the plane at a third of its speed.
  void AddTraffic(World& w) override {
    enemy = content::AddTargetDrone(w, "EnemyPlane", {0, 300, 1500}, 0, 20);
  }

  float Distance() {
    return glm::distance(plane->transform().position(), enemy->transform().position());
  }

  Ref<SceneObject> enemy;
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
