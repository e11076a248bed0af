/*
 * Puts a computer-flown plane and a player at chosen places, runs a few frames and reads what the
 * pilot decided. Its decisions show in three places: the inputs it passes to the aircraft
 * controller, its mode, and the rounds its gun has fired. The cases cover pursuit, firing,
 * evasion, keeping clear of other planes and of the ground, and how skill scales the pilot's
 * limits.
 */
#include "platform/kits/ai_plane.h"

#include <gtest/gtest.h>

#include "platform/core/scene_object.h"
#include "platform/kits/aircraft.h"
#include "platform/kits/weapon.h"
#include "platform/math/look_rotation.h"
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
    // High enough for the minimum altitude rule to stay out of the other tests; the climb test
    // lowers the plane itself.
    bandit.transform().localPosition = {0, 200, 0};
    bandit.AddComponent<RigidBody>().useGravity = false;
    controller = &bandit.AddComponent<AircraftController>();
    gun = &bandit.AddComponent<WeaponController>();
    gun->range = 1;  // rounds that hit nothing, gone at once
    pilot = &bandit.AddComponent<AiPlane>();
  }
  // The offset runs along the world's axes from where the fixture's plane is at the call, so move
  // that plane first and call again after it has flown on.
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
  // The plane was moved first, so the player stands at height 5, below the plane's 10.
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
      {"ahead but far", {0, 0, 1500}, false},
      {"off to the side", {300, 0, 300}, false},
      {"behind", {0, 0, -300}, false},
  };
  pilot->skill = 1;  // looks every 0.2 s, aims within half a degree
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerAt(c.offset);
    Frames(15);  // it has looked again
    // The count runs on through all cases, so each one compares with its own start.
    const int before = gun->roundsFired();
    Frames(8);  // longer than the gun's cooling
    EXPECT_EQ(gun->roundsFired() > before, c.fires);
  }
}

TEST_F(AiPlaneTest, EvadesAPlayerOnItsTailAsItsSkillAllows) {
  struct Case {
    const char* what;
    float skill;
    glm::vec3 offset, playerFacing;  // where the player is, and where its nose points
    AiPlane::Mode mode;
  };
  const Case cases[] = {
      {"on its tail", 1, {0, 0, -400}, {0, 0, 1}, AiPlane::Mode::Evade},
      {"behind, nose away", 1, {0, 0, -400}, {1, 0, 0}, AiPlane::Mode::Pursue},
      {"behind but far", 1, {0, 0, -2000}, {0, 0, 1}, AiPlane::Mode::Pursue},
      {"head on, best pilot", 1, {0, 0, 400}, {0, 0, -1}, AiPlane::Mode::Evade},
      {"head on, new pilot", 0, {0, 0, 400}, {0, 0, -1}, AiPlane::Mode::Pursue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject& bandit = world().CreateObject("Bandit");
    bandit.transform().localPosition = {0, 500, 0};
    bandit.AddComponent<RigidBody>().useGravity = false;
    bandit.AddComponent<AircraftController>();
    AiPlane& ai = bandit.AddComponent<AiPlane>();
    ai.skill = c.skill;
    PlayerAt(c.offset);
    // PlayerAt measures from the fixture's plane, which starts at height 200, while this bandit is
    // at 500. The added 300 brings the player level with the bandit.
    player->transform().localPosition += glm::vec3(0, 300, 0);
    // Each facing is horizontal and so never parallel to the up vector, which would leave the
    // rotation undefined.
    player->transform().SetRotation(*LookRotation(c.playerFacing, {0, 1, 0}));
    Frames(2);  // its first look
    EXPECT_EQ(ai.mode(), c.mode);
    world().Destroy(bandit);
    // Lets the destroyed bandit go before the next case puts another in the same spot, where two
    // planes could set off avoidance instead of the expected mode.
    Frames(1);
  }
}

TEST_F(AiPlaneTest, TurnsAwayFromAnotherAiPlaneTooClose) {
  SceneObject& wingman = world().CreateObject("Wingman");
  // About 63 units away, to the right and slightly ahead.
  wingman.transform().localPosition = controller->transform().position() + glm::vec3(60, 0, 20);
  wingman.AddComponent<RigidBody>().useGravity = false;
  wingman.AddComponent<AircraftController>();
  wingman.AddComponent<AiPlane>();
  PlayerAt({200, 0, 400});  // the player is off to the same side
  Frames(2);
  EXPECT_EQ(pilot->mode(), AiPlane::Mode::Avoid);
  // Chasing the player would give a positive yaw, so a negative one shows that avoidance took
  // precedence.
  EXPECT_LT(controller->YawInput(), 0);  // away, to the left
}

TEST_F(AiPlaneTest, PullsOutOfADiveBeforeTheGroundAhead) {
  BoxCollider& ground = world().CreateObject("Ground").AddComponent<BoxCollider>();
  ground.size = {40000, 10, 40000};
  // Half the thickness of 10 below zero, which puts the top face at height 0.
  ground.center = {0, -5, 0};
  ground.isGround = true;
  // 600 m up, diving at 45 degrees at 150 units a second, after a player below.
  controller->transform().localPosition = {0, 600, 0};
  controller->transform().SetLocalEulerAngles({45, 0, 0});
  // Set after the rotation because it reads the new forward direction. At 45 degrees the plane
  // sinks about 106 units a second and would reach the ground in under six seconds.
  controller->object().GetComponent<RigidBody>()->SetVelocity(controller->transform().forward() *
                                                              150.0f);
  PlayerAt({0, -500, 600});
  Frames(3);
  EXPECT_LT(controller->PitchInput(), 0);  // nose up, well above its minimum altitude
}

TEST(AiPlaneSkill, SetsTurnRateAimErrorAndReactionTime) {
  // These pilots have no scene object, so the four read-outs must depend on skill alone.
  AiPlane low, high;
  low.skill = 0;
  high.skill = 1;
  EXPECT_LT(low.InputLimit(), high.InputLimit());
  EXPECT_LT(low.BankShare(), high.BankShare());
  EXPECT_GT(low.AimError(), high.AimError());
  EXPECT_GT(low.ReactionTime(), high.ReactionTime());
  AiPlane beyond;
  beyond.skill = 7;  // taken as the highest
  EXPECT_EQ(beyond.AimError(), high.AimError());
}

}  // namespace
}  // namespace contrail::testing
