/*
 * Listens to the hit and death hooks of the world's damage managers and picks a sound for each
 * event. OnHit limits how often the struck sounds repeat, and OnDeath chooses between two
 * explosions.
 */
#include "combat/battle_sounds.h"

#include "data/play_sound.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/kits/aircraft.h"
#include "platform/kits/damage.h"
#include "platform/physics/physics.h"

namespace contrail {

void BattleSounds::OnCreate() {
  hitHook_ = DamageManager::AddHitHook(world(), [this](DamageManager& hit, int) { OnHit(hit); });
  deathHook_ =
      DamageManager::AddDeathHook(world(), [this](DamageManager& dying) { OnDeath(dying); });
}

// The hooks capture this, so they must be gone before the component is.
void BattleSounds::OnDestroy() {
  DamageManager::RemoveHitHook(world(), hitHook_);
  DamageManager::RemoveDeathHook(world(), deathHook_);
}

void BattleSounds::OnHit(DamageManager& hit) {
  if (hit.hitPoints <= 0) return;
  const std::string& tag = hit.object().tag();
  const bool player = tag == "Player";
  if (!player && tag != "Enemy") return;
  // Each side has its own time, so hits given do not silence hits taken.
  double& last = player ? lastHitTaken_ : lastHitGiven_;
  const double now = world().clock.realTime;
  // A negative time means no hit yet. After a sound at 10.00, a hit at 10.10 is silent and one at
  // 10.16 plays; silent hits do not prolong the wait.
  if (last >= 0 && now - last < kHitInterval) return;
  last = now;
  play_sound::Effect(player ? &EffectSounds::hitTaken : &EffectSounds::hitGiven);
}

// Things without a body stand on the ground; a plane low enough has crashed.
void BattleSounds::OnDeath(DamageManager& dying) {
  const SceneObject& object = dying.object();
  // Written as "not above" so that a NaN altitude counts as the ground.
  const auto* plane = object.GetComponent<AircraftController>();
  const bool ground =
      !object.GetComponent<RigidBody>() || (plane && !(plane->Altitude() > kCrashAltitude));
  play_sound::EffectAt(ground ? &EffectSounds::explosionGround : &EffectSounds::explosionAir,
                       dying.transform().position());
}

}  // namespace contrail
