#include "platform/kits/ai_plane.h"

#include <gtest/gtest.h>

#include "platform/core/scene_object.h"
#include "platform/kits/aircraft.h"
#include "platform/kits/weapon.h"
#include "platform/physics/physics.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

class AiPlaneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    player = &world().CreateObject("Player");
    player->SetTag("Player");
    SceneObject& bandit = world().CreateObject("Bandit");
    bandit.transform().localPosition = {0, 200, 0};
    bandit.AddComponent<RigidBody>().useGravity = false;
    controller = &bandit.AddComponent<AircraftController>();
    gun = &bandit.AddComponent<WeaponController>();
    gun->range = 1;  // rounds that hit nothing, gone at once
    pilot = &bandit.AddComponent<AiPlane>();
  }
  void PlayerAt(glm::vec3 offset) {
    player->transform().localPosition = controller->transform().position() + offset;
  }

  SceneObject* player = nullptr;
  AiPlane* pilot = nullptr;
  AircraftController* controller = nullptr;
  WeaponController* gun = nullptr;
};

TEST_F(AiPlaneTest, BanksAndYawsTowardThePlayer) {
  PlayerAt({100, 0, 100});
  Frames(2);
  EXPECT_GT(controller->YawInput(), 0);
  EXPECT_GT(controller->RollInput(), 0);  // right wing down into the turn
}

TEST_F(AiPlaneTest, ClimbsWingsLevelBelowItsMinimumAltitude) {
  controller->transform().localPosition = {0, 10, 0};
  PlayerAt({0, -5, 300});  // even with the player ahead and below
  Frames(2);
  EXPECT_LT(controller->PitchInput(), 0);  // nose up
  EXPECT_NEAR(controller->RollInput(), 0, 1e-3);
}

TEST_F(AiPlaneTest, FiresOnlyAtAPlayerCloseAndStraightAhead) {
  struct Case {
    const char* what;
    glm::vec3 offset;
    bool fires;
  } cases[] = {
      {"ahead", {0, 0, 300}, true},
      {"ahead but far", {0, 0, 1000}, false},
      {"off to the side", {300, 0, 300}, false},
      {"behind", {0, 0, -300}, false},
  };
  pilot->skill = 1;  // looks every 0.2 s, aims within half a degree
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerAt(c.offset);
    Frames(15);  // it has looked again
    const int before = gun->roundsFired();
    Frames(8);  // longer than the gun's cooling
    EXPECT_EQ(gun->roundsFired() > before, c.fires);
  }
}

}  // namespace
}  // namespace contrail::testing
