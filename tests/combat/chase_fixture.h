#pragma once
// The chase assist's workshop: a held plane (kinematic, so its read-outs stay
// put) with the assist, the HUD it expects and a sound manager; enemies are
// added by each test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "combat/chase_enemy.h"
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

inline constexpr double kStep = Clock::kPhysicsStep;  // one physics step per frame
inline constexpr float kQuarterTurn = 0.785398163f;   // the default 45° limits, in radians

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

}  // namespace contrail::testing
