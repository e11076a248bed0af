// Chase mode, its searches, the low-altitude warning and scene mistakes.
#include <gtest/gtest.h>

#include "combat/chase_enemy.h"
#include "combat/chase_fixture.h"
#include "platform/kits/aircraft.h"
#include "platform/ui/widgets.h"

namespace contrail::testing {
namespace {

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
