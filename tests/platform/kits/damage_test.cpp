#include "platform/kits/damage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/kits/kit_expect.h"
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
