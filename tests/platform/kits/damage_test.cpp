#include "platform/kits/damage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/kits/kit_expect.h"
#include "platform/physics/physics.h"
#include "support/engine_test.h"

namespace contrail::testing {
namespace {

using ::testing::ElementsAre;

class DamageTest : public EngineTest {
 protected:
  // Hooks belong to the world: each test's engine starts with none.
  void Hook(DamageManager::DeathHook hook) { DamageManager::AddDeathHook(world(), hook); }

  DamageManager& Tank() {
    SceneObject& base = world().CreateObject("Base");
    base.transform().localPosition = {5, 0, 0};
    SceneObject& tank = world().CreateObject("Tank", &base);
    tank.transform().localPosition = {0, 0, 7};
    DamageManager& manager = tank.AddComponent<DamageManager>();
    manager.hitPoints = 10;
    manager.deathEffect = std::make_shared<Template>(Template{"Blast", {}});
    manager.effectLifetime = 0.5f;
    return manager;
  }

  std::vector<std::string> journal;
};

TEST_F(DamageTest, DeathSpawnsTheEffectRemovesTheObjectLogsAndCallsHooksInOrder) {
  DamageManager& tank = Tank();
  Hook([this](DamageManager& dying) {
    // By now the effect stands and the death is logged.
    SceneObject* blast = world().FindByName("Blast");
    journal.push_back("first " + dying.object().name() + (blast ? " blast" : "") +
                      (logged.Count("log: Tank destroyed") == 1 ? " logged" : ""));
  });
  Hook([this](DamageManager&) { journal.push_back("second"); });

  tank.ApplyDamage(4);
  EXPECT_EQ(tank.hitPoints, 6);
  EXPECT_TRUE(journal.empty());
  tank.ApplyDamage(6);
  EXPECT_TRUE(tank.IsDead());
  EXPECT_THAT(journal, ElementsAre("first Tank blast logged", "second"));
  SceneObject* blast = world().FindByName("Blast");
  ASSERT_NE(blast, nullptr);
  EXPECT_TRUE(Near(blast->transform().position(), {5, 0, 7}));

  // A dead manager takes no more damage and dies only once.
  tank.ApplyDamage(50);
  EXPECT_EQ(tank.hitPoints, 0);
  EXPECT_EQ(journal.size(), 2u);

  Ref<SceneObject> tankRef = tank.object();
  Ref<SceneObject> blastRef = *blast;
  Frames(1);
  EXPECT_FALSE(tankRef);
  EXPECT_TRUE(blastRef);
  Frames(28);  // 0.48 s
  EXPECT_TRUE(blastRef);
  Frames(2);
  EXPECT_FALSE(blastRef);
}

TEST_F(DamageTest, HooksAddedOrRemovedDuringADeathAreSafe) {
  DamageManager& tank = Tank();
  std::uint64_t last = 0;
  Hook([&](DamageManager&) {
    journal.push_back("remover");
    DamageManager::RemoveDeathHook(world(), last);                // not yet reached: skipped
    Hook([this](DamageManager&) { journal.push_back("late"); });  // from the next death on
  });
  Hook([this](DamageManager&) { journal.push_back("kept"); });
  last = DamageManager::AddDeathHook(world(),
                                     [this](DamageManager&) { journal.push_back("removed"); });
  tank.ApplyDamage(10);
  EXPECT_THAT(journal, ElementsAre("remover", "kept"));
}

// Every hit that costs points is told, the killing one before the death;
// the points the manager had before its first hit stay its full health.
TEST_F(DamageTest, HitHooksHearEveryCostlyHitAndTheFirstHitFixesFullHealth) {
  DamageManager& tank = Tank();
  EXPECT_EQ(tank.FullHitPoints(), 10);
  const std::uint64_t id = DamageManager::AddHitHook(world(), [this](DamageManager& hit, int lost) {
    journal.push_back("hit " + std::to_string(lost) + " " + std::to_string(hit.hitPoints) +
                      (hit.IsDead() ? " dead" : ""));
  });
  Hook([this](DamageManager&) { journal.push_back("death"); });
  tank.ApplyDamage(0);
  tank.ApplyDamage(3);
  tank.hitPoints = 40;  // mended above its start: full health stays as it was
  EXPECT_EQ(tank.FullHitPoints(), 10);
  tank.ApplyDamage(45);
  EXPECT_THAT(journal, ElementsAre("hit 3 7", "hit 45 -5", "death"));
  DamageManager::RemoveHitHook(world(), id);
  Tank().ApplyDamage(2);
  EXPECT_EQ(journal.size(), 3u);
}

TEST_F(DamageTest, ARestartedEngineCallsNoHookOfTheLastOne) {
  Hook([this](DamageManager&) { journal.push_back("old"); });
  Restart();
  Tank().ApplyDamage(10);
  EXPECT_TRUE(journal.empty());
}

TEST_F(DamageTest, OverkillDiesAndNegativeDamageIsRefused) {
  DamageManager& tank = Tank();
  tank.deathEffect = nullptr;
  tank.ApplyDamage(-5);
  EXPECT_EQ(tank.hitPoints, 10);
  EXPECT_TRUE(logged.HasErrorContaining("negative damage"));
  tank.ApplyDamage(25);
  EXPECT_TRUE(tank.IsDead());
  EXPECT_EQ(tank.hitPoints, -15);
  EXPECT_EQ(world().FindByName("Blast"), nullptr);
}

}  // namespace
}  // namespace contrail::testing

