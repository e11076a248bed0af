// The fuel gauge, the health bar and the fail trigger, in a level.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "level/fail_trigger.h"
#include "level/fuel.h"
#include "level/level_scene_fixture.h"
#include "level/showhealth.h"
#include "platform/core/scene_object.h"
#include "platform/kits/damage.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace contrail::testing {
namespace {

class FuelHealthFailTest : public LevelSceneTest {
 protected:
  Fuel& MakeFuel(float start, float factor) {
    SceneObject& object = world().CreateObject("Fuel");
    Fuel& fuel = object.AddComponent<Fuel>();
    fuel.FuelValue = start;
    fuel.FinalRpm = factor;
    fuel.FuelSprite = world().CreateObject("FuelSprite", &object).AddComponent<Image>();
    return fuel;
  }
  long OutOfFuelLines() const { return logged.Count("log: you ran out of fuel"); }
};

TEST_F(FuelHealthFailTest, WithoutADrainFactorTheGaugeNeverMoves) {
  Boot();
  Fuel& fuel = MakeFuel(0.7f, 0);
  Seconds(30);
  EXPECT_EQ(fuel.FuelValue, 0.7f);
  EXPECT_EQ(fuel.FuelSprite->fillAmount, 0.7f);
  EXPECT_EQ(Fuel::Instance(), &fuel);
}

TEST_F(FuelHealthFailTest, EachPhysicsStepDrainsItsShareOfThirtyMinutes) {
  Boot();
  Fuel& fuel = MakeFuel(1, 1);
  world().Frame(Clock::kPhysicsStep);  // first frame, then one step
  EXPECT_FLOAT_EQ(fuel.FuelValue, 1 - 0.02f / 1800);
  for (int i = 0; i < 9; ++i) world().Frame(Clock::kPhysicsStep);
  EXPECT_NEAR(fuel.FuelValue, 1 - 10 * 0.02 / 1800, 1e-6);
  EXPECT_EQ(fuel.FuelSprite->fillAmount, fuel.FuelValue);
}

// Under a fifth of a tank the warning sounds at once and every 3 s of game
// time until the tank is empty; above it, never.
TEST_F(FuelHealthFailTest, ALowTankWarnsEveryThreeSeconds) {
  Boot();
  MakeFuel(0.5f, 0);
  Seconds(4);
  EXPECT_EQ(logged.Count("sound: LowFuel"), 0);
  Restart();
  Boot();
  Fuel& fuel = MakeFuel(0.19f, 45);  // 0.025 a second: empty after 7.6 s
  Seconds(6.9);
  EXPECT_EQ(logged.Count("sound: LowFuel"), 3);
  Seconds(2);
  EXPECT_LE(fuel.FuelValue, 0);
  EXPECT_EQ(logged.Count("sound: LowFuel"), 3);
}

TEST_F(FuelHealthFailTest, TheStepThatEmptiesTheTankOnlyEmptiesTheGauge) {
  Boot();
  Fuel& fuel = MakeFuel(0.5f * 0.02f / 1800, 1);
  world().Frame(Clock::kPhysicsStep);
  EXPECT_LE(fuel.FuelValue, 0);
  EXPECT_EQ(OutOfFuelLines(), 0);
  world().Frame(Clock::kPhysicsStep);
  EXPECT_EQ(OutOfFuelLines(), 1);
}

// An empty tank fails the level once and says so once, however long it
// stays empty, and a pause and resume behind the fail panel starts nothing.
TEST_F(FuelHealthFailTest, AnEmptyTankFailsTheLevelOnce) {
  Boot();
  MakeFuel(0, 1);
  Seconds(2.5);
  EXPECT_TRUE(fail->activeSelf());
  EXPECT_EQ(world().clock.timeScale, 0);
  Controller().OnButtonClick("Pause");
  Controller().OnButtonClick("Resume");
  Seconds(3);
  EXPECT_EQ(world().clock.timeScale, 0);
  EXPECT_EQ(OutOfFuelLines(), 1);
  EXPECT_EQ(logged.Count("music: LevelFailed"), 1);
}

TEST_F(FuelHealthFailTest, HealthBarShowsTheShareOfFullHitPointsUnclampedAndFacesTheCamera) {
  Boot();
  world().CreateObject("OtherCamera").AddComponent<Camera>();
  SceneObject& camera = world().CreateObject("MainCamera");
  camera.SetTag(std::string(Camera::kMainTag));
  camera.AddComponent<Camera>();
  camera.transform().SetLocalEulerAngles({20, 70, 0});
  SceneObject& tank = world().CreateObject("Tank");
  DamageManager& damage = tank.AddComponent<DamageManager>();
  Showhealth& health = tank.AddComponent<Showhealth>();
  health.Healthbar = world().CreateObject("Healthbar", &tank).AddComponent<Image>();
  // A carrier's 400 hit points fill its bar; the first hit takes them as full.
  damage.hitPoints = 400;
  Frames(1);
  EXPECT_FLOAT_EQ(health.Healthbar->fillAmount, 1);
  damage.ApplyDamage(100);
  Frames(1);
  EXPECT_FLOAT_EQ(health.Healthbar->fillAmount, 0.75f);
  struct Case {
    int hitPoints;
    float fill, drawn;
  };
  for (const Case c : {Case{148, 0.37f, 0.37f}, Case{-80, -0.2f, 0}, Case{600, 1.5f, 1}}) {
    SCOPED_TRACE(c.hitPoints);
    damage.hitPoints = c.hitPoints;
    Frames(1);
    EXPECT_FLOAT_EQ(health.Healthbar->fillAmount, c.fill);
    EXPECT_FLOAT_EQ(health.Healthbar->DrawnFill(), c.drawn);
  }
  EXPECT_NEAR(glm::distance(health.Healthbar->transform().forward(), camera.transform().forward()),
              0, 1e-5);

  // The camera turned takes every bar with it, however their objects are turned.
  SceneObject& truck = world().CreateObject("Truck");
  truck.transform().SetLocalEulerAngles({0, -40, 10});
  Showhealth& other = truck.AddComponent<Showhealth>();
  other.Healthbar = world().CreateObject("Healthbar", &truck).AddComponent<Image>();
  camera.transform().SetLocalEulerAngles({-10, 200, 0});
  Frames(1);
  for (const Showhealth* bar : {&health, &other})
    EXPECT_NEAR(glm::distance(bar->Healthbar->transform().forward(), camera.transform().forward()),
                0, 1e-5);
}

TEST_F(FuelHealthFailTest, OnlyEnemiesReachingTheFailTriggerEndTheLevel) {
  Boot();
  failTrigger& trigger = world().CreateObject("failTrigger").AddComponent<failTrigger>();
  const auto visitor = [&](const char* tag) -> Collider& {
    SceneObject& o = world().CreateObject(tag);
    o.SetTag(tag);
    return o.AddComponent<BoxCollider>();
  };
  trigger.OnTriggerEnter(visitor("Player"));
  trigger.OnTriggerEnter(visitor("enemy"));
  EXPECT_EQ(logged.Count("log: enemy reached"), 0);
  trigger.OnTriggerEnter(visitor("Enemy"));
  trigger.OnTriggerEnter(visitor("Enemy"));
  EXPECT_EQ(logged.Count("log: enemy reached"), 2);
  Seconds(2.1);
  EXPECT_TRUE(fail->activeSelf());
  Seconds(2.1);
  // The second enemy's GameOver finds the level already failing.
  EXPECT_EQ(logged.Count("ad: interstitial 6"), 1);
  EXPECT_EQ(logged.Count("music: LevelFailed"), 1);
}

}  // namespace
}  // namespace contrail::testing
