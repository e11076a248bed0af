#include "platform/kits/weapon.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/scene_object.h"
#include "platform/kits/damage.h"
#include "platform/physics/physics.h"
#include "platform/services/audio.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

class WeaponTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The shooter's own nose sits in front of the muzzle: rounds must pass it.
    SceneObject& plane = world().CreateObject("Shooter");
    RigidBody& body = plane.AddComponent<RigidBody>();
    body.isKinematic = true;
    body.useGravity = false;
    SceneObject& nose = world().CreateObject("Nose", &plane);
    nose.transform().localPosition = {0, 0, 3};
    nose.AddComponent<SphereCollider>().radius = 1;
    gun = &plane.AddComponent<WeaponController>();
    gun->roundSpeed = 800;  // 16 units a physics step
  }

  // A target whose damage manager is on the parent of the collider a round meets.
  DamageManager& Truck(float z) {
    SceneObject& truck = world().CreateObject("Truck");
    truck.transform().localPosition = {0, 0, z};
    DamageManager& manager = truck.AddComponent<DamageManager>();
    manager.hitPoints = 100;
    world().CreateObject("Hull", &truck).AddComponent<BoxCollider>().size = glm::vec3(4);
    return manager;
  }

  WeaponController* gun = nullptr;
};

TEST_F(WeaponTest, ARoundHitsTheColliderAheadAndDamagesItsParentsManager) {
  DamageManager& truck = Truck(40);
  gun->damagePerRound = 7;
  ASSERT_TRUE(gun->LaunchWeapon());
  EXPECT_EQ(gun->roundsInFlight(), 1);
  Frames(30);  // 25 physics steps, far more than the 3 the round needs
  EXPECT_EQ(truck.hitPoints, 93);
  EXPECT_EQ(gun->roundsInFlight(), 0);
}

// Tracers: a front end reads where every round is, step by step.
TEST_F(WeaponTest, RoundsInFlightCanBeReadForTracers) {
  gun->roundSpeed = 1000;  // 20 units a physics step
  ASSERT_TRUE(gun->LaunchWeapon());
  ASSERT_EQ(gun->rounds().size(), 1u);
  EXPECT_EQ(gun->rounds()[0].position, glm::vec3(0));
  EXPECT_EQ(gun->rounds()[0].direction, glm::vec3(0, 0, 1));
  world().Frame(0.02);
  world().Frame(0.02);
  ASSERT_EQ(gun->rounds().size(), 1u);
  EXPECT_NEAR(gun->rounds()[0].position.z, 40.0f, 1e-3f);
}

TEST_F(WeaponTest, RoundsVanishAtTheirRange) {
  DamageManager& truck = Truck(120);
  gun->range = 100;
  ASSERT_TRUE(gun->LaunchWeapon());
  Frames(60);
  EXPECT_EQ(gun->roundsInFlight(), 0);
  EXPECT_EQ(truck.hitPoints, 100);
}

TEST_F(WeaponTest, RateOfFireCountsGameTimeAndAmmunitionRunsOut) {
  gun->roundsPerSecond = 10;
  gun->range = 1;                             // keep the sky clear
  for (int frame = 0; frame < 60; ++frame) {  // one second, trying every frame
    Frames(1);
    gun->LaunchWeapon();
  }
  EXPECT_EQ(gun->roundsFired(), 10);

  // Game time stands still while paused, and so does the gun's cooling.
  world().clock.timeScale = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    EXPECT_FALSE(gun->LaunchWeapon());
  }
  world().clock.timeScale = 1;

  gun->ammunition = 2;
  int fired = 0;
  for (int frame = 0; frame < 120; ++frame) {
    Frames(1);
    fired += gun->LaunchWeapon() ? 1 : 0;
  }
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(gun->ammunition, 0);
}

}  // namespace
}  // namespace contrail::testing

namespace contrail::testing {
namespace {

// Held for a second at ten rounds a second, a gun whose burst is 0.3 s long
// plays it as firing starts and every 0.3 s after: four times; firing again
// after a pause starts a burst at once.
TEST_F(WeaponTest, ItsBurstSoundsAsFiringStartsAndEachTimeItRunsOut) {
  AudioClip burst;
  burst.name = "Burst";
  burst.samples.resize(static_cast<std::size_t>(0.3 * burst.sampleRate));
  AudioSource& sound = gun->object().AddComponent<AudioSource>();
  sound.clip = std::make_shared<const AudioClip>(std::move(burst));
  gun->fireSound = sound;
  gun->roundsPerSecond = 10;
  gun->range = 1;
  const auto fireFor = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      Frames(1);
      gun->LaunchWeapon();
    }
  };
  fireFor(60);
  EXPECT_EQ(logged.Count("sound: Burst"), 4);
  Frames(60);
  fireFor(1);
  EXPECT_EQ(logged.Count("sound: Burst"), 5);
}

}  // namespace
}  // namespace contrail::testing
