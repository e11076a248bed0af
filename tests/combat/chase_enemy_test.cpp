#include "combat/chase_enemy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "menu/menu_scene_fixture.h"
#include "platform/core/clock.h"
#include "platform/core/scene_object.h"
#include "platform/kits/aircraft.h"
#include "platform/kits/damage.h"
#include "platform/kits/weapon.h"
#include "platform/math/noise.h"
#include "platform/math/random.h"
#include "platform/physics/physics.h"
#include "platform/ui/widgets.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

using ::testing::ElementsAre;

constexpr double kStep = Clock::kPhysicsStep;  // one physics step per frame
constexpr float kQuarterTurn = 0.785398163f;   // the default 45° limits, in radians

// A held plane (kinematic, so its read-outs stay put) with the chase assist
// and the HUD it expects; enemies are added by each test.
class ChaseEnemyTest : public EngineTest {
 protected:
  void RegisterScenes(SceneRegistry& scenes) override {
    scenes.Register("Range", 0, [this](World& w) { Build(w); });
    // A plane carrying the assist and nothing it needs.
    scenes.Register("Bare", 1, [this](World& w) {
      chase = w.CreateObject("Plane").AddComponent<chaseEnemy>();
    });
  }
  void SetUp() override {
    EngineTest::SetUp();
    world().BootScene("Range");
  }

  void Build(World& w) {
    SceneObject& health = w.CreateObject("PlayerHealthBar");
    health.SetTag("PlayerHealthBar");
    health.AddComponent<Image>();
    playerFill = w.CreateObject("Fill", &health).AddComponent<Image>();
    SceneObject& targetHealth = w.CreateObject("ChaseTargetHealth");
    targetHealth.SetTag("ChaseTargetHealth");
    targetBar = targetHealth.AddComponent<Image>();
    button = w.CreateObject("ChaseButton");
    button->SetTag("ChaseGameButton");
    button->AddComponent<WorldMarker>();
    pullUp = w.CreateObject("PullUpStamp");
    AddTestSoundManager(w);

    plane = w.CreateObject("Plane");
    plane->SetTag("Player");
    plane->transform().localPosition = {0, 100, 0};
    RigidBody& body = plane->AddComponent<RigidBody>();
    body.isKinematic = true;
    body.useGravity = false;
    plane->AddComponent<AircraftController>();
    DamageManager& damage = plane->AddComponent<DamageManager>();
    damage.hitPoints = 100;
    damage.ApplyDamage(27);
    WeaponController& weapon = plane->AddComponent<WeaponController>();
    weapon.roundsPerSecond = 1000;  // never cooling down, so every launch shows
    chase = plane->AddComponent<chaseEnemy>();
    gun = w.CreateObject("Gun", &*plane);
    gun->transform().localPosition = {0, 0, 3};
    weapon.muzzle = gun;
    dummyGun = w.CreateObject("DummyGun", &*plane);
    dummyGun->transform().localPosition = {20, 0, 100};
    chase->Gun = gun;
    chase->DummyGun = dummyGun;
    chase->PullUpStamp = pullUp;
    chase->m_LateralWanderDistance = 0;  // aim at the target itself
  }

  SceneObject& AddEnemy(glm::vec3 position, int hitPoints = 40) {
    SceneObject& enemy = world().CreateObject("Enemy" + std::to_string(++enemies));
    enemy.SetTag("Enemy");
    enemy.transform().localPosition = position;
    // Hit down from a full 100, so its bar shows the share left.
    DamageManager& damage = enemy.AddComponent<DamageManager>();
    damage.hitPoints = 100;
    damage.ApplyDamage(100 - hitPoints);
    enemy.AddComponent<SphereCollider>().radius = 5;
    return enemy;
  }

  // A press of a virtual button lasting one frame of 1/60 s, as the runner's tap.
  void Tap(const char* name) {
    engine->input.SetButton(name, true);
    Frames(1);
    engine->input.EndFrame();
    engine->input.SetButton(name, false);
  }
  void Step() {
    world().Frame(kStep);
    engine->input.EndFrame();
  }

  AircraftController& controller() { return *plane->GetComponent<AircraftController>(); }
  glm::vec3 GunForward() { return gun->transform().forward(); }
  glm::vec3 Towards(const SceneObject& to) {
    return glm::normalize(to.transform().position() - gun->transform().position());
  }

  Ref<SceneObject> plane, gun, dummyGun, pullUp, button;
  Ref<chaseEnemy> chase;
  Ref<Image> playerFill, targetBar;
  int enemies = 0;
};

// Inputs of one chase step, as the controller received them (it clamps each
// to -1..1). The plane stands level at (0, 100, 0) looking along +z, with no
// speed, so the read-outs are zero and the speed factor is 1.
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

