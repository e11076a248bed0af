#include "platform/kits/weapon.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <optional>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/kits/damage.h"
#include "platform/physics/physics.h"
#include "platform/services/audio.h"

namespace contrail {
namespace {

// The manager that takes a hit on `struck`: its own, or its nearest ancestor's.
DamageManager* DamageTaker(SceneObject* struck) {
  for (SceneObject* o = struck; o; o = o->parent())
    if (auto* manager = o->GetComponent<DamageManager>()) return manager;
  return nullptr;
}

// Time at which a round from the origin at `speed` meets a point at `offset`
// moving at `velocity`; nullopt when it never does.
std::optional<float> InterceptTime(const glm::vec3& offset, const glm::vec3& velocity,
                                   float speed) {
  // |offset + velocity t| = speed t
  const float a = glm::dot(velocity, velocity) - speed * speed;
  const float b = 2 * glm::dot(offset, velocity);
  const float c = glm::dot(offset, offset);
  if (std::abs(a) < 1e-6f) return b < 0 ? std::optional(-c / b) : std::nullopt;
  const float discriminant = b * b - 4 * a * c;
  if (discriminant < 0) return std::nullopt;
  const float root = std::sqrt(discriminant);
  const float t1 = (-b - root) / (2 * a);
  const float t2 = (-b + root) / (2 * a);
  const float t = std::min(t1, t2) > 0 ? std::min(t1, t2) : std::max(t1, t2);
  if (!(t > 0)) return std::nullopt;
  return t;
}

}  // namespace

glm::vec3 WeaponController::AimFrom(const glm::vec3& start, const glm::vec3& forward) const {
  const PhysicsWorld* physics = PhysicsWorld::Of(world());
  if (!lead || !physics || !(roundSpeed > 0)) return forward;
  const auto sighted = physics->Raycast(start, forward, range, &object());
  if (!sighted) return forward;
  const RigidBody* body = sighted->collider->attachedRigidbody();
  if (!body) return forward;
  // Aim where the struck point will be; the body's spin is left out.
  const glm::vec3 offset = sighted->point - start;
  const glm::vec3 velocity = body->velocity();
  const auto time = InterceptTime(offset, velocity, roundSpeed);
  if (!time || *time * roundSpeed > range) return forward;
  const glm::vec3 aim = offset + velocity * *time;
  const float length = glm::length(aim);
  return length > 0 ? aim / length : forward;
}

bool WeaponController::LaunchWeapon() {
  if (!IsActiveAndEnabled() || roundsPerSecond <= 0 || ammunition == 0) return false;
  const double now = world().clock.gameTime;
  if (now + Clock::kTolerance < nextShotTime_) return false;
  nextShotTime_ = now + 1.0 / roundsPerSecond;
  if (ammunition > 0) --ammunition;
  const Transform& from = muzzle ? muzzle->transform() : transform();
  const glm::vec3 start = from.position();
  rounds_.push_back({start, AimFrom(start, glm::normalize(from.forward()))});
  ++roundsFired_;
  if (AudioSource* sound = fireSound.TryGet(); sound && sound->clip && now >= nextSoundTime_) {
    sound->PlayOneShot(sound->clip);
    nextSoundTime_ = now + sound->clip->length() - Clock::kTolerance;
  }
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
  // Every round's step at once (nothing moves between them); colliders of
  // the shooter's own body are passed through.
  std::vector<Ray> steps;
  steps.reserve(rounds_.size());
  for (const Round& round : rounds_)
    steps.push_back(
        {round.position, round.direction, std::min(stepLength, range - round.travelled)});
  const std::vector<std::optional<RaycastHit>> hits = physics->RaycastAll(steps, &object());
  std::erase_if(rounds_, [&](Round& round) {
    // Asked of each round where it lies before any is taken out.
    const auto index = static_cast<std::size_t>(&round - rounds_.data());
    const float segment = steps[index].maxDistance;
    const std::optional<RaycastHit>& hit = hits[index];
    if (segment <= 0) return true;
    if (hit) {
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
