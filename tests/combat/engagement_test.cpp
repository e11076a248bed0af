// The player's plane as the game builds it (flight model, chase assist,
// aiming cone, leading gun, damage) in real physics: closing in, hitting,
// crashing, landing, and what the engine is told.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "combat/chase_enemy.h"
#include "content/flight_range_parts.h"
#include "platform/core/scene_object.h"
#include "platform/kits/aircraft.h"
#include "platform/kits/damage.h"
#include "platform/kits/weapon.h"
#include "platform/physics/physics.h"
#include "support/flight_test.h"

namespace contrail::testing {
namespace {

class EngagementTest : public FlightTest {
 protected:
  chaseEnemy& Chase() { return *plane->GetComponent<chaseEnemy>(); }
  AircraftController& Controller() { return *plane->GetComponent<AircraftController>(); }
  void TapChase() {
    engine->input.SetButton("ChaseBool", true);
    Frame();
    engine->input.SetButton("ChaseBool", false);
  }
};

// The assist's chase, unchanged, against targets placed around the plane:
// it turns onto each, brings it into the cone and holds it there.
TEST_F(EngagementTest, TheChaseBringsATargetIntoTheConeAndHoldsIt) {
  struct Case {
    const char* what;
    glm::vec3 offset;
    float heading, speed;
  };
  const Case cases[] = {
      {"behind on the right, crossing", {1000, 0, -1100}, 90, 25},
      {"ahead on the left, running away", {-600, 150, 1380}, 0, 25},
      {"straight behind", {0, -100, -1500}, 270, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const glm::vec3 at = plane->transform().position() + c.offset;
    Ref<SceneObject> target = content::AddTargetDrone(world(), "Target", at, c.heading, c.speed);
    target->GetComponent<DamageManager>()->hitPoints = 1 << 30;  // stays to be held
    TapChase();
    const auto inCone = [&] {
      return std::ranges::find(Chase().EnemyPlanes, target) != Chase().EnemyPlanes.end();
    };
    ASSERT_TRUE(FlyUntil(40, inCone)) << "never in the cone";
    int steps = 0, held = 0;
    FlyUntil(10, [&] {
      ++steps;
      held += inCone() ? 1 : 0;
      return false;
    });
    EXPECT_GT(held, steps * 8 / 10) << "held " << held << " of " << steps << " frames";
    EXPECT_GT(Controller().Altitude(), 50.0f);
    TapChase();  // off again for the next case
    world().Destroy(*target);
    Frame();
  }
}

// The gun leads: aimed by the assist at a drone crossing the nose, its
// rounds meet it; the same gun without lead misses.
TEST_F(EngagementTest, TheLeadingGunHitsACrossingDrone) {
  struct Case {
    float distance, speed;
  };
  const Case cases[] = {{500, 60}, {200, 60}, {900, 25}};
  for (const bool lead : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message()
                   << c.distance << " m, " << c.speed << " m/s, lead " << lead);
      plane->GetComponent<WeaponController>()->lead = lead;
      const glm::vec3 nose = plane->transform().position();
      // Ahead and a little to the left, flying right across the line of fire.
      Ref<SceneObject> drone = content::AddTargetDrone(
          world(), "Drone", nose + glm::vec3(-0.08f * c.distance, 0, c.distance), 90, c.speed);
      const Ref<DamageManager> health = drone->GetComponent<DamageManager>();
      health->hitPoints = 1 << 30;
      engine->input.SetButton("FireBool", true);
      FlyUntil(1.5, [] { return false; });
      engine->input.SetButton("FireBool", false);
      const bool hit = health->hitPoints < (1 << 30);
      EXPECT_EQ(hit, lead);
      world().Destroy(*drone);
      FlyUntil(1, [] { return false; });
    }
  }
}

TEST_F(EngagementTest, ADiveIntoTheGroundDestroysThePlaneThroughItsDeathHandling) {
  int deaths = 0;
  DamageManager::AddDeathHook(world(), [&](DamageManager& dying) {
    if (&dying.object() == plane.TryGet()) ++deaths;
  });
  plane->transform().SetLocalEulerAngles({60, 0, 0});  // nose well down
  plane->GetComponent<RigidBody>()->SetVelocity(plane->transform().forward() * 150.0f);
  EXPECT_TRUE(FlyUntil(10, [&] { return !plane; }));
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(logged.Count("log: PlayerPlane destroyed"), 1);
}

TEST_F(EngagementTest, AGentleLandingLeavesThePlaneWhole) {
  // Just above the runway, throttle closed, settling at a glide.
  plane->transform().localPosition = {0, 2.5f, 0};
  plane->GetComponent<RigidBody>()->SetVelocity({0, -2, 60});
  Controller().throttleLever = 0;
  const Ref<DamageManager> health = plane->GetComponent<DamageManager>();
  FlyUntil(5, [] { return false; });
  ASSERT_TRUE(plane);
  EXPECT_EQ(health->hitPoints, 100);
  EXPECT_LT(plane->transform().position().y, 3.0f);  // it is down, rolling
}

// With the stick held, the chase law's throttle is what the engine gets:
// 0.5 far from the target, 0.1 near; chase off, the lever again.
TEST_F(EngagementTest, TheChaseThrottleReachesTheEngineWithTheStickHeld) {
  Controller().throttleLever = 0.8f;
  engine->input.SetStick(0.3f, 0);
  Ref<SceneObject> target = content::AddTargetDrone(
      world(), "Target", plane->transform().position() + glm::vec3(0, 0, 1500), 0, 150);
  target->GetComponent<DamageManager>()->hitPoints = 1 << 30;
  TapChase();
  FlyUntil(3, [] { return false; });
  EXPECT_FLOAT_EQ(Controller().ThrottleInput(), 0.5f);
  EXPECT_NEAR(Controller().Throttle(), 0.5f, 0.01f);

  target->transform().localPosition = plane->transform().TransformPoint({0, 0, 300});
  FlyUntil(0.1, [] { return false; });
  EXPECT_FLOAT_EQ(Controller().ThrottleInput(), 0.1f);

  TapChase();
  FlyUntil(0.1, [] { return false; });
  EXPECT_FLOAT_EQ(Controller().ThrottleInput(), 0.8f);
}

// A plane built into a running world gets its aiming cone shaped as set.
TEST_F(EngagementTest, APlaneSpawnedIntoARunningWorldGetsItsAimingCone) {
  Frame();
  SceneObject& late = content::AddPlayerPlane(world(), {0, 600, 0});
  SceneObject& cone = *late.Find("Cone");
  const MeshCollider* collider = cone.GetComponent<MeshCollider>();
  ASSERT_NE(collider, nullptr);
  EXPECT_TRUE(collider->isTrigger);
  float reach = 0;
  for (const glm::vec3& v : collider->sharedMesh->vertices) reach = std::max(reach, v.z);
  EXPECT_NEAR(reach, 1200.0f, 1.0f);
}

}  // namespace
}  // namespace contrail::testing
