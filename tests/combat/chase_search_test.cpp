// The chase search's half-speed second and a game frozen meanwhile.
#include <gtest/gtest.h>

#include "combat/chase_enemy.h"
#include "platform/core/scene_object.h"
#include "platform/kits/aircraft.h"
#include "platform/physics/physics.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

// Freezes the game from a timed sequence, as an end panel does.
class Freezer : public Component {
 public:
  Sequence Freeze(double after) {
    co_await WaitSeconds{after};
    world().clock.timeScale = 0;
  }
};

// Searching every step while nothing is left to chase must not undo the end
// panel's frozen time, also when a search's second ends in the same frame.
using ChaseSearchTest = EngineTest;

TEST_F(ChaseSearchTest, LeavesAFrozenGameFrozen) {
  SceneObject& plane = world().CreateObject("Plane");
  RigidBody& body = plane.AddComponent<RigidBody>();
  body.isKinematic = true;
  body.useGravity = false;
  plane.AddComponent<AircraftController>();
  plane.AddComponent<chaseEnemy>();
  Frames(1);
  engine->input.SetButton("ChaseBool", true);  // chase mode on, with no enemy anywhere
  Frames(1);
  engine->input.EndFrame();
  engine->input.SetButton("ChaseBool", false);
  Frames(30);
  ASSERT_EQ(world().clock.timeScale, 0.5f);

  Freezer& freezer = world().CreateObject("Freezer").AddComponent<Freezer>();
  // Due with the search the next frame's physics step starts, and waiting longer.
  freezer.StartSequence(freezer.Freeze(1 + kFrame * 0.5));
  Frames(200);
  EXPECT_EQ(world().clock.timeScale, 0.0f);
}

}  // namespace
}  // namespace contrail::testing
