#include "platform/kits/weapon.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/kits/damage.h"
#include "platform/physics/physics.h"

namespace contrail {
namespace {

// The manager that takes a hit on `struck`: its own, or its nearest ancestor's.
DamageManager* DamageTaker(SceneObject* struck) {
  for (SceneObject* o = struck; o; o = o->parent())
    if (auto* manager = o->GetComponent<DamageManager>()) return manager;
  return nullptr;
}

}  // namespace

bool WeaponController::LaunchWeapon() {
  if (!IsActiveAndEnabled() || roundsPerSecond <= 0 || ammunition == 0) return false;
  const double now = world().clock.gameTime;
  if (now + Clock::kTolerance < nextShotTime_) return false;
  nextShotTime_ = now + 1.0 / roundsPerSecond;
  if (ammunition > 0) --ammunition;
  const Transform& from = muzzle ? muzzle->transform() : transform();
  rounds_.push_back({from.position(), glm::normalize(from.forward())});
  ++roundsFired_;
  return true;
}

int WeaponController::roundsInFlight() const { return static_cast<int>(rounds_.size()); }

void WeaponController::OnPhysics() {
  const float stepLength = roundSpeed * static_cast<float>(Clock::kPhysicsStep);
  // Damage is dealt after the rounds are settled: a death may run game code
  // that fires this very gun again.
  std::vector<Ref<DamageManager>> struck;
  const PhysicsWorld* physics = PhysicsWorld::Of(world());
  if (!physics) return;
  std::erase_if(rounds_, [&](Round& round) {
    const float segment = std::min(stepLength, range - round.travelled);
    if (segment <= 0) return true;
    // Colliders of the shooter's own body are passed through.
    if (auto hit = physics->Raycast(round.position, round.direction, segment, &object())) {
      struck.emplace_back(DamageTaker(&hit->collider->object()));
      return true;
    }
    round.position += round.direction * segment;
    round.travelled += segment;
    return round.travelled >= range;
  });
  for (const Ref<DamageManager>& taker : struck)
    if (taker) taker->ApplyDamage(damagePerRound);
}

}  // namespace contrail
