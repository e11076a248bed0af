/*
 * Drives a truck along a two-leg route and checks where it stands, which way it faces and which
 * waypoint it heads for. The fixture lays a 10-unit leg along +X from the origin and then one
 * along +Z, and a test may still change the loop flag or the waypoint list before its first frame.
 * Frames then moves the world on, so each expected position is speed times simulated time,
 * measured along the route.
 */
#include "platform/kits/ground_vehicle.h"

#include <gtest/gtest.h>

#include "platform/core/scene_object.h"
#include "platform/kits/kit_expect.h"
#include "platform/physics/physics.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

// Frames of 1/60 s hold 5 physics steps of 0.02 s in every 6.
class GroundVehicleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    truck = &world().CreateObject("Truck").AddComponent<GroundVehicle>();
    // At 10 units a second each leg takes one second, and a physics step of 0.02 s covers 0.2
    // units.
    truck->speed = 10;
    for (glm::vec3 at : {glm::vec3(10, 0, 0), glm::vec3(10, 0, 10)}) {
      SceneObject& point = world().CreateObject("WP");
      point.transform().localPosition = at;
      truck->waypoints.emplace_back(point);
    }
  }
  glm::vec3 Position() const { return truck->transform().position(); }
  GroundVehicle* truck = nullptr;
};

TEST_F(GroundVehicleTest, DrivesThroughTheWaypointsFacingAheadAndStopsAtTheEnd) {
  truck->loop = false;
  Frames(30);  // 0.5 s
  EXPECT_TRUE(Near(Position(), {5, 0, 0}));
  EXPECT_TRUE(Near(truck->transform().forward(), {1, 0, 0}));
  Frames(60);  // 1.5 s: round the corner, with what was left of the step
  EXPECT_TRUE(Near(Position(), {10, 0, 5}));
  EXPECT_TRUE(Near(truck->transform().forward(), {0, 0, 1}));
  EXPECT_EQ(truck->currentWaypoint(), 1);
  // By now 3.5 s would cover 35 units, but the route is only 20 long.
  Frames(120);
  EXPECT_TRUE(Near(Position(), {10, 0, 10}));
  EXPECT_TRUE(truck->finished());
}

TEST_F(GroundVehicleTest, LoopsBackToTheFirstWaypointAndPassesOverAbsentOnes) {
  SceneObject& gone = world().CreateObject("Gone");
  // The absent entry sits at index 1, between the two real ones. The loop flag keeps its default
  // here, so the test relies on that being on.
  truck->waypoints.insert(truck->waypoints.begin() + 1, Ref<SceneObject>(gone));
  world().Destroy(gone);
  Frames(150);  // 2.5 s: 10 to the first, 10 to the second, 5 back toward the first
  EXPECT_FALSE(truck->finished());
  EXPECT_EQ(truck->currentWaypoint(), 0);
  EXPECT_TRUE(Near(Position(), {10, 0, 5}));
  EXPECT_TRUE(Near(truck->transform().forward(), {0, 0, -1}));
}

// Counts the colliders entering its trigger.
class EnemyReached : public Component {
 public:
  int entered = 0;
  void OnTriggerEnter(Collider&) override { ++entered; }
};

TEST_F(GroundVehicleTest, DrivesAKinematicBodySoTriggersOnItsRouteSeeIt) {
  // The fixture adds no body, so the one found here came with the vehicle.
  RigidBody* body = truck->object().GetComponent<RigidBody>();
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->isKinematic);
  EXPECT_FALSE(body->useGravity);
  truck->object().AddComponent<BoxCollider>().size = {2, 2, 4};

  SceneObject& gate = world().CreateObject("FailTrigger");
  gate.transform().localPosition = {6, 0, 0};
  gate.AddComponent<BoxCollider>().isTrigger = true;
  auto& reached = gate.AddComponent<EnemyReached>();
  truck->loop = false;
  Frames(120);
  EXPECT_EQ(reached.entered, 1);

  // One it already has is the one it drives.
  SceneObject& van = world().CreateObject("Van");
  RigidBody& own = van.AddComponent<RigidBody>();
  own.isKinematic = true;
  van.AddComponent<GroundVehicle>();
  // A second body would make this list longer.
  EXPECT_EQ(van.GetComponents<RigidBody>(), std::vector<RigidBody*>{&own});
}

}  // namespace
}  // namespace contrail::testing
