// The chase assist's steering and aiming.
#include "combat/chase_enemy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "combat/chase_fixture.h"
#include "platform/kits/aircraft.h"
#include "platform/kits/damage.h"
#include "platform/kits/weapon.h"
#include "platform/physics/physics.h"
#include "platform/ui/widgets.h"

namespace contrail::testing {
namespace {

using ::testing::ElementsAre;

TEST_F(ChaseEnemyTest, SteersByTheChaseLaw) {
  struct Case {
    const char* name;
    glm::vec3 target;
    float roll, pitch, yaw, throttle;
  } cases[] = {
      {"ahead, far", {0, 100, 1000}, 0, 0, 0, 0.5f},
      {"ahead at 500", {0, 100, 500}, 0, 0, 0, 0.1f},
      {"ahead at 501", {0, 100, 501}, 0, 0, 0, 0.5f},
      // yaw atan2(300, 400); roll -(0 - yaw) × 0.2
      {"right, at 500", {300, 100, 400}, 0.2f * 0.6435011f, 0, 0.6435011f, 0.1f},
      // yaw atan2(-1000, 100) = -1.47; roll limited to -45°; the controller clamps yaw to -1
      {"hard left", {-1000, 100, 100}, -0.2f * kQuarterTurn, 0, -1, 0.5f},
      // -atan2(1000, 500) = -1.107, limited to -45°; pitch input × 0.5
      {"steep climb", {0, 1100, 500}, 0, -0.5f * kQuarterTurn, 0, 0.5f},
      // -atan2(-300, 500) = 0.5404
      {"shallow dive", {0, -200, 500}, 0, 0.5f * 0.5404195f, 0, 0.5f},
      // yaw atan2(1, -400) = 3.139: roll +45°, yaw clamped; pitch -atan2(1, -400) limited
      {"behind", {1, 101, -400}, 0.2f * kQuarterTurn, -0.5f * kQuarterTurn, 1, 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    world().BootScene("Range");
    chase->chaseBool = true;
    chase->m_Target = AddEnemy(c.target);
    Step();  // above the take-off height: latches, steers from the next step
    Step();
    EXPECT_NEAR(controller().RollInput(), c.roll, 1e-5f);
    EXPECT_NEAR(controller().PitchInput(), c.pitch, 1e-5f);
    EXPECT_NEAR(controller().YawInput(), c.yaw, 1e-5f);
    EXPECT_FLOAT_EQ(controller().ThrottleInput(), c.throttle);
    EXPECT_FLOAT_EQ(targetBar->fillAmount, 0.4f);
    EXPECT_TRUE(targetBar->object().activeSelf());
  }
}

// A banked plane levels its wings toward the wanted roll: right wing down
// (positive roll angle) with the target dead ahead gives a negative input.
TEST_F(ChaseEnemyTest, RollInputWorksAgainstTheCurrentBank) {
  plane->transform().SetLocalEulerAngles({0, 0, -20});
  chase->chaseBool = true;
  chase->m_Target = AddEnemy(plane->transform().TransformPoint({0, 0, 800}));
  Step();
  Step();
  const float bank = controller().RollAngle();
  EXPECT_NEAR(std::abs(bank), glm::radians(20.0f), 1e-4f);
  EXPECT_NEAR(controller().RollInput(), -bank * 0.2f, 1e-5f);
  EXPECT_NEAR(controller().YawInput(), 0, 1e-5f);
}

TEST_F(ChaseEnemyTest, ScalesTheInputsWithForwardSpeed) {
  RigidBody& body = *plane->GetComponent<RigidBody>();
  body.isKinematic = false;
  body.SetVelocity({0, 0, 50});
  chase->m_SpeedEffect = 0.01f;
  chase->chaseBool = true;
  chase->m_Target = AddEnemy({3000, 100, 4000});
  Step();
  const float speed = controller().ForwardSpeed();
  ASSERT_GT(speed, 40.0f);
  const glm::vec3 local = plane->transform().InverseTransformPoint({3000, 100, 4000});
  const float yaw = std::atan2(local.x, local.z);  // about 0.64, the plane has hardly turned
  const float factor = 1 + speed * 0.01f;
  const float bank = controller().RollAngle();
  Step();
  EXPECT_NEAR(controller().YawInput(), std::min(1.0f, yaw * factor), 1e-4f);
  EXPECT_NEAR(controller().RollInput(), -(bank - yaw) * 0.2f * factor, 1e-4f);
}

// Below the take-off height only the pitch input acts; the step that first
// finds the plane above it still steers nothing, the next one does, for good.
TEST_F(ChaseEnemyTest, RollAndYawWaitForTheTakeOff) {
  plane->transform().localPosition = {0, 10, 0};
  chase->chaseBool = true;
  chase->m_Target = AddEnemy({300, 110, 400});
  Step();
  Step();
  EXPECT_EQ(controller().RollInput(), 0);
  EXPECT_EQ(controller().YawInput(), 0);
  EXPECT_NEAR(controller().PitchInput(), -0.5f * std::atan2(100.0f, 400.0f), 1e-5f);

  plane->transform().localPosition = {0, 30, 0};
  Step();
  EXPECT_EQ(controller().YawInput(), 0);
  Step();
  const float yaw = std::atan2(300.0f, 400.0f);
  EXPECT_NEAR(controller().YawInput(), yaw, 1e-5f);

  plane->transform().localPosition = {0, 10, 0};
  Step();
  EXPECT_NEAR(controller().YawInput(), yaw, 1e-5f);
}

// With a known seed the wander term is Perlin noise at (game time × 0.11,
// the value drawn on creation), moving the aim point along the plane's right.
TEST_F(ChaseEnemyTest, WandersSidewaysByPerlinNoise) {
  random::Seed(7);
  const float drawn = random::Range(0.0f, 100.0f);
  random::Seed(7);
  Restart();
  world().BootScene("Range");
  chase->m_LateralWanderDistance = 50;
  chase->chaseBool = true;
  chase->m_Target = AddEnemy({0, 100, 400});
  for (int i = 0; i < 100; ++i) Step();  // far enough from the noise's lattice points
  const float time = static_cast<float>(world().clock.gameTime);
  const float w = 2 * noise::Perlin(time * 0.11f, drawn) - 1;
  EXPECT_NE(w, 0.0f);
  EXPECT_NEAR(controller().YawInput(), std::atan2(w * 50, 400.0f), 1e-5f);
}

TEST_F(ChaseEnemyTest, NearestEnemyDropsAbsentEntriesAndEarlierWinsTies) {
  SceneObject& a = AddEnemy({0, 100, 50});
  const Ref<SceneObject> gone = AddEnemy({0, 100, 10});
  SceneObject& b = AddEnemy({0, 100, -50});  // as near as a
  SceneObject& far = AddEnemy({0, 100, 80});
  world().Destroy(*gone);
  Step();
  std::vector<Ref<SceneObject>> list{nullptr, b, gone, a, far};
  EXPECT_EQ(chase->GetClosestEnemy(list, *plane), Ref<SceneObject>(b));
  EXPECT_THAT(list, ElementsAre(Ref<SceneObject>(b), Ref<SceneObject>(a), Ref<SceneObject>(far)));
  std::vector<Ref<SceneObject>> empty{nullptr};
  EXPECT_FALSE(chase->GetClosestEnemy(empty, *plane));
  EXPECT_TRUE(empty.empty());
}

// Enemies come and go through the cone; the aim target is the nearest one in
// it, an earlier one winning a tie, and a destroyed one is replaced.
TEST_F(ChaseEnemyTest, AimsAtTheNearestEnemyInTheCone) {
  SceneObject& first = AddEnemy({30, 100, 40});
  SceneObject& second = AddEnemy({-30, 100, 40});  // as near
  SceneObject& farther = AddEnemy({0, 100, 90});
  SceneObject& friendly = AddEnemy({0, 100, 5});
  friendly.SetTag("Untagged");
  Step();
  for (SceneObject* entering : {&farther, &first, &second, &friendly, &first})
    chase->OnTriggerEnter(*entering->GetComponent<Collider>());
  EXPECT_EQ(chase->EnemyPlanes.size(), 3u);
  EXPECT_EQ(chase->coneTarget(), Ref<SceneObject>(first));
  EXPECT_TRUE(targetBar->object().activeSelf());  // shown until the next physics step

  engine->input.SetButton("FireBool", true);
  Step();
  EXPECT_NEAR(glm::distance(GunForward(), Towards(first)), 0, 1e-4f);

  chase->OnTriggerExit(*first.GetComponent<Collider>());
  EXPECT_EQ(chase->coneTarget(), Ref<SceneObject>(second));
  world().Destroy(second);
  Step();  // the destroy happens at the end of this frame
  Step();
  EXPECT_EQ(chase->coneTarget(), Ref<SceneObject>(farther));
  EXPECT_EQ(chase->EnemyPlanes.size(), 1u);
  EXPECT_NEAR(glm::distance(GunForward(), Towards(farther)), 0, 1e-4f);
}

TEST_F(ChaseEnemyTest, FireWithNoTargetFacesDummyGunAndFiresEveryFrame) {
  Step();
  WeaponController& weapon = *plane->GetComponent<WeaponController>();
  engine->input.SetButton("FireBool", true);
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_TRUE(chase->DoFire);
  EXPECT_EQ(weapon.roundsFired(), 5);
  EXPECT_NEAR(glm::distance(GunForward(), Towards(*dummyGun)), 0, 1e-4f);
  engine->input.SetButton("FireBool", false);
  Step();
  EXPECT_FALSE(chase->DoFire);
  EXPECT_EQ(weapon.roundsFired(), 5);
  EXPECT_FLOAT_EQ(playerFill->fillAmount, 0.73f);
}

}  // namespace
}  // namespace contrail::testing
