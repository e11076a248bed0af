// Ground ray casts meet the ground colliders as the last step (or their
// enabling) placed them, and a question asked again gets its answer again
// only while no ground came, went or moved.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/clock.h"
#include "platform/engine.h"
#include "platform/physics/physics.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

class GroundRaycastTest : public EngineTest {
 protected:
  // The top of the ground under x, asked the same way every time.
  float GroundAt(float x) {
    auto hit = engine->physics.RaycastGround({x, 100, 0}, {0, -1, 0}, 200);
    return hit ? hit->point.y : std::numeric_limits<float>::quiet_NaN();
  }
  BoxCollider& Slab(float top, bool ground = true) {
    SceneObject& slab = world().CreateObject("Slab");
    slab.transform().localPosition = {0, top - 0.5f, 0};
    BoxCollider& box = slab.AddComponent<BoxCollider>();
    box.size = {20, 1, 20};
    box.isGround = ground;
    return box;
  }
  void Step() { world().Frame(Clock::kPhysicsStep); }
};

TEST_F(GroundRaycastTest, AnAnswerAskedAgainFollowsEveryChangeOfTheGround) {
  BoxCollider& floor = Slab(0);
  Step();
  EXPECT_NEAR(GroundAt(0), 0, 1e-4f);
  EXPECT_NEAR(GroundAt(0), 0, 1e-4f);

  // A new collider's fields count from the next step; one switched off
  // mid-frame is gone at once, and one switched on again is met at once.
  BoxCollider& roof = Slab(30);
  EXPECT_NEAR(GroundAt(0), 0, 1e-4f) << "not ground when it was enabled";
  Step();
  EXPECT_NEAR(GroundAt(0), 30, 1e-4f);
  roof.object().SetActive(false);
  EXPECT_NEAR(GroundAt(0), 0, 1e-4f);
  roof.object().SetActive(true);
  EXPECT_NEAR(GroundAt(0), 30, 1e-4f);

  // Moved, or no longer ground: from the next step, as any change of a field.
  roof.object().transform().localPosition = {0, 19.5f, 0};
  EXPECT_NEAR(GroundAt(0), 30, 1e-4f);
  Step();
  EXPECT_NEAR(GroundAt(0), 20, 1e-4f);
  roof.isGround = false;
  Step();
  EXPECT_NEAR(GroundAt(0), 0, 1e-4f);
  roof.isGround = true;
  Step();
  EXPECT_NEAR(GroundAt(0), 20, 1e-4f);

  // A solid that is not ground, and a body, are never met.
  Slab(50, false);
  SceneObject& plane = world().CreateObject("Plane");
  plane.transform().localPosition = {0, 60, 0};
  plane.AddComponent<RigidBody>().useGravity = false;
  plane.AddComponent<BoxCollider>().isGround = true;
  Step();
  EXPECT_NEAR(GroundAt(0), 20, 1e-4f);

  world().Destroy(roof.object());
  world().Destroy(floor.object());
  Step();
  EXPECT_TRUE(std::isnan(GroundAt(0)));
}

}  // namespace
}  // namespace contrail::testing