TEST_F(ChaseEnemyTest, ASearchRunsAtHalfSpeedForOneSecondOfGameTime) {
  SceneObject& near = AddEnemy({0, 100, 600}, 65);
  AddEnemy({0, 100, 900});
  Frames(1);
  EXPECT_FALSE(button->activeSelf());  // hidden while chase mode is off
  Tap("ChaseBool");
  EXPECT_TRUE(chase->chaseBool);
  EXPECT_TRUE(button->activeSelf());
  EXPECT_EQ(chase->m_Target, Ref<SceneObject>(near));
  EXPECT_EQ(chase->chasePlanes.size(), 2u);
  EXPECT_EQ(world().clock.timeScale, 0.5f);

  const double start = world().clock.gameTime;
  int frames = 0;
  while (world().clock.timeScale != 1.0f && frames < 1000) {
    Frames(1);
    ++frames;
  }
  EXPECT_NEAR(world().clock.gameTime - start, 1.0, 1.0 / 120 + 1e-9);
  EXPECT_NEAR(frames, 120, 1);
  EXPECT_FLOAT_EQ(targetBar->fillAmount, 0.65f);
  EXPECT_TRUE(targetBar->object().activeSelf());
  // The chase sign marks the target on the screen.
  EXPECT_EQ(button->GetComponent<WorldMarker>()->target, Ref<SceneObject>(near));
}

// With nothing to chase every physics step searches again, so game time stays
// at half speed while chase mode is on, and nothing steers.
TEST_F(ChaseEnemyTest, ChasingNothingKeepsSearching) {
  Frames(1);
  Tap("ChaseBool");
  Frames(100);  // within the first search's second
  EXPECT_EQ(world().clock.timeScale, 0.5f);
  EXPECT_FALSE(chase->m_Target);
  EXPECT_FALSE(targetBar->object().activeSelf());
  EXPECT_EQ(controller().ThrottleInput(), controller().throttleLever);  // no law's throttle
  EXPECT_EQ(controller().YawInput(), 0);
  Tap("ChaseBool");
  Frames(130);
  EXPECT_EQ(world().clock.timeScale, 1.0f);
}

// On, then off; the second press starts no chase, and nothing is forgotten.
TEST_F(ChaseEnemyTest, TwoPressesInTwoFramesTurnChaseOnThenOff) {
  SceneObject& enemy = AddEnemy({0, 100, 600});
  Frames(1);
  Tap("ChaseBool");
  Tap("ChaseBool");
  EXPECT_FALSE(chase->chaseBool);
  EXPECT_FALSE(button->activeSelf());
  EXPECT_EQ(chase->m_Target, Ref<SceneObject>(enemy));
  EXPECT_EQ(chase->chasePlanes.size(), 1u);
  Frames(3);
  EXPECT_FALSE(targetBar->object().activeSelf());
  Frames(130);
  EXPECT_EQ(world().clock.timeScale, 1.0f);
}

TEST_F(ChaseEnemyTest, LowAltitudeWarningCancelsChase) {
  AddEnemy({0, 100, 600});
  chase->DangerousAltitude = 100;  // the plane's own altitude
  Step();
  EXPECT_FALSE(pullUp->activeSelf());  // not armed
  EXPECT_EQ(logged.Count("log: Pull Up"), 0);

  chase->checkAlt = true;
  chase->chaseBool = true;
  Step();
  EXPECT_FALSE(chase->chaseBool);
  EXPECT_TRUE(pullUp->activeSelf());
  EXPECT_EQ(logged.Count("log: Pull Up"), 1);
  EXPECT_EQ(logged.Count("sound: PullUp"), 1);  // the alarm with the sign
  EXPECT_FALSE(targetBar->object().activeSelf());
  Frames(65);  // and again each second the sign stays
  EXPECT_EQ(logged.Count("sound: PullUp"), 2);

  plane->transform().localPosition = {0, 100.5f, 0};
  Step();
  EXPECT_FALSE(pullUp->activeSelf());
  const long alarms = logged.Count("sound: PullUp");
  Frames(65);
  EXPECT_EQ(logged.Count("sound: PullUp"), alarms);
}

TEST_F(ChaseEnemyTest, RestartReloadsTheActiveScene) {
  Step();
  const Ref<chaseEnemy> before = chase;
  chase->restart();
  Step();
  EXPECT_FALSE(before);  // the old plane went with its scene
  EXPECT_TRUE(chase);
  EXPECT_EQ(logged.Count("scene: Range 0"), 2);
}

// Each missing piece is named once; the assist goes on with what it has.
TEST_F(ChaseEnemyTest, AMissingSceneReferenceIsToldOnceAndBreaksNothing) {
  world().BootScene("Bare");
  logged.clear();
  AddEnemy({0, 0, 300});
  engine->input.SetButton("FireBool", true);
  Frames(2);
  Tap("ChaseBool");
  Frames(10);
  chase->checkAlt = true;
  chase->ShootMethod();
  Frames(10);
  for (const char* missing : {"aircraft controller", "damage manager", "weapon controller",
                              "image tagged PlayerHealthBar", "image tagged ChaseTargetHealth",
                              "Gun", "DummyGun", "PullUpStamp"})
    EXPECT_EQ(logged.Count(std::string("error: Plane: the chase assist has no ") + missing), 1)
        << missing;
  EXPECT_EQ(logged.errors().size(), 8u);
  EXPECT_TRUE(chase->chaseBool);
  EXPECT_TRUE(chase->m_Target);
}

}  // namespace
}  // namespace contrail::testing