namespace contrail::testing {
namespace {

class CrashTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    BoxCollider& slab = world().CreateObject("Runway").AddComponent<BoxCollider>();
    slab.size = {4000, 10, 4000};
    slab.center = {0, -5, 0};
    slab.isGround = true;
  }
  // A plane-sized body, its box's bottom `gap` above y = 0, flying at `velocity`.
  DamageManager& Body(const std::string& name, glm::vec3 position, glm::vec3 velocity) {
    SceneObject& body = world().CreateObject(name);
    body.transform().localPosition = position;
    body.AddComponent<BoxCollider>().size = {10, 2, 9};
    body.AddComponent<RigidBody>().SetVelocity(velocity);
    return body.AddComponent<DamageManager>();
  }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / 0.02 + 0.5); ++i) world().Frame(0.02);
  }
};

TEST_F(CrashTest, HitsOnTheGroundCostHitPointsByTheirSpeedIntoIt) {
  struct Case {
    const char* what;
    glm::vec3 velocity;
    int lowest, highest;  // hit points left, or -1 for destroyed
  };
  // Only the speed along the contact normal counts: a fast landing roll is gentle.
  const Case cases[] = {
      {"gentle touchdown", {0, -3, 60}, 100, 100},
      {"firm landing", {0, -14, 40}, 60, 85},  // above crashSpeed, below the ground's limit
      {"dive", {0, -150, 80}, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ref<DamageManager> plane = Body(c.what, {0, 1.5f, 0}, c.velocity);
    Seconds(0.5);
    if (c.lowest < 0) {
      EXPECT_FALSE(plane);
      EXPECT_EQ(logged.Count(std::string("log: ") + c.what + " destroyed"), 1);
      continue;
    }
    ASSERT_TRUE(plane);
    EXPECT_GE(plane->hitPoints, c.lowest);
    EXPECT_LE(plane->hitPoints, c.highest);
    world().Destroy(plane->object());
    Seconds(0.02);
  }
}

TEST_F(CrashTest, APlaneOnPlaneCollisionHurtsBoth) {
  // Head on at 12 units per second each, high above the ground.
  Ref<DamageManager> left = Body("Left", {-8, 500, 0}, {12, 0, 0});
  Ref<DamageManager> right = Body("Right", {8, 500, 0}, {-12, 0, 0});
  left->object().GetComponent<RigidBody>()->useGravity = false;
  right->object().GetComponent<RigidBody>()->useGravity = false;
  Seconds(1);
  ASSERT_TRUE(left && right);  // 24 into each other: hurt, not destroyed (that is the ground's)
  EXPECT_LT(left->hitPoints, 100);
  EXPECT_LT(right->hitPoints, 100);
  EXPECT_EQ(left->hitPoints, right->hitPoints);
}

}  // namespace
}  // namespace contrail::testing
